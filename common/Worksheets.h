#pragma once
// What the two games share when they make a stack of worksheets for a class: the rule that
// keeps the boards of one run different, and the order of the pages of the document.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Services.h"

namespace common {

// The number of ways to choose k of n things, saturating at UINT64_MAX.
std::uint64_t combinations(std::uint64_t n, std::uint64_t k);

// A board's description for BoardVariety: its parts sorted and joined, so that the order
// they were placed in does not count.
std::string signature(std::vector<std::string> parts);

// Keeps the boards of one run different from each other. A board is described by its
// words (as a set: sorted, joined) and by its layout (each word with its place, sorted).
// Every accepted board has a layout no earlier board had. Its words must be a set no
// earlier board used as well, while the pool can still offer one: until as many sets were
// used as the pool holds, and unless `triesForNewWords` boards in a row were refused for
// repeating a set (a pool with the same word twice holds fewer sets than its size says).
class BoardVariety {
 public:
  BoardVariety(std::uint64_t possibleWordSets, int triesForNewWords);
  // True when the board is accepted (and remembered).
  bool accept(const std::string& words, const std::string& layout);

 private:
  std::uint64_t possibleWordSets_;
  int triesForNewWords_;
  int refusedInARow_ = 0;
  std::set<std::string> wordSets_;
  std::set<std::string> layouts_;
};

// How hard a run tries: boards in a row that may repeat a set of words before a new layout
// alone will do, and generations that may repeat an earlier board before the run gives up.
inline constexpr int kTriesForNewWords = 200;
inline constexpr int kTriesPerBoard = 2000;
// Seconds of the seeded run's stepped clock (a millisecond a reading) that one board may
// take, restarts included, before the words count as unable to make a board. The game
// itself restarts until the player cancels; a command line has nobody to cancel. A sound
// pool needs a second or two of that clock.
inline constexpr float kSecondsPerBoard = 300;
// The stepped clock of a seeded run: its start (fixed by the seed) and its step.
inline float steppedClockStart(std::uint64_t seed) { return 1000.0f + static_cast<float>(seed % 1000); }
inline constexpr float kSteppedClockStep = 1.0f / 1024;

// What became of a PDF of worksheets.
struct WorksheetsResult {
  enum class Outcome { Written, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  // Why there is no file, in Portuguese (UTF-8; a carriage return between lines).
  std::string message;

  static WorksheetsResult failed(std::string why) { return {Outcome::Failed, std::move(why)}; }
  // The message of a failure; nothing when the file was written or the user cancelled.
  std::optional<std::string> failure() const {
    return outcome == Outcome::Failed ? std::optional<std::string>(message) : std::nullopt;
  }
};

// "Folhas para a turma...": a failure is told in a message titled like the command. True
// when the file was written.
bool tellWorksheets(IDialogs& dialogs, const WorksheetsResult& result);

// One document of `count` boards: every worksheet, then (with keys) every answer key in
// the same order, each on a page of its own. Board i runs from 1. False as soon as the
// printer fails; the caller cancels the job.
bool printWorksheets(IPrinter& printer, int count, bool withKeys, const std::function<void(int)>& sheet,
                     const std::function<void(int)>& key);

}  // namespace common
