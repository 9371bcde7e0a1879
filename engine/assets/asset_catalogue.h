#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/catalogue_index.h"
#include "engine/assets/load_worker.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/async_op.h"
#include "engine/scene_file/scene_assets.h"

namespace lumora::engine {

class Engine;
class Texture;

// One location of a label: a key and what it names.
struct AssetLocation {
  std::string key;
  std::filesystem::path file;
  AssetType type = AssetType::kOther;
};

// A label resolution: its locations once done (none when the label is unknown, which
// completes with a failure status; the completion handlers run either way).
class LocationsOp : public AsyncOp {
 public:
  std::string label;
  std::vector<AssetLocation> locations;
  std::size_t count() const { return locations.size(); }
};

using SpriteLoad = AsyncResult<SpritePtr>;
using ClipLoad = AsyncResult<AudioClipPtr>;

// The addressable asset catalogue (an engine service): reads <assetsDir>/catalog.json, resolves
// labels to their keys and loads sprites and audio clips by key. Keys are looked up in the
// index, never joined into a path. Every operation completes on a later frame, in the
// engine's asset pump; files are read and checked on a worker thread (headless, the pump
// waits for them, so a load always completes on the next frame). Pictures stay encoded until
// a renderer first draws them (scene data is checked by its header only, so a scene loads
// without decoding pictures it does not show yet). Loaded textures are cached
// by file and shared: two keys naming one file share one texture, and a sprite that is still
// in use or was used lately is handed out again without touching the disk.
class AssetCatalogue : public SceneAssets {
 public:
  explicit AssetCatalogue(Engine& engine);
  ~AssetCatalogue() override;
  AssetCatalogue(const AssetCatalogue&) = delete;
  AssetCatalogue& operator=(const AssetCatalogue&) = delete;

  // The locations of a label, on a later frame; an unknown label fails (handlers still run).
  std::shared_ptr<LocationsOp> ResolveLocations(const std::string& label);
  // A sprite by key, on a later frame; a missing key, a key of another type or an unreadable
  // file fails with value nullptr.
  std::shared_ptr<SpriteLoad> LoadSprite(const std::string& key);
  // An audio clip by key (a WAV file), on a later frame; fails like LoadSprite.
  std::shared_ptr<ClipLoad> LoadAudio(const std::string& key);

  // Scene data: the sprite or clip of a key, loaded at once (cached like the loads). A key
  // that cannot be loaded gives nullptr and one log line; the scene loader then puts a
  // placeholder that keeps the key.
  SpritePtr SpriteByKey(const std::string& key) override;
  AudioClipPtr ClipByKey(const std::string& key) override;
  // A built-in clip by its resource name (the feedback sounds, label "Resources"), at once.
  AudioClipPtr Resource(const std::string& name);
  // The file of a video key, or nullopt.
  std::optional<std::filesystem::path> VideoFile(const std::string& key) const;

  // The index as read (tests and tools look at it).
  const CatalogueIndex& index() const { return *index_; }
  // Replaces the index with a catalogue text whose files lie under assetsDir (tests).
  void UseCatalogue(std::string_view text, const std::filesystem::path& assetsDir);

  // Bytes of recently used sprites kept loaded even when nothing holds them.
  static constexpr std::size_t kRecentBytes = 64u << 20;

 private:
  enum class RequestKind { kLocations, kSprite, kClip };
  struct Request;

  std::shared_ptr<Request> NewRequest(RequestKind kind, const std::string& key);
  // Queues a request; read (if any) runs on the worker before the request is ready.
  void Queue(std::shared_ptr<Request> req, std::function<void(Request&)> read);
  void Pump();
  SpritePtr CachedSprite(const std::string& key);
  SpritePtr MakeSprite(const AssetEntry& entry, std::shared_ptr<Texture> texture);
  void Remember(const SpritePtr& sprite);
  std::shared_ptr<Texture> CachedTexture(const std::filesystem::path& file) const;
  void LogMissingOnce(const std::string& what, const std::string& key);

  Engine& engine_;
  std::shared_ptr<const CatalogueIndex> index_;  // kept for the next engine of a test process
  int pumpId_ = 0;
  uint64_t nextRequest_ = 1;
  std::vector<std::shared_ptr<Request>> pending_;
  std::unordered_map<std::string, std::weak_ptr<const Sprite>> sprites_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
  std::unordered_map<std::string, AudioClipPtr> clips_;
  std::list<SpritePtr> recent_;
  std::unordered_map<const Sprite*, std::list<SpritePtr>::iterator> recentIndex_;
  std::size_t recentBytes_ = 0;
  std::unordered_map<std::string, bool> loggedMissing_;
  LoadWorker worker_;
};

}  // namespace lumora::engine
