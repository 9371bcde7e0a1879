/*
 * Turns catalogue keys into sprites, audio clips, lists of locations and video paths, either at
 * once or through an operation that completes in a later frame. A delayed load becomes a Request:
 * its file is read on the worker if no cache can serve it, and Pump then finishes it and runs its
 * completion. Both ways share the same caches. Sprites and textures are held there weakly, with a
 * list of recently used sprites keeping some alive up to a byte budget, while clips stay until the
 * catalogue is replaced.
 */
#include "engine/assets/asset_catalogue.h"

#include <SDL_image.h>

#include <atomic>
#include <utility>

#include "engine/assets/image_decode.h"
#include "engine/assets/texture.h"
#include "engine/audio/wav.h"
#include "engine/core/file_memo.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"

namespace lumora::engine {

namespace {
// Catalogue pictures are baked by us; the limit only guards against a damaged file.
constexpr ImageLimits kCatalogueImageLimits{.maxWidth = 4096, .maxHeight = 4096};

// Remember adds this figure when a sprite enters the recent list and subtracts it when the sprite
// leaves, so it must not change in between or recentBytes_ drifts.
std::size_t TextureBytes(const Sprite& s) { return s.texture ? s.texture->decodedBytes() : 0; }
}  // namespace

// A load or a resolution waiting for its frame. The worker fills texture/clip/error and then
// sets ready; the pump reads them only after it sees ready.
struct AssetCatalogue::Request {
  using Kind = RequestKind;
  Kind kind;
  uint64_t frame;  // the frame in which it was asked for: it completes in a later one
  std::string key;
  // Points into index_, so it is valid only as long as that index. It stays null for an unknown
  // key and for a locations request.
  const AssetEntry* entry = nullptr;
  // Just one of these three operations is set, the one that matches kind; UseCatalogue relies on
  // this to find the operation to fail.
  std::shared_ptr<LocationsOp> locations;
  std::shared_ptr<SpriteLoad> sprite;
  std::shared_ptr<ClipLoad> clip;
  // A strong reference, so a sprite found when the load was asked for cannot expire before Pump
  // hands it out.
  SpritePtr cachedSprite;
  std::atomic<bool> ready{false};
  std::shared_ptr<Texture> texture;
  AudioClipPtr loadedClip;
  std::string error;
};

AssetCatalogue::AssetCatalogue(Engine& engine) : engine_(engine) {
  // The image decoders are set up here on the main thread, before the worker uses them.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const std::filesystem::path dir = engine.options().assetsDir;
  index_ = FileMemo::Get<CatalogueIndex>("catalogue", dir / "catalog.json", [&] {
    auto index = std::make_shared<CatalogueIndex>();
    index->Read(dir);
    return index;
  });
  if (!index_->loaded()) Log::Warning("asset catalogue: " + index_->error());
  pumpId_ = engine.AddPump([this] { Pump(); });
}

// The pump's callback captures this, so it has to be gone before the members it uses are
// destroyed.
AssetCatalogue::~AssetCatalogue() { engine_.RemovePump(pumpId_); }

// The order matters: the worker must be idle before any request is released, because its jobs
// write through plain pointers to them.
void AssetCatalogue::UseCatalogue(std::string_view text, const std::filesystem::path& assetsDir) {
  // Requests point into the old index: they end first, failed.
  worker_.WaitIdle();
  std::vector<std::shared_ptr<Request>> dropped = std::move(pending_);
  pending_.clear();
  for (auto& r : dropped) {
    AsyncOp* op = r->locations ? static_cast<AsyncOp*>(r->locations.get())
                  : r->sprite  ? static_cast<AsyncOp*>(r->sprite.get())
                               : static_cast<AsyncOp*>(r->clip.get());
    op->Complete(false, "the catalogue was replaced");
  }
  auto index = std::make_shared<CatalogueIndex>();
  index->Parse(text, assetsDir);
  index_ = std::move(index);
  // The caches are keyed by key and file path, so entries left here would answer for the new
  // catalogue with the old one's content. Sprites and clips that callers still hold live on
  // through their own pointers.
  sprites_.clear();
  textures_.clear();
  clips_.clear();
  recent_.clear();
  recentIndex_.clear();
  recentBytes_ = 0;
}

// An unknown key is not reported here: entry is left null and Pump fails the operation later, so
// the caller gets an operation in either case. The frame number makes a request from frame 10
// complete in frame 11 at the earliest.
std::shared_ptr<AssetCatalogue::Request> AssetCatalogue::NewRequest(RequestKind kind,
                                                                    const std::string& key) {
  auto req = std::make_shared<Request>();
  req->kind = kind;
  req->frame = engine_.time().frameCount;
  req->key = key;
  if (req->kind != Request::Kind::kLocations) req->entry = index_->Find(key);
  return req;
}

void AssetCatalogue::Queue(std::shared_ptr<Request> req, std::function<void(Request&)> read) {
  if (read) {
    // The request outlives the job: the pump keeps it until ready is set.
    Request* r = req.get();
    worker_.Submit([r, read = std::move(read)] {
      read(*r);
      // The release store pairs with Pump's acquire load, which makes the texture, clip and error
      // written by read visible to the pump once it sees ready.
      r->ready.store(true, std::memory_order_release);
    });
  } else {
    // With nothing to read the request is ready at once, yet Pump still holds it back until a
    // later frame, so cached and uncached loads complete in the same manner.
    req->ready = true;
  }
  pending_.push_back(std::move(req));
}

std::shared_ptr<LocationsOp> AssetCatalogue::ResolveLocations(const std::string& label) {
  auto req = NewRequest(RequestKind::kLocations, label);
  req->locations = std::make_shared<LocationsOp>();
  req->locations->label = label;
  auto op = req->locations;
  Queue(std::move(req), nullptr);
  return op;
}

// Tries the cheapest source first: a live sprite for the key, then a live texture of the same file
// (perhaps made under another key), and only then a read and full decode on the worker.
std::shared_ptr<SpriteLoad> AssetCatalogue::LoadSprite(const std::string& key) {
  auto req = NewRequest(RequestKind::kSprite, key);
  req->sprite = std::make_shared<SpriteLoad>();
  auto op = req->sprite;
  std::function<void(Request&)> read;
  if (req->entry && req->entry->type == AssetType::kSprite) {
    req->cachedSprite = CachedSprite(key);
    if (!req->cachedSprite) req->texture = CachedTexture(req->entry->file);
    if (!req->cachedSprite && !req->texture) {
      // The path is copied into the job, so the worker never touches the index.
      read = [file = req->entry->file](Request& r) {
        r.texture = ReadImageFile(file, kCatalogueImageLimits, ImageCheck::kDecode, &r.error);
      };
    }
  }
  Queue(std::move(req), std::move(read));
  return op;
}

std::shared_ptr<ClipLoad> AssetCatalogue::LoadAudio(const std::string& key) {
  auto req = NewRequest(RequestKind::kClip, key);
  req->clip = std::make_shared<ClipLoad>();
  auto op = req->clip;
  std::function<void(Request&)> read;
  if (req->entry && req->entry->type == AssetType::kAudio) {
    if (auto it = clips_.find(key); it != clips_.end()) {
      req->loadedClip = it->second;
    } else {
      read = [file = req->entry->file, key](Request& r) {
        r.loadedClip = ClipFromWavFile(key, file, &r.error);
      };
    }
  }
  Queue(std::move(req), std::move(read));
  return op;
}

void AssetCatalogue::Pump() {
  if (pending_.empty()) return;
  const uint64_t frame = engine_.time().frameCount;
  // Headless runs wait for the reads, so the frame in which a load completes does not depend on
  // the speed of the disk.
  if (engine_.options().headless) worker_.WaitIdle();
  // Handlers may ask for more; those wait for the next frame.
  std::vector<std::shared_ptr<Request>> due;
  std::vector<std::shared_ptr<Request>> keep;
  for (auto& r : pending_) {
    if (r->frame < frame && r->ready.load(std::memory_order_acquire)) {
      due.push_back(std::move(r));
    } else {
      keep.push_back(std::move(r));
    }
  }
  // This must come before the completions below: a handler's new request is appended to pending_,
  // and assigning keep afterwards would drop it.
  pending_ = std::move(keep);
  for (auto& r : due) {
    switch (r->kind) {
      case Request::Kind::kLocations: {
        const auto* list = index_->Label(r->key);
        if (!list) {
          r->locations->Complete(false, "unknown label " + r->key);
          break;
        }
        r->locations->locations.reserve(list->size());
        for (const AssetEntry* e : *list)
          r->locations->locations.push_back({e->key, e->file, e->type});
        r->locations->Complete(true);
        break;
      }
      case Request::Kind::kSprite: {
        if (!r->entry || r->entry->type != AssetType::kSprite) {
          r->sprite->Complete(false, "no sprite with the key " + r->key);
          break;
        }
        // Looked up again because another request or a SpriteByKey call may have made this sprite
        // since the load was asked for.
        SpritePtr s = r->cachedSprite ? r->cachedSprite : CachedSprite(r->key);
        if (!s && r->texture) s = MakeSprite(*r->entry, std::move(r->texture));
        if (!s) {
          r->sprite->Complete(false, "sprite " + r->key + " not loaded: " + r->error);
          break;
        }
        Remember(s);
        r->sprite->value = std::move(s);
        r->sprite->Complete(true);
        break;
      }
      case Request::Kind::kClip: {
        if (!r->entry || r->entry->type != AssetType::kAudio) {
          r->clip->Complete(false, "no audio clip with the key " + r->key);
          break;
        }
        if (!r->loadedClip) {
          r->clip->Complete(false, "clip " + r->key + " not loaded: " + r->error);
          break;
        }
        // emplace leaves an existing entry alone, so when two loads of one key finish, the first
        // clip stays cached.
        clips_.emplace(r->key, r->loadedClip);
        r->clip->value = r->loadedClip;
        r->clip->Complete(true);
        break;
      }
    }
  }
}

SpritePtr AssetCatalogue::CachedSprite(const std::string& key) {
  const auto it = sprites_.find(key);
  if (it == sprites_.end()) return nullptr;
  SpritePtr s = it->second.lock();
  if (!s) sprites_.erase(it);
  return s;
}

// An expired entry gives null and stays in the map until MakeSprite overwrites it or UseCatalogue
// clears it.
std::shared_ptr<Texture> AssetCatalogue::CachedTexture(const std::filesystem::path& file) const {
  const auto it = textures_.find(file.native());
  return it == textures_.end() ? nullptr : it->second.lock();
}

// The texture must not be null. Its size is read before the pointer is moved into the sprite.
SpritePtr AssetCatalogue::MakeSprite(const AssetEntry& entry, std::shared_ptr<Texture> texture) {
  // A texture of the same file made meanwhile (another key, another request) wins, so that
  // one file is always one texture.
  if (auto existing = CachedTexture(entry.file)) texture = std::move(existing);
  textures_[entry.file.native()] = texture;
  auto s = std::make_shared<Sprite>();
  s->key = entry.key;
  s->width = texture->width();
  s->height = texture->height();
  s->texture = std::move(texture);
  sprites_[entry.key] = s;
  return s;
}

void AssetCatalogue::Remember(const SpritePtr& sprite) {
  if (auto it = recentIndex_.find(sprite.get()); it != recentIndex_.end()) {
    // splice moves the node without invalidating its iterator, so recentIndex_ needs no update.
    recent_.splice(recent_.begin(), recent_, it->second);
    return;
  }
  recent_.push_front(sprite);
  recentIndex_[sprite.get()] = recent_.begin();
  recentBytes_ += TextureBytes(*sprite);
  // Drops the longest unused sprites until the budget holds, but never the newest, even if it
  // exceeds the budget alone. With a budget of 100 and 90 held, adding 30 makes 120; dropping an
  // old one of 25 leaves 95 and the loop stops.
  while (recentBytes_ > kRecentBytes && recent_.size() > 1) {
    const SpritePtr& old = recent_.back();
    recentBytes_ -= TextureBytes(*old);
    recentIndex_.erase(old.get());
    // Comes last, since old refers to the list element that this destroys.
    recent_.pop_back();
  }
}

void AssetCatalogue::LogMissingOnce(const std::string& what, const std::string& key) {
  // emplace reports true only for a new pair, so each pair is logged once. A read error is part of
  // what, so the same key failing differently is logged again.
  if (loggedMissing_.emplace(what + ":" + key, true).second) {
    Log::Warning("asset catalogue: no " + what + " for the key \"" + key + "\"");
  }
}

// Reads on the calling thread, and asks only for the header check where LoadSprite asks for a
// decode. A failure is not cached, so the next call tries the file again.
SpritePtr AssetCatalogue::SpriteByKey(const std::string& key) {
  if (SpritePtr s = CachedSprite(key)) {
    Remember(s);
    return s;
  }
  const AssetEntry* e = index_->Find(key);
  if (!e || e->type != AssetType::kSprite) {
    LogMissingOnce("sprite", key);
    return nullptr;
  }
  std::shared_ptr<Texture> tex = CachedTexture(e->file);
  if (!tex) {
    std::string error;
    tex = ReadImageFile(e->file, kCatalogueImageLimits, ImageCheck::kHeader, &error);
    if (!tex) {
      LogMissingOnce("readable sprite (" + error + ")", key);
      return nullptr;
    }
  }
  SpritePtr s = MakeSprite(*e, std::move(tex));
  Remember(s);
  return s;
}

AudioClipPtr AssetCatalogue::ClipByKey(const std::string& key) {
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  const AssetEntry* e = index_->Find(key);
  if (!e || e->type != AssetType::kAudio) {
    LogMissingOnce("audio clip", key);
    return nullptr;
  }
  std::string error;
  AudioClipPtr clip = ClipFromWavFile(key, e->file, &error);
  if (!clip) {
    LogMissingOnce("readable audio clip (" + error + ")", key);
    return nullptr;
  }
  clips_.emplace(key, clip);
  return clip;
}

// Only keys listed under the "Resources" label are served; a clip that exists elsewhere in the
// catalogue still gives null here.
AudioClipPtr AssetCatalogue::Resource(const std::string& name) {
  const auto* resources = index_->Label("Resources");
  if (!resources) {
    LogMissingOnce("resource list", name);
    return nullptr;
  }
  for (const AssetEntry* e : *resources) {
    if (e->key == name) return ClipByKey(name);
  }
  LogMissingOnce("built-in resource", name);
  return nullptr;
}

// Gives the path without opening the file or checking that it exists; an unknown key or another
// type gives nullopt and logs nothing.
std::optional<std::filesystem::path> AssetCatalogue::VideoFile(const std::string& key) const {
  const AssetEntry* e = index_->Find(key);
  if (!e || e->type != AssetType::kVideo) return std::nullopt;
  return e->file;
}

}  // namespace lumora::engine
