#include "common_qt/QtMusic.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace common {

namespace {

// FluidSynth and the thirty libraries it brings (audio back ends, codecs, SDL) are loaded
// with the first piece, on the loader's thread, not with the program: a program that
// starts silent, or before its music, does not wait for them.
struct Fluid {
  decltype(&new_fluid_settings) new_settings;
  decltype(&delete_fluid_settings) delete_settings;
  decltype(&fluid_settings_setnum) setnum;
  decltype(&fluid_settings_setint) setint;
  decltype(&fluid_settings_setstr) setstr;
  decltype(&new_fluid_synth) new_synth;
  decltype(&delete_fluid_synth) delete_synth;
  decltype(&fluid_synth_sfload) sfload;
  decltype(&fluid_synth_all_sounds_off) all_sounds_off;
  decltype(&fluid_synth_system_reset) system_reset;
  decltype(&new_fluid_player) new_player;
  decltype(&delete_fluid_player) delete_player;
  decltype(&fluid_player_add) player_add;
  decltype(&fluid_player_play) player_play;
  decltype(&fluid_player_stop) player_stop;
  decltype(&fluid_player_join) player_join;
  decltype(&fluid_player_get_status) player_status;
  decltype(&fluid_player_get_total_ticks) player_total_ticks;
  decltype(&fluid_player_get_current_tick) player_current_tick;
  decltype(&new_fluid_audio_driver) new_driver;
  decltype(&delete_fluid_audio_driver) delete_driver;
  decltype(&fluid_set_log_function) set_log_function;
};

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

template <typename F>
bool resolver(void* biblioteca, const char* nome, F& f) {
  f = reinterpret_cast<F>(dlsym(biblioteca, nome));
  return f != nullptr;
}

// The library, loaded once; null when it is not installed.
const Fluid* fluid() {
  static const Fluid* f = [] () -> const Fluid* {
    void* b = nullptr;
    for (const char* nome : {"libfluidsynth.so.3", "libfluidsynth.so"})
      if ((b = dlopen(nome, RTLD_NOW | RTLD_LOCAL))) break;
    if (!b) return nullptr;
    static Fluid x;
    const bool ok = resolver(b, "new_fluid_settings", x.new_settings) &&
                    resolver(b, "delete_fluid_settings", x.delete_settings) &&
                    resolver(b, "fluid_settings_setnum", x.setnum) && resolver(b, "fluid_settings_setint", x.setint) &&
                    resolver(b, "fluid_settings_setstr", x.setstr) && resolver(b, "new_fluid_synth", x.new_synth) &&
                    resolver(b, "delete_fluid_synth", x.delete_synth) && resolver(b, "fluid_synth_sfload", x.sfload) &&
                    resolver(b, "fluid_synth_all_sounds_off", x.all_sounds_off) &&
                    resolver(b, "fluid_synth_system_reset", x.system_reset) &&
                    resolver(b, "new_fluid_player", x.new_player) && resolver(b, "delete_fluid_player", x.delete_player) &&
                    resolver(b, "fluid_player_add", x.player_add) && resolver(b, "fluid_player_play", x.player_play) &&
                    resolver(b, "fluid_player_stop", x.player_stop) && resolver(b, "fluid_player_join", x.player_join) &&
                    resolver(b, "fluid_player_get_status", x.player_status) &&
                    resolver(b, "fluid_player_get_total_ticks", x.player_total_ticks) &&
                    resolver(b, "fluid_player_get_current_tick", x.player_current_tick) &&
                    resolver(b, "new_fluid_audio_driver", x.new_driver) &&
                    resolver(b, "delete_fluid_audio_driver", x.delete_driver) &&
                    resolver(b, "fluid_set_log_function", x.set_log_function);
    if (!ok) return nullptr;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      x.set_log_function(level, captureLog, nullptr);
    return &x;
  }();
  return f;
}

bool existe(const std::string& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(p, ec);
}

}  // namespace

