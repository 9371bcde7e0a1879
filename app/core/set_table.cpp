/*
 * Finds the scene that plays a set ID by a binary search over one constant table of ID ranges. The
 * search relies on the rows standing in ascending order without overlap, and nothing checks this
 * when the table is edited. An ID below the first row, above the last or in a gap between rows
 * gives no scene.
 */
#include "app/core/set_table.h"

#include <algorithm>
#include <iterator>

namespace lumora {

namespace {

// Both ends belong to the row, so 1 to 52 covers 52 sets. The numbers in a scene's name need not
// follow the IDs: 53 to 64 is Set33To44, while 65 to 96 is Set1To32. A new row is therefore placed
// by its first ID, not by its scene's name.
struct SetRange {
  int first;
  int last;
  // Views a string literal, so the name handed out stays valid for the whole run.
  std::string_view scene;
};

// Inclusive ranges, ascending and not overlapping. IDs in no range have no scene.
constexpr SetRange kSetTable[] = {
    {1, 52, "AlphabetsBasicSet1To52"},
    {53, 64, "AlphabetsIntermediateSet33To44"},
    {65, 96, "AlphabetsIntermediateSet1To32"},
    {97, 120, "AlphabetsAdvancedSet1To24"},
    {121, 136, "AlphabetsAdvancedSet25To40"},
    {301, 320, "SpellingsBasicSet1To20"},
    {321, 337, "SpellingsBasicSet21To37"},
    {338, 392, "SpellingsIntermediateSet1To55"},
    {393, 411, "SpellingsAdvancedSet1To19"},
    {601, 633, "PreMaths1"},
    {634, 641, "PreMaths2"},
    {642, 647, "PreMaths3"},
    {648, 654, "PreMaths4"},
    {655, 662, "PreMaths5"},
    {663, 670, "PreMaths6"},
    {671, 677, "PreMaths7"},
    {678, 680, "PreMaths8"},
    {681, 689, "PreMaths9"},
    {690, 693, "PreMaths10"},
    {694, 700, "PreMaths11"},
    {901, 915, "MathsAddition1"},
    {916, 930, "MathsAddition2"},
    {931, 945, "MathsAddition3"},
    {946, 960, "MathsAddition4"},
    {961, 975, "MathsSubtraction1"},
    {976, 990, "MathsSubtraction2"},
    {991, 1005, "MathsSubtraction3"},
    {1006, 1020, "MathsSubtraction4"},
    {1021, 1035, "MathsAddition5"},
    {1036, 1050, "MathsAddition6"},
    {1051, 1065, "MathsAddition7"},
    {1066, 1080, "MathsSubtraction5"},
    {1081, 1095, "MathsSubtraction6"},
    {1096, 1110, "MathsSubtraction7"},
    {1111, 1125, "MathsAddition8"},
    {1126, 1140, "MathsAddition9"},
    {1141, 1155, "MathsAddition10"},
    {1156, 1170, "MathsSubtraction8"},
    {1171, 1185, "MathsSubtraction9"},
    {1186, 1200, "MathsSubtraction10"},
    {1201, 1220, "IdentifyAnimals1"},
    {1221, 1240, "IdentifyAnimals2"},
    {1241, 1260, "IdentifyAnimals3"},
    {1261, 1280, "IdentifyFruitsVegetables1"},
    {1281, 1300, "IdentifyFruitsVegetables2"},
    {1301, 1320, "IdentifyFruitsVegetables3"},
    {1321, 1335, "IdentifyVehicles1"},
    {1336, 1350, "IdentifyVehicles2"},
    {1351, 1365, "IdentifyVehicles3"},
    {1366, 1380, "IdentifyFood1"},
    {1381, 1395, "IdentifyFood2"},
    {1396, 1410, "IdentifyFood3"},
    {1411, 1425, "IdentifyToys1"},
    {1426, 1440, "IdentifyToys2"},
    {1441, 1455, "IdentifyToys3"},
    {1501, 1530, "Matching1"},
    {1531, 1560, "Matching2"},
    {1561, 1590, "Matching3"},
    {1611, 1640, "Matching8"},
    {1641, 1670, "Matching5"},
    {1671, 1685, "Matching7"},
    {1801, 1805, "BodyParts1"},
    {1806, 1809, "BodyParts2"},
    {1810, 1813, "BodyParts3"},
    {1814, 1818, "BodyParts4"},
    {1819, 1824, "BodyParts5"},
    {1825, 1830, "BodyParts6"},
    {1831, 1835, "BodyParts7"},
    {1836, 1842, "BodyParts8"},
    {1843, 1846, "BodyParts9"},
    {1847, 1852, "BodyParts10"},
    {1853, 1858, "BodyParts11"},
    {1859, 1864, "BodyParts12"},
    {1865, 1868, "BodyParts13"},
    {2101, 2120, "Memory1"},
    {2121, 2130, "Memory2"},
    {2131, 2140, "Memory3"},
    {2141, 2160, "Memory4"},
    {2161, 2175, "Memory5"},
    {2176, 2190, "Memory6"},
    {2191, 2210, "Memory7"},
    {2211, 2220, "Memory8"},
    {2221, 2225, "Memory9"},
    {2226, 2230, "Memory10"},
    {2231, 2235, "Memory11"},
    {2236, 2240, "Memory12"},
    {2241, 2245, "Memory13"},
    {2246, 2250, "Memory14"},
    {2251, 2257, "Memory15"},
    {2258, 2268, "Memory16"},
    {2269, 2273, "Memory19"},
    {2274, 2278, "Memory20"},
    {2279, 2283, "Memory17"},
    {2284, 2288, "Memory18"},
    {2401, 2420, "Time1"},
    {2421, 2445, "Time2"},
    {2446, 2455, "Time3"},
    {2456, 2465, "Time4"},
    {2466, 2485, "Time5"},
    {2701, 2725, "YesNo1"},
    {2726, 2750, "YesNo2"},
    {2751, 2772, "YesNo3"},
    {2773, 2794, "YesNo4"},
    {3001, 3005, "Sequence2Cards"},
    {3006, 3014, "Sequence3Cards"},
};

}  // namespace

std::optional<std::string_view> SceneForSet(int setId) {
  // Finds the first row that starts after the ID; the row before it is the only one that can hold
  // the ID. For 60 the search stops at the row starting at 65, and one step back gives 53 to 64.
  auto it = std::upper_bound(std::begin(kSetTable), std::end(kSetTable), setId,
                             [](int id, const SetRange& r) { return id < r.first; });
  // An ID below 1, zero and negatives included, has no row before it, and stepping back from the
  // beginning would be undefined.
  if (it == std::begin(kSetTable)) return std::nullopt;
  --it;
  // The row found may end before the ID: 200 leads to 121 to 136 and is past 136, so it lies in a
  // gap. IDs after the last row, such as 3015, are also turned away here.
  if (setId > it->last) return std::nullopt;
  return it->scene;
}

}  // namespace lumora
