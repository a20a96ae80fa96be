#pragma once
// Qt implementations of the clock, the dialogs and the event pump.
#include <QPointer>
#include <QWidget>

#include "common/Services.h"

namespace common {

class QtClock final : public IClock {
 public:
  float now() override;
  void sleepMs(int ms) override;
};

class QtDialogs final : public IDialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  Answer message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::optional<std::string> openFile(const FileDialogOptions& options) override;
  std::optional<std::string> saveFile(const FileDialogOptions& options) override;
  std::optional<Rgb> chooseColor(Rgb preset) override;
  void beep() override;

  // Where the next open or save dialog starts when it is given no folder: the user's
  // documents folder at first, then the folder of the file last opened or saved.
  static QString startFolder();

 private:
  QPointer<QWidget> parent_;
};

class QtEventPump final : public IEventPump {
 public:
  void processEvents() override;
};

// "Description (*.a;*.b)|*.a;*.b|..." → Qt's "Description (*.a *.b);;..."
QString qtFilter(const std::string& oldFilter);
// A carriage return is the line break inside a message.
QString messageText(const std::string& text);

}  // namespace common
