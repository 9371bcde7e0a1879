/*
 * Builds the layout data that LineMatcher runs on, keeping item indices, line pairs and load steps
 * in agreement.
 */
#include "app/activities/lines/line_setups.h"

namespace lumora {

LineSetup PairsSetup(int pairs, const char* first, const char* second, const char* firstPlaces,
                     const char* secondPlaces) {
  LineSetup s;
  for (int k = 1; k <= pairs; ++k) s.itemFields.push_back(first + std::to_string(k));
  for (int k = 1; k <= pairs; ++k) s.itemFields.push_back(second + std::to_string(k));
  for (int k = 0; k < pairs; ++k) {
    s.lineItems.emplace_back(k, pairs + k);
    s.loads.push_back({k, 0, k});
    s.loads.push_back({pairs + k, 1, k});
  }
  s.placeLists = {firstPlaces, secondPlaces};
  return s;
}

LineSetup TargetsSetup(std::vector<std::string> itemFields, const char* places) {
  LineSetup s;
  s.itemFields = std::move(itemFields);
  s.lineItems = {{0, 1}};
  s.placeLists = {places};
  s.loads.push_back({0, -1, 0});
  // Item i takes entry i - 1, so the answer, item 1, takes entry 0.
  for (int i = 1; i < static_cast<int>(s.itemFields.size()); ++i) s.loads.push_back({i, 0, i - 1});
  return s;
}

}  // namespace lumora
