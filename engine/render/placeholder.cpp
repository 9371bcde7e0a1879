/*
 * Logs only when the key is newly inserted into a static set, so repeated calls for it stay
 * silent.
 */
#include "engine/render/placeholder.h"

#include <set>

#include "engine/core/log.h"

namespace lumora::engine {

void ReportMissingPicture(const std::string& key) {
  static std::set<std::string> reported;
  if (!reported.insert(key).second) return;
  Log::Error("sprite '" + key + "' has no picture; drawing a grey box in its place");
}

}  // namespace lumora::engine
