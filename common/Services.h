#pragma once
// The small interfaces through which the game cores reach the clock, randomness and the
// user. Each has a Qt implementation in common_qt/ and a scripted fake in tests/support/.
// Every text crossing these interfaces is UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Types.h"

namespace common {

// Seconds since midnight with a fraction, as a 32-bit float like the old timer.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual float now() = 0;
  // Blocking pause (used by the animations between steps).
  virtual void sleepMs(int ms) = 0;
};

// Uniform numbers in [0, 1), reseeded from the clock.
class IRandom {
 public:
  virtual ~IRandom() = default;
  virtual void seed(float clockValue) = 0;
  virtual float next() = 0;
};

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct FileDialogOptions {
  std::string title;
  // Filter in the old "Description (*.ext)|*.ext" form.
  std::string filter;
  // Which of its entries is preselected (0 the first).
  int filterIndex = 0;
  std::string initialPath;
  std::string defaultExtension;
  bool overwritePrompt = false;
  bool mustExist = false;
  // A check box under the dialog's fields (none when empty): it shows *checked and leaves
  // its final state there when the dialog is confirmed.
  std::string checkBox;
  bool* checked = nullptr;
};

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A carriage return is the line break inside a message.
  virtual Answer message(const std::string& text, const std::string& title, Icon icon,
                         Buttons buttons = Buttons::Ok) = 0;
  virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                           const std::string& initial) = 0;
  virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
  virtual std::optional<Rgb> chooseColor(Rgb preset) = 0;
  // The default beep.
  virtual void beep() = 0;
};

// WAV effects stored inside the executable, played asynchronously; a new sound replaces
// the one playing. play() returns false when the sound cannot be played.
class ISound {
 public:
  virtual ~ISound() = default;
  virtual bool play(const std::string& name, const std::string& type) = 0;
  virtual void stop() = 0;
};

// Lets pending window events run during long operations on the interface thread.
class IEventPump {
 public:
  virtual ~IEventPump() = default;
  virtual void processEvents() = 0;
};

// MIDI music through a sequencer: one piece open at a time.
class IMusic {
 public:
  virtual ~IMusic() = default;
  // Opens a MIDI file, closing any piece already open; false when it cannot be opened.
  virtual bool open(const std::string& file) = 0;
  // The soundfont made for the pieces opened from now on (a small one holding only their
  // instruments); empty for pieces of any other kind, which play with the default one. A
  // soundfont the user chose prevails over both.
  virtual void setPieceSoundfont(const std::string& soundfont) = 0;
  virtual bool play() = 0;
  virtual void close() = 0;
  virtual bool isPlaying() const = 0;
  // Reported from the event loop when a piece stops: 1 ended, 2 superseded, 4 aborted
  // (closed by the program), 8 failed.
  virtual void setOnDone(std::function<void(int code)> onDone) = 0;
};

struct PrintFont {
  std::string name = "Courier New";
  double points = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

// A printer or a PDF document: A4 portrait pages in points (origin at the top-left corner
// of the printable area).
class IPrinter {
 public:
  virtual ~IPrinter() = default;
  // Starts the document; false when there is no printer or it refuses the page set-up.
  virtual bool begin() = 0;
  virtual void setFont(const PrintFont& font) = 0;
  // Text with the top-left corner of its text at (x, y).
  virtual void text(double x, double y, const std::string& utf8) = 0;
  // Rectangles with both corners included, in a colour.
  virtual void fillRect(double x0, double y0, double x1, double y1, Rgb color) = 0;
  virtual void outlineRect(double x0, double y0, double x1, double y1, Rgb color) = 0;
  // The outline of the capsule around the segment from (x0, y0) to (x1, y1): the points
  // within `radius` of it, a thin line in a colour.
  virtual void outlineCapsule(double x0, double y0, double x1, double y1, double radius, Rgb color) = 0;
  // Ends the page and starts the next one of the same document; false when the printer
  // failed.
  virtual bool newPage() = 0;
  // Sends the document; false when the printer failed.
  virtual bool end() = 0;
  virtual void cancel() = 0;
};

}  // namespace common
