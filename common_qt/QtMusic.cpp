#include "common_qt/QtMusic.h"

#include <fluidsynth.h>

#include <filesystem>
#include <mutex>

namespace common {

namespace {

// FluidSynth logs through one process-wide function, from any thread. Errors and
// warnings are kept for lastError(); nothing reaches the terminal.
std::mutex logMutex;
std::string lastLog;

void captureLog(int level, const char* message, void*) {
  if (level > FLUID_WARN || !message) return;
  std::lock_guard<std::mutex> lock(logMutex);
  lastLog = message;
}

std::string takeLog() {
  std::lock_guard<std::mutex> lock(logMutex);
  std::string s;
  s.swap(lastLog);
  return s;
}

void installLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, captureLog, nullptr);
  });
}

}  // namespace

std::string defaultSoundfont() {
  for (const char* p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

QtMusic::QtMusic(MusicOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
  installLog();
  poll_.setInterval(100);
  connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
}

QtMusic::~QtMusic() {
  release();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool QtMusic::ensureSynth() {
  if (synth_) return true;
  const std::string soundfont = options_.soundfont.empty() ? defaultSoundfont() : options_.soundfont;
  if (soundfont.empty()) {
    lastError_ = "no General MIDI soundfont installed";
    return false;
  }
  settings_ = new_fluid_settings();
  if (!settings_) return false;
  fluid_settings_setnum(settings_, "synth.gain", 0.6);
  // FluidSynth's default buffer keeps a quarter of a core busy; 1024 frames cost ~4 %.
  fluid_settings_setint(settings_, "audio.period-size", 1024);
  fluid_settings_setint(settings_, "audio.periods", 4);
  synth_ = new_fluid_synth(settings_);
  if (synth_ && fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED) return true;
  lastError_ = takeLog();
  if (synth_) delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
  synth_ = nullptr;
  settings_ = nullptr;
  return false;
}

bool QtMusic::open(const std::string& file) {
  close();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || !fluid_is_midifile(file.c_str())) {
    lastError_ = "not a MIDI file: " + file;
    return false;
  }
  if (!ensureSynth()) return false;
  player_ = new_fluid_player(synth_);
  if (player_ && fluid_player_add(player_, file.c_str()) == FLUID_OK) return true;
  lastError_ = takeLog();
  release();
  return false;
}

bool QtMusic::play() {
  if (!player_) return false;
  if (playing_) return true;
  if (!driver_) {
    for (const std::string& d : options_.drivers) {
      fluid_settings_setstr(settings_, "audio.driver", d.c_str());
      if (d == "file" && !options_.fileName.empty())
        fluid_settings_setstr(settings_, "audio.file.name", options_.fileName.c_str());
      driver_ = new_fluid_audio_driver(settings_, synth_);
      if (driver_) break;
    }
    if (!driver_) {
      lastError_ = takeLog();
      return false;
    }
  }
  if (fluid_player_play(player_) != FLUID_OK) {
    lastError_ = takeLog();
    return false;
  }
  // The status reads READY just after play: keep our own flag until the player is done.
  playing_ = true;
  poll_.start();
  return true;
}

void QtMusic::close() {
  const bool wasPlaying = playing_;
  release();
  // Closing a piece that plays is the "aborted" end, reported like every end.
  if (wasPlaying) notify(4);
}

void QtMusic::poll() {
  if (!playing_ || !player_) return poll_.stop();
  // The player reads DONE only seconds after its last event, while it lets the last notes
  // ring out; between two pieces that is a silence. The piece is over once its last event
  // has played, so the next one starts at once.
  const int total = fluid_player_get_total_ticks(player_);
  const bool ultimoEvento = total > 0 && fluid_player_get_current_tick(player_) >= total;
  if (!ultimoEvento && fluid_player_get_status(player_) != FLUID_PLAYER_DONE) return;
  release();
  if (onDone_) onDone_(1);
}

void QtMusic::release() {
  poll_.stop();
  playing_ = false;
  if (player_) {
    fluid_player_stop(player_);
    fluid_player_join(player_);
  }
  if (synth_) fluid_synth_all_sounds_off(synth_, -1);
  if (driver_) delete_fluid_audio_driver(driver_);
  driver_ = nullptr;
  if (player_) delete_fluid_player(player_);
  player_ = nullptr;
  // The next piece starts from a clean synthesiser (programs, controllers).
  if (synth_) fluid_synth_system_reset(synth_);
}

void QtMusic::notify(int code) {
  QTimer::singleShot(0, this, [this, code] {
    if (onDone_) onDone_(code);
  });
}

}  // namespace common