std::string defaultSoundfont() {
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

std::string chosenSoundfont(const std::filesystem::path& choiceFile) {
  std::ifstream f(choiceFile);
  std::string linha;
  if (f && std::getline(f, linha)) {
    while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ')) linha.pop_back();
    if (existe(linha)) return linha;
  }
  return {};
}

QtMusic::QtMusic(MusicOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
  poll_.setInterval(100);
  connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
}

QtMusic::~QtMusic() {
  release();
  // A load still running cannot be cut short; what it made is freed here.
  if (loader_.joinable()) loader_.join();
  for (auto [settings, synth] : {std::pair{loadedResult_.settings, loadedResult_.synth}, std::pair{settings_, synth_}}) {
    if (synth) fluid()->delete_synth(synth);
    if (settings) fluid()->delete_settings(settings);
  }
}

QtMusic::Loaded QtMusic::load(const std::string& soundfont) {
  Loaded r;
  const Fluid* f = fluid();
  if (!f) {
    r.error = "FluidSynth is not installed (libfluidsynth3)";
    return r;
  }
  r.settings = f->new_settings();
  if (!r.settings) {
    r.error = "FluidSynth settings";
    return r;
  }
  f->setnum(r.settings, "synth.gain", 0.6);
  // FluidSynth's default buffer keeps a quarter of a core busy; 1024 frames cost ~4 %.
  f->setint(r.settings, "audio.period-size", 1024);
  f->setint(r.settings, "audio.periods", 4);
  // Only the samples of the instruments a piece selects are read into memory, not the
  // whole soundfont; and background tunes never need FluidSynth's 256 voices.
  f->setint(r.settings, "synth.dynamic-sample-loading", 1);
  f->setint(r.settings, "synth.polyphony", 64);
  r.synth = f->new_synth(r.settings);
  if (r.synth && f->sfload(r.synth, soundfont.c_str(), 1) != FLUID_FAILED) {
    // A soundfont without the presets every channel starts with (a drum kit) warns when it
    // loads; that is no error of a piece played later.
    takeLog();
    r.file = soundfont;
    return r;
  }
  r.error = takeLog();
  if (r.error.empty()) r.error = "cannot load the soundfont " + soundfont;
  if (r.synth) f->delete_synth(r.synth);
  f->delete_settings(r.settings);
  r.synth = nullptr;
  r.settings = nullptr;
  return r;
}

std::string QtMusic::wanted() const {
  if (!options_.soundfont.empty()) return options_.soundfont;
  return pieceSoundfont_.empty() ? defaultSoundfont() : pieceSoundfont_;
}

bool QtMusic::fallsBack() const { return options_.soundfont.empty() && !pieceSoundfont_.empty(); }

bool QtMusic::ready() const { return synth_ && loadedFor_ == wanted(); }

void QtMusic::startLoading() {
  // Already on its way: loaded() starts another load if the piece now wants other instruments.
  if (loader_.joinable()) return;
  const std::string soundfont = wanted();
  const bool fallback = fallsBack();
  // The instruments of other pieces are freed before the new ones load, on the loader's
  // thread: the memory of two soundfonts is never taken at once, nor the window's time.
  fluid_settings_t* oldSettings = std::exchange(settings_, nullptr);
  fluid_synth_t* oldSynth = std::exchange(synth_, nullptr);
  loadedFor_.clear();
  loadedFile_.clear();
  loader_ = std::thread([this, soundfont, fallback, oldSettings, oldSynth] {
    if (oldSynth) fluid()->delete_synth(oldSynth);
    if (oldSettings) fluid()->delete_settings(oldSettings);
    Loaded r = load(soundfont);
    if (!r.synth && fallback) r = load(defaultSoundfont());
    r.wanted = soundfont;
    {
      std::lock_guard<std::mutex> lock(loadedMutex_);
      loadedResult_ = r;
    }
    // Dropped if the player is destroyed first; its destructor frees what was loaded.
    QMetaObject::invokeMethod(this, [this] { loaded(); }, Qt::QueuedConnection);
  });
}

void QtMusic::loaded() {
  if (loader_.joinable()) loader_.join();
  Loaded r;
  {
    std::lock_guard<std::mutex> lock(loadedMutex_);
    std::swap(r, loadedResult_);
  }
  if (r.synth) {
    settings_ = r.settings;
    synth_ = r.synth;
    loadedFile_ = r.file;
  } else {
    lastError_ = r.error;
  }
  loadedFor_ = r.wanted;
  if (!waiting_) return;
  // The piece waiting came from another folder than the one these instruments were for.
  if (loadedFor_ != wanted()) return startLoading();
  waiting_ = false;
  if (!synth_ || !startPiece()) lateFailure();
}

bool QtMusic::open(const std::string& file) {
  close();
  std::error_code ec;
  // A Standard MIDI File starts with its header chunk.
  char cabecalho[4] = {};
  std::ifstream f(file, std::ios::binary);
  if (!std::filesystem::is_regular_file(file, ec) || !f.read(cabecalho, 4) || std::string(cabecalho, 4) != "MThd") {
    lastError_ = "not a MIDI file: " + file;
    return false;
  }
  if (!ready() && !existe(wanted()) && !(fallsBack() && existe(defaultSoundfont()))) {
    lastError_ = "no General MIDI soundfont installed";
    return false;
  }
  file_ = file;
  return true;
}

bool QtMusic::play() {
  if (file_.empty()) return false;
  if (playing_) return true;
  if (!ready()) {
    startLoading();
    waiting_ = playing_ = true;
    return true;
  }
  return startPiece();
}

bool QtMusic::startPiece() {
  const Fluid* f = fluid();
  player_ = f->new_player(synth_);
  if (!player_ || f->player_add(player_, file_.c_str()) != FLUID_OK) {
    lastError_ = takeLog();
    release();
    return false;
  }
  if (!driver_) {
    for (const std::string& d : options_.drivers) {
      f->setstr(settings_, "audio.driver", d.c_str());
      if (d == "file" && !options_.fileName.empty())
        f->setstr(settings_, "audio.file.name", options_.fileName.c_str());
      driver_ = f->new_driver(settings_, synth_);
      if (driver_) break;
    }
    if (!driver_) {
      lastError_ = takeLog();
      release();
      return false;
    }
  }
  if (f->player_play(player_) != FLUID_OK) {
    lastError_ = takeLog();
    release();
    return false;
  }
  // The status reads READY just after play: keep our own flag until the player is done.
  playing_ = true;
  poll_.start();
  return true;
}

void QtMusic::lateFailure() {
  const std::string file = file_;
  release();
  file_.clear();
  if (onLateFailure_) onLateFailure_(file);
  else if (onDone_) onDone_(8);
}

void QtMusic::close() {
  const bool wasPlaying = playing_;
  release();
  file_.clear();
  // Closing a piece that plays is the "aborted" end, reported like every end.
  if (wasPlaying) notify(4);
}

void QtMusic::poll() {
  if (!playing_ || !player_) return poll_.stop();
  const Fluid* f = fluid();
  // The player reads DONE only seconds after its last event, while it lets the last notes
  // ring out; between two pieces that is a silence. The piece is over once its last event
  // has played, so the next one starts at once.
  const int total = f->player_total_ticks(player_);
  const bool ultimoEvento = total > 0 && f->player_current_tick(player_) >= total;
  if (!ultimoEvento && f->player_status(player_) != FLUID_PLAYER_DONE) return;
  release();
  file_.clear();
  if (onDone_) onDone_(1);
}

void QtMusic::release() {
  poll_.stop();
  playing_ = false;
  waiting_ = false;
  // Nothing of FluidSynth exists before the library was loaded.
  if (!synth_) return;
  const Fluid* f = fluid();
  if (player_) {
    f->player_stop(player_);
    f->player_join(player_);
  }
  if (synth_) f->all_sounds_off(synth_, -1);
  if (driver_) f->delete_driver(driver_);
  driver_ = nullptr;
  if (player_) f->delete_player(player_);
  player_ = nullptr;
  // The next piece starts from a clean synthesiser (programs, controllers).
  if (synth_) f->system_reset(synth_);
}

void QtMusic::notify(int code) {
  QTimer::singleShot(0, this, [this, code] {
    if (onDone_) onDone_(code);
  });
}

}  // namespace common
