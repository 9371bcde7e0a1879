/*
 * Turns catalogue text into two lookup tables, one from key to entry and one from label to a list
 * of entries. Read fetches the text and hands it to Parse, which fills the keys first because
 * labels are resolved through Find. Label lists point into the key table, so both tables are
 * cleared and rebuilt together, and a pointer from Find or Label is good only until the next Read
 * or Parse.
 */
#include "engine/assets/catalogue_index.h"

#include <nlohmann/json.hpp>

#include "engine/core/file_bytes.h"

namespace lumora::engine {

AssetType ParseAssetType(std::string_view name) {
  if (name == "sprite") return AssetType::kSprite;
  if (name == "audio") return AssetType::kAudio;
  if (name == "video") return AssetType::kVideo;
  if (name == "scene") return AssetType::kScene;
  return AssetType::kOther;
}

namespace {
// A listed file stays inside the assets folder: relative, no "..", no root name.
bool IsSafeRelative(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole path parts are compared, so "a/../b" is refused although it would end inside the folder,
  // while "a..b" passes.
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}
}  // namespace

void CatalogueIndex::Read(const std::filesystem::path& assetsDir) {
  std::string text;
  if (!ReadFileBytes(assetsDir / "catalog.json", text)) {
    entries_.clear();
    labels_.clear();
    loaded_ = false;
    error_ = "no catalogue at " + (assetsDir / "catalog.json").string();
    return;
  }
  Parse(text, assetsDir);
}

void CatalogueIndex::Parse(std::string_view text, const std::filesystem::path& assetsDir) {
  entries_.clear();
  labels_.clear();
  loaded_ = false;
  error_.clear();
  // With exceptions turned off, malformed text comes back as a discarded value, tested below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error_ = "the catalogue is not a JSON object";
    return;
  }
  const auto entries = doc.find("entries");
  if (entries == doc.end() || !entries->is_object()) {
    error_ = "the catalogue has no entries";
    return;
  }
  entries_.reserve(entries->size());
  for (const auto& [key, value] : entries->items()) {
    // A bad entry is skipped on its own; the rest of the catalogue still loads.
    if (!value.is_object() || !value.contains("file") || !value["file"].is_string()) continue;
    const std::filesystem::path file(value["file"].get<std::string>());
    if (!IsSafeRelative(file)) continue;
    AssetEntry e;
    e.key = key;
    e.file = assetsDir / file;
    if (value.contains("type") && value["type"].is_string()) {
      e.type = ParseAssetType(value["type"].get<std::string>());
    }
    entries_.emplace(key, std::move(e));
  }
  if (const auto labels = doc.find("labels"); labels != doc.end() && labels->is_object()) {
    for (const auto& [label, keys] : labels->items()) {
      std::vector<const AssetEntry*> list;
      if (keys.is_array()) {
        list.reserve(keys.size());
        for (const auto& k : keys) {
          if (!k.is_string()) continue;
          // The pointer stays good because entries_ is complete by now and is not changed again
          // during this parse.
          if (const AssetEntry* e = Find(k.get<std::string>())) list.push_back(e);
        }
      }
      // A label whose keys are all unknown is kept with an empty list, so Label returns non-null
      // for it.
      labels_.emplace(label, std::move(list));
    }
  }
  loaded_ = true;
}

const AssetEntry* CatalogueIndex::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

const std::vector<const AssetEntry*>* CatalogueIndex::Label(std::string_view label) const {
  const auto it = labels_.find(label);
  return it == labels_.end() ? nullptr : &it->second;
}

}  // namespace lumora::engine
