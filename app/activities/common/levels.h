#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace lumora {

// One level of an exercise category: its key, the prefix of its two counters (<prefix>Done and
// <prefix>Tot), its inclusive set-ID range and its category key. The table is read from
// content/levels.json at build time; only levels.cpp sees the generated text, so a range edit
// rebuilds the table and not its readers.
struct LevelRange {
  std::string_view levelKey;
  std::string_view counterPrefix;
  int first;
  int last;
  std::string_view category;
  std::string_view doneName;  // "<prefix>Done"
  std::string_view totName;   // "<prefix>Tot"
};

// Every level, in counter declaration order.
extern const std::span<const LevelRange> kLevels;

// The eleven category keys, in the order the library lists them.
inline constexpr std::string_view kCategoryKeys[] = {
    "alphabets", "spellings", "premaths", "maths", "identifynouns", "memory",
    "matching",  "bodyparts", "time",     "yesno", "sequence"};

// The index of the level whose range holds the set ID, or -1.
int LevelIndexOfSet(int setId);

// A done and a total counter for every level of kLevels, all 0 at first. The done counter
// counts the level's done sets; the total is scene data.
class LevelCounters {
 public:
  LevelCounters();

  // By index into kLevels; an index past the table reads 0 and takes no write.
  int& Done(std::size_t level) { return At(done_, level); }
  int& Tot(std::size_t level) { return At(tot_, level); }
  int Done(std::size_t level) const { return level < done_.size() ? done_[level] : 0; }
  int Tot(std::size_t level) const { return level < tot_.size() ? tot_[level] : 0; }
  // By counter prefix ("inAnimals"); a prefix no level has is a programming error (it throws).
  int& Done(std::string_view counterPrefix) { return done_[IndexOf(counterPrefix)]; }
  int& Tot(std::string_view counterPrefix) { return tot_[IndexOf(counterPrefix)]; }

 private:
  static std::size_t IndexOf(std::string_view counterPrefix);
  int& At(std::vector<int>& counters, std::size_t level);

  std::vector<int> done_;
  std::vector<int> tot_;
  int none_ = 0;  // what an index past the table reads and writes
};

}  // namespace lumora
