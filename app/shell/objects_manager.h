#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/backend/backend_records.h"
#include "app/core/services.h"
#include "engine/assets/image_decode.h"
#include "engine/assets/sprite.h"
#include "engine/core/component.h"

namespace lumora::engine {
class ScrollRect;
}

namespace lumora {

// The video-library list: a scrolling row of tiles, one per object of the selected category,
// fetched from the backend. It sits on the list's content object and the tiles are its
// children: tile k stands for GameManager::categoryObjects[k]. A tile is a button with the
// parts "Thumbnail" (with a FadingImage), "Name", "Heart" (the favourite) and "Marker" (the
// object last tapped); tile and thumbnail carry the greyed look until filled. When the list
// cannot be fetched, the loading display goes and a message says so.
class ObjectsManager : public engine::Component {
 public:
  engine::ScrollRect* scrollRect = nullptr;    // the list's scroll view
  engine::GameObject* objectHolder = nullptr;  // template of one tile (kept off)
  engine::GameObject* buttonGames = nullptr;   // enabled on the animals page only
  engine::GameObject* buttonPlaylist = nullptr;
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* connectionMessage = nullptr;  // shown when the list cannot be fetched
  engine::SpritePtr heartFill;                      // favourite heart, set
  engine::SpritePtr heartOutline;                   // favourite heart, not set
  engine::SpritePtr transparentPlaceholder;         // scene data only; nothing shows it
  std::vector<ObjectModel> objects;                 // the last reply, reversed

  // Pictures above this are not decoded: a thumbnail needs no more.
  static constexpr engine::ImageLimits kThumbnailLimits{1024, 1024};
  // Room around and between the tiles, in canvas units.
  static constexpr float kTileSpacing = 48;
  // Thumbnails are sprites of 10 pixels a unit.
  static constexpr float kThumbnailPixelsPerUnit = 10;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // A tap on tile i: records it as the selected object (nothing opens from the list).
  void ItemClicked(int i);
  // A tap on tile i's heart: writes the stored file; the heart does not change.
  void FavouriteClicked(int i);
  // The Games button: the level map on its Basic section, 0.25 s later.
  void OpenGames();
  void OpenSetGroup();
  // The playlist button: a 0.25 s hand-over that opens nothing.
  void OpenPlaylist();
  // Back to the categories 0.25 s later; the held objects are dropped.
  void Back();
  // Starts loading the thumbnails of the tiles whose object has none tried yet.
  void GetLoadedObjects();
  // Called by GameManager::OpenLogin; nothing to do.
  void AccessFromGM() {}
  void MoveInUI() {}
  void MoveOutUI() {}
  // After 0.5 s, scrolls the row so that tile position is in view.
  engine::Routine ScrollTo(int position);

  // The object-list address of a category: base + "vellomi/?cat=" + the category in ASCII
  // lower case, percent-encoded.
  static std::string ObjectListUrl(const std::string& base, const std::string& category);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine GetObjects();
  // The list could not be fetched: the loading display goes and the message shows.
  void ListUnavailable();
  engine::Routine DrawUI();
  engine::Routine LoadObjectImages();
  // Tile k placed in the row, and the row as wide as n tiles.
  void PlaceTile(engine::GameObject& tile, std::size_t k) const;
  void FitContent(std::size_t n) const;
  // The tiles: the children not yet destroyed (destruction waits for the end of the frame),
  // so that tile k stays object k.
  std::vector<engine::GameObject*> Tiles() const;
  void RemoveTiles(const std::function<bool(engine::GameObject&)>& which);
  void ShowMarker(int index);
  void UpdateGamesButton();

  Services _services;           // the controller's services
  bool loadingImages_ = false;  // a thumbnail loading runs
};

}  // namespace lumora
