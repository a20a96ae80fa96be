/*
 * Scripted fakes for the services: ScriptedRandom replays queued numbers before falling back to a
 * seeded generator, FakeDialogs records each request and pops scripted replies from its deques in
 * call order, and TempDir owns a temporary folder for its lifetime.
 */
#include "support/Fakes.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

// Scripted values take priority; only once the script runs dry does the seeded state advance, so a
// seed fixes everything drawn after the script.
float ScriptedRandom::next() {
  if (!script_.empty()) {
    const float v = script_.front();
    script_.pop_front();
    return v;
  }
  // SplitMix64: deterministic and well spread, so seeded tests pin exact boards.
  state_ += 0x9E3779B97F4A7C15ull;
  unsigned long long z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits over 2^24 give a value in [0, 1): the largest, 16777215, yields just under 1.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

common::Answer FakeDialogs::message(const std::string& text, const std::string& title, common::Icon icon,
                                    common::Buttons buttons) {
  messages.push_back({text, title, icon, buttons});
  // The box stands on the screen while the hook runs, as a real one runs its own loop.
  if (onMessage) onMessage(messages.back());
  if (!answers.empty()) {
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
  // Without a scripted answer the box gets its affirmative button: Ok for Ok and OkCancel, Yes for
  // any other button set.
  return buttons == common::Buttons::Ok || buttons == common::Buttons::OkCancel ? common::Answer::Ok
                                                                                : common::Answer::Yes;
}

std::optional<std::string> FakeDialogs::input(const std::string& prompt, const std::string&,
                                              const std::string& initial) {
  prompts.push_back(prompt);
  // No scripted input acts as the user accepting the preset text.
  if (inputs.empty()) return initial;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

std::optional<std::string> FakeDialogs::openFile(const common::FileDialogOptions& options) {
  fileDialogs.push_back(options);
  // The shown state is recorded before a scripted one overwrites the caller's flag.
  if (options.checked) {
    checksShown.push_back(*options.checked);
    if (!checks.empty()) {
      *options.checked = checks.front();
      checks.pop_front();
    }
  }
  // No scripted file reads as the user cancelling.
  if (files.empty()) return std::nullopt;
  auto v = files.front();
  files.pop_front();
  return v;
}

// Saves share openFile's queues and records, so scripted files serve opens and saves in the order
// they happen.
std::optional<std::string> FakeDialogs::saveFile(const common::FileDialogOptions& options) {
  return openFile(options);
}

std::optional<common::Rgb> FakeDialogs::chooseColor(common::Rgb) {
  if (colors.empty()) return std::nullopt;
  auto v = colors.front();
  colors.pop_front();
  return v;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qztest.XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty and the destructor removes
  // nothing.
  char* p = mkdtemp(tmpl.data());
  path_ = p ? p : std::string();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
