#pragma once
// MIDI music through FluidSynth and a General MIDI soundfont. The synthesiser and its
// soundfont stay loaded once a piece was opened; the audio driver exists only while a
// piece plays, so silence costs nothing. FluidSynth has no end-of-piece callback, so a
// 100 ms timer watches the player and reports the end from the event loop.
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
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
  // Empty: the best General MIDI soundfont installed (see defaultSoundfont).
  std::string soundfont;
};

// FluidR3_GM when installed, else TimGM6mb or default-GM; empty when none is found.
std::string defaultSoundfont();

class QtMusic final : public QObject, public IMusic {
  Q_OBJECT
 public:
  explicit QtMusic(MusicOptions options = {}, QObject* parent = nullptr);
  ~QtMusic() override;
  bool open(const std::string& file) override;
  bool play() override;
  void close() override;
  bool isPlaying() const override { return playing_; }
  void setOnDone(std::function<void(int code)> onDone) override { onDone_ = std::move(onDone); }
  // FluidSynth's last error or warning, for diagnostics.
  const std::string& lastError() const { return lastError_; }

 private:
  bool ensureSynth();
  void poll();
  void release();
  void notify(int code);

  MusicOptions options_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  bool playing_ = false;
  std::string lastError_;
  QTimer poll_;
  std::function<void(int)> onDone_;
};

}  // namespace common
