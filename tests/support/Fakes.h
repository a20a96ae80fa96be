#pragma once
// Scripted stand-ins for the services of common/Services.h.
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Services.h"

namespace testing_support {

// Returns a fixed time, optionally advancing by a step at every reading.
class FakeClock : public common::IClock {
 public:
  explicit FakeClock(float start = 36000.0f, float step = 0.0f) : t_(start), step_(step) {}
  float now() override {
    const float v = t_;
    t_ += step_;
    return v;
  }
  void sleepMs(int ms) override {
    slept_ += ms;
    t_ += static_cast<float>(ms) / 1000.0f;
  }
  void set(float t) { t_ = t; }
  void advance(float s) { t_ += s; }
  void setStep(float s) { step_ = s; }
  int sleptMs() const { return slept_; }

 private:
  float t_;
  float step_;
  int slept_ = 0;
};

// Replays the given numbers, then continues with a seeded deterministic generator.
class ScriptedRandom : public common::IRandom {
 public:
  explicit ScriptedRandom(std::vector<float> script = {}, unsigned seed = 1) : script_(script.begin(), script.end()), state_(seed) {}
  void seed(float) override { ++seeds_; }
  float next() override;
  void push(float v) { script_.push_back(v); }
  int seeds() const { return seeds_; }

 private:
  std::deque<float> script_;
  unsigned long long state_;
  int seeds_ = 0;
};

struct ShownMessage {
  std::string text;
  std::string title;
  common::Icon icon;
  common::Buttons buttons;
};

class FakeDialogs : public common::IDialogs {
 public:
  common::Answer message(const std::string& text, const std::string& title, common::Icon icon,
                         common::Buttons buttons) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::optional<std::string> openFile(const common::FileDialogOptions& options) override;
  std::optional<std::string> saveFile(const common::FileDialogOptions& options) override;
  std::optional<common::Rgb> chooseColor(common::Rgb preset) override;
  void beep() override { ++beeps; }

  // Scripted answers, consumed in order; a message with no scripted answer gets Ok/Yes.
  std::deque<common::Answer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<common::Rgb>> colors;
  // States the user leaves a file dialog's check box in, consumed in order; with none
  // scripted the box keeps the state it was shown with.
  std::deque<bool> checks;
  // The state each file dialog's check box was shown with.
  std::vector<bool> checksShown;

  std::vector<ShownMessage> messages;
  // Called while a message is "on the screen", before it is answered.
  std::function<void(const ShownMessage&)> onMessage;
  std::vector<std::string> prompts;
  std::vector<common::FileDialogOptions> fileDialogs;
  int beeps = 0;
};

class FakeSound : public common::ISound {
 public:
  bool play(const std::string& name, const std::string& type) override {
    played.push_back(type + "/" + name);
    return !fail;
  }
  void stop() override { ++stops; }
  std::vector<std::string> played;
  int stops = 0;
  bool fail = false;
};

class FakeEventPump : public common::IEventPump {
 public:
  void processEvents() override {
    ++calls;
    if (onEvents) onEvents();
  }
  int calls = 0;
  std::function<void()> onEvents;
};

// Records every printing operation, each with the page it went to (0 the first); begin(),
// newPage() or end() can be made to fail.
class FakePrinter : public common::IPrinter {
 public:
  struct Texto {
    double x, y;
    std::string texto;
    common::PrintFont fonte;
    int pagina = 0;
  };
  struct Retangulo {
    double x0, y0, x1, y1;
    common::Rgb cor;
    bool cheio;
    int pagina = 0;
  };
  struct Capsula {
    double x0, y0, x1, y1, raio;
    common::Rgb cor;
    int pagina = 0;
  };
  bool begin() override {
    ++begins;
    fonte = {};
    pagina = 0;
    return !failBegin;
  }
  void setFont(const common::PrintFont& f) override { fonte = f; }
  void text(double x, double y, const std::string& t) override { textos.push_back({x, y, t, fonte, pagina}); }
  void fillRect(double x0, double y0, double x1, double y1, common::Rgb c) override {
    retangulos.push_back({x0, y0, x1, y1, c, true, pagina});
  }
  void outlineRect(double x0, double y0, double x1, double y1, common::Rgb c) override {
    retangulos.push_back({x0, y0, x1, y1, c, false, pagina});
  }
  void outlineCapsule(double x0, double y0, double x1, double y1, double r, common::Rgb c) override {
    capsulas.push_back({x0, y0, x1, y1, r, c, pagina});
  }
  bool newPage() override {
    ++pagina;
    return pagina != failNewPageAt;
  }
  bool end() override {
    ++ends;
    return !failEnd;
  }
  void cancel() override { ++cancels; }
  // The first text printed that equals t (on page p, when given), or nullptr.
  const Texto* achar(const std::string& t, int p = -1) const {
    for (const auto& x : textos)
      if (x.texto == t && (p < 0 || x.pagina == p)) return &x;
    return nullptr;
  }
  int paginas() const { return pagina + 1; }

  bool failBegin = false, failEnd = false;
  int failNewPageAt = -1;  // the page whose start fails
  int begins = 0, ends = 0, cancels = 0;
  int pagina = 0;
  common::PrintFont fonte;
  std::vector<Texto> textos;
  std::vector<Retangulo> retangulos;
  std::vector<Capsula> capsulas;
};

// A fresh empty folder under the system's temporary folder, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Sets an environment variable for the scope of a test.
class Env {
 public:
  Env(const char* name, const std::string& value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    ::setenv(name, value.c_str(), 1);
  }
  ~Env() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace testing_support
