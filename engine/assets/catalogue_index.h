#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumora::engine {

// What a catalogue key names.
enum class AssetType { kSprite, kAudio, kVideo, kScene, kOther };

// One key of the catalogue: its file (inside the assets folder) and type.
struct AssetEntry {
  std::string key;
  std::filesystem::path file;  // absolute: the assets folder joined with the listed file
  AssetType type = AssetType::kOther;
};

// The parsed catalog.json: labels -> keys, and per key its file and type. Files are checked
// once when the index is read: a listed file must be a plain relative path inside the assets
// folder, never absolute and never stepping out with "..". Keys are only ever looked up here.
class CatalogueIndex {
 public:
  // Reads <assetsDir>/catalog.json; an unreadable or malformed file gives an empty index
  // and the reason in error().
  void Read(const std::filesystem::path& assetsDir);
  // Parses a catalogue text (tests build small ones).
  void Parse(std::string_view text, const std::filesystem::path& assetsDir);

  // The entry of a key, or nullptr.
  const AssetEntry* Find(std::string_view key) const;
  // The entries of a label in catalogue order, or nullptr for an unknown label.
  const std::vector<const AssetEntry*>* Label(std::string_view label) const;

  bool loaded() const { return loaded_; }
  const std::string& error() const { return error_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, AssetEntry, Hash, std::equal_to<>> entries_;
  std::unordered_map<std::string, std::vector<const AssetEntry*>, Hash, std::equal_to<>> labels_;
  bool loaded_ = false;
  std::string error_;
};

// "sprite", "audio", "video", "scene" -> the type; anything else kOther.
AssetType ParseAssetType(std::string_view name);

}  // namespace lumora::engine
