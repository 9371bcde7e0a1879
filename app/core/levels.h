#pragma once

#include <string_view>

namespace lumora {

// The levels of the exercise categories, in the declaration order of their counters:
// X(level key, counter prefix, first set ID, last set ID, category key). Each level has the
// GameManager counters <prefix>Done and <prefix>Tot.
#define LUMORA_LEVELS(X)                                                           \
  X(spCopySpelling, spCopySpelling, 301, 337, "spellings")                         \
  X(spIncrementalSpelling, spIncrementalSpelling, 338, 392, "spellings")           \
  X(spSpellWord, spSpellWord, 393, 411, "spellings")                               \
  X(alSpotAlphabetLowercase, alSpotAlphabetLowercase, 1, 26, "alphabets")          \
  X(alSpotAlphabetUppercase, alSpotAlphabetUppercase, 27, 52, "alphabets")         \
  X(alIdentifyAlphabetLowercase, alIdentifyAlphabetLowercase, 53, 58, "alphabets") \
  X(alIdentifyAlphabetUppercase, alIdentifyAlphabetUppercase, 59, 64, "alphabets") \
  X(alIdentifyWithinWords, alIdentifyWithinWords, 65, 96, "alphabets")             \
  X(alAlphabetWizard, alAlphabetWizard, 97, 136, "alphabets")                      \
  X(pmPreMathConcepts, pmPreMathConcepts, 601, 647, "premaths")                    \
  X(pmColors, pmColors, 648, 677, "premaths")                                      \
  X(pmShapes, pmShapes, 678, 700, "premaths")                                      \
  X(maAdditionUsingObjects, maAdditionUsingObjects, 901, 960, "maths")             \
  X(maSubtractionUsingObjects, maSubtractionUsingObjects, 961, 1020, "maths")      \
  X(maAdditionSingleDigit, maAdditionSingleDigit, 1021, 1065, "maths")             \
  X(maSubtractionSingleDigit, maSubtractionSingleDigit, 1066, 1110, "maths")       \
  X(maAdditionDoubleDigits, maAdditionDoubleDigits, 1111, 1155, "maths")           \
  X(maSubtractionDoubleDigits, maSubtractionDoubleDigits, 1156, 1200, "maths")     \
  X(inIdentifyAnimals, inAnimals, 1201, 1260, "identifynouns")                     \
  X(inIdentifyFruitsVegetables, inFruitsVegetables, 1261, 1320, "identifynouns")   \
  X(inIdentifyVehicles, inVehicles, 1321, 1365, "identifynouns")                   \
  X(inIdentifyFood, inFood, 1366, 1410, "identifynouns")                           \
  X(inIdentifyToys, inToys, 1411, 1455, "identifynouns")                           \
  X(bpBasic, bpBasic, 1801, 1824, "bodyparts")                                     \
  X(bpIntermediate, bpIntermediate, 1825, 1846, "bodyparts")                       \
  X(bpAdvanced, bpAdvanced, 1847, 1868, "bodyparts")                               \
  X(sqStep2, sqStep2, 3001, 3005, "sequence")                                      \
  X(sqStep3, sqStep3, 3006, 3014, "sequence")                                      \
  X(ynYesNo1, ynYesNo1, 2701, 2725, "yesno")                                       \
  X(ynYesNo2, ynYesNo2, 2726, 2750, "yesno")                                       \
  X(ynYesNo3, ynYesNo3, 2751, 2772, "yesno")                                       \
  X(ynYesNo4, ynYesNo4, 2773, 2794, "yesno")                                       \
  X(tmReadingDigitalClock, tmReadingDigitalClock, 2401, 2420, "time")              \
  X(tmReadingAnalogClock, tmReadingAnalogClock, 2421, 2445, "time")                \
  X(tmMatchingDigitalAnalog, tmMatchingDigitalAnalog, 2446, 2465, "time")          \
  X(tmTimeAfterMinutes, tmTimeAfterMinutes, 2466, 2485, "time")                    \
  X(mmObject1, mmObject1, 2101, 2130, "memory")                                    \
  X(mmObject2, mmObject2, 2131, 2160, "memory")                                    \
  X(mmSpelling, mmSpelling, 2161, 2190, "memory")                                  \
  X(mmPronunciation, mmPronunciation, 2191, 2220, "memory")                        \
  X(mmAlphabet, mmAlphabet, 2221, 2250, "memory")                                  \
  X(mmColorShape, mmColorShape, 2251, 2268, "memory")                              \
  X(mmNumber, mmNumber, 2269, 2278, "memory")                                      \
  X(mmMath, mmMath, 2279, 2288, "memory")                                          \
  X(mtBasic, mtBasic, 1501, 1560, "matching")                                      \
  X(mtAdvanced, mtAdvanced, 1561, 1590, "matching")                                \
  X(mtColorSize, mtColorSize, 1591, 1610, "matching")                              \
  X(mtShape, mtShape, 1611, 1670, "matching")                                      \
  X(mtMissingHalves, mtMissingHalves, 1671, 1700, "matching")

// One level as a value, for code that walks the table.
struct LevelRange {
  std::string_view levelKey;
  std::string_view counterPrefix;
  int first;
  int last;
  std::string_view category;
};

// Every level, in counter declaration order.
inline constexpr LevelRange kLevels[] = {
#define LUMORA_LEVEL_ENTRY(key, prefix, lo, hi, cat) {#key, #prefix, lo, hi, cat},
    LUMORA_LEVELS(LUMORA_LEVEL_ENTRY)
#undef LUMORA_LEVEL_ENTRY
};

// The eleven category keys, in the order the library lists them.
inline constexpr std::string_view kCategoryKeys[] = {
    "alphabets", "spellings", "premaths", "maths", "identifynouns", "memory",
    "matching",  "bodyparts", "time",     "yesno", "sequence"};

// The index of the level whose range holds the set ID, or -1.
int LevelIndexOfSet(int setId);

}  // namespace lumora
