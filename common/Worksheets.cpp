/*
 * Helpers both games use to build a class's worksheets: counting word sets, keying boards,
 * refusing repeated boards and ordering the printed pages.
 */
#include "common/Worksheets.h"

#include "common/TextosFolhas.h"

#include <algorithm>
#include <limits>

namespace common {

std::uint64_t combinations(std::uint64_t n, std::uint64_t k) {
  if (k > n) return 0;
  // Using the smaller of k and n-k gives the same count in fewer steps. For n=5, k=3: k becomes 2,
  // r is 4 after i=1, then 4*5/2=10.
  k = std::min(k, n - k);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t r = 1;
  for (std::uint64_t i = 1; i <= k; ++i) {
    // r * (n - k + i) / i stays whole at every step; the product is checked before it is taken.
    const std::uint64_t m = n - k + i;
    if (r > kMax / m) return kMax;
    r = r * m / i;
  }
  return r;
}

std::string signature(std::vector<std::string> parts) {
  std::sort(parts.begin(), parts.end());
  std::string s;
  for (const auto& p : parts) s += p + '\n';
  return s;
}

BoardVariety::BoardVariety(std::uint64_t possibleWordSets, int triesForNewWords)
    : possibleWordSets_(possibleWordSets), triesForNewWords_(triesForNewWords) {}

bool BoardVariety::accept(const std::string& words, const std::string& layout) {
  // A repeated layout is always refused and leaves the refusal streak as it is.
  if (layouts_.count(layout)) return false;
  const bool newWords = !wordSets_.count(words);
  const bool setsLeft = wordSets_.size() < possibleWordSets_;
  // With triesForNewWords at 200, 200 repeats of a word set in a row are refused and the 201st is
  // taken, which resets the streak.
  if (!newWords && setsLeft && refusedInARow_ < triesForNewWords_) {
    ++refusedInARow_;
    return false;
  }
  refusedInARow_ = 0;
  wordSets_.insert(words);
  layouts_.insert(layout);
  return true;
}

bool tellWorksheets(IDialogs& dialogs, const WorksheetsResult& r) {
  if (const auto falha = r.failure()) dialogs.message(*falha, textos::kTituloFolhasTurma, Icon::Error);
  return r.outcome == WorksheetsResult::Outcome::Written;
}

bool printWorksheets(IPrinter& p, int count, bool withKeys, const std::function<void(int)>& sheet,
                     const std::function<void(int)>& key) {
  if (!p.begin()) return false;
  bool first = true;
  auto page = [&](const std::function<void(int)>& draw, int i) {
    // Every page but the first opens with newPage, so the sheets and then the keys follow without
    // a blank leading page.
    if (!first && !p.newPage()) return false;
    first = false;
    draw(i);
    return true;
  };
  for (int i = 1; i <= count; ++i)
    if (!page(sheet, i)) return false;
  if (withKeys)
    for (int i = 1; i <= count; ++i)
      if (!page(key, i)) return false;
  return p.end();
}

}  // namespace common
