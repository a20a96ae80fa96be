#pragma once
// MIDI music through FluidSynth and a General MIDI soundfont. The synthesiser and its
// soundfont stay loaded once a piece was played; the audio driver exists only while a
// piece plays, so silence costs nothing. Loading the soundfont takes a good part of a
// second, so it is done on a thread of its own: a piece asked for meanwhile is accepted at
// once and starts when the instruments are ready. Another soundfont is loaded only when a
// piece wants other instruments than those loaded (see setPieceSoundfont). FluidSynth has
// no end-of-piece callback, so a 100 ms timer watches the player and reports the end from
// the event loop.
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/Services.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

namespace common {

struct MusicOptions {
  // FluidSynth audio drivers tried in order; "file" with fileName "/dev/null" plays in
  // real time with no sound device (tests, CI).
  std::vector<std::string> drivers{"pulseaudio", "alsa"};
  std::string fileName;
  // The user's own choice, for every piece. Empty: the piece's soundfont, if it has one,
  // else the default General MIDI soundfont (see defaultSoundfont).
  std::string soundfont;
};

// The smallest General MIDI soundfont installed that plays well: TimGM6mb (6 MB), else
// whatever default-GM points at, else the large FluidR3_GM; empty when none is found.
std::string defaultSoundfont();
// The soundfont the player chose in `choiceFile` (its first line, a path; a larger
// soundfont sounds richer and costs memory and loading time), when that file names one
// that exists; otherwise empty, for the soundfont each piece plays best with.
std::string chosenSoundfont(const std::filesystem::path& choiceFile);

class QtMusic final : public QObject, public IMusic {
  Q_OBJECT
 public:
  explicit QtMusic(MusicOptions options = {}, QObject* parent = nullptr);
  ~QtMusic() override;
  bool open(const std::string& file) override;
  // A piece's soundfont that fails to load gives way to the default one.
  void setPieceSoundfont(const std::string& soundfont) override { pieceSoundfont_ = soundfont; }
  // True at once while the soundfont still loads: the piece then starts when it is ready,
  // or the late-failure callback reports that it could not.
  bool play() override;
  void close() override;
  bool isPlaying() const override { return playing_; }
  void setOnDone(std::function<void(int code)> onDone) override { onDone_ = std::move(onDone); }
  // A piece that play() accepted while the soundfont loaded and that could not start after
  // all (the soundfont or the audio device failed), with its file, from the event loop.
  // Without it the failure is reported as the end code 8.
  void setOnLateFailure(std::function<void(const std::string& file)> f) { onLateFailure_ = std::move(f); }
  void setSoundfont(std::string soundfont) { options_.soundfont = std::move(soundfont); }
  // FluidSynth's last error or warning, for diagnostics.
  const std::string& lastError() const { return lastError_; }
  // The soundfont the synthesiser holds now; empty before the first load ends.
  const std::string& loadedSoundfont() const { return loadedFile_; }

 private:
  struct Loaded {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string error;
    std::string wanted;  // what the piece asked for
    std::string file;    // what was loaded: the one asked for or, failing that, the default
  };
  static Loaded load(const std::string& soundfont);
  // The soundfont the open piece plays with; whether the default one stands in for it when
  // it fails; whether the synthesiser holds it already.
  std::string wanted() const;
  bool fallsBack() const;
  bool ready() const;
  void startLoading();
  void loaded();
  bool startPiece();
  void lateFailure();
  void poll();
  void release();
  void notify(int code);

  MusicOptions options_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::string loadedFor_;   // the wanted() that synth_ was loaded for
  std::string loadedFile_;
  std::string pieceSoundfont_;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  std::string file_;       // the piece open
  bool playing_ = false;   // playing, or waiting for the soundfont to start
  bool waiting_ = false;   // play() came before the soundfont was ready
  std::thread loader_;
  std::mutex loadedMutex_;
  Loaded loadedResult_;    // handed from the loader to the event loop
  std::string lastError_;
  QTimer poll_;
  std::function<void(int)> onDone_;
  std::function<void(const std::string&)> onLateFailure_;
};

}  // namespace common
