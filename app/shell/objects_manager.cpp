/*
 * Shows the selected category as a row of tiles, keeping tile k in step with categoryObjects[k].
 * On enable, a changed category runs GetObjects, which fetches and parses the list, replaces the
 * tiles and waits for DrawUI; that adds one tile a frame, connects the taps and then starts the
 * thumbnails. An unchanged category keeps its tiles and loads just the thumbnails not tried yet.
 * The routines share the list with the navigation service, which can drop it while they wait, so
 * they test list and index again after a wait.
 */
#include "app/shell/objects_manager.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/activities/common/back_key.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/motion/fading_image.h"
#include "app/shell/delayed.h"
#include "app/shell/live_children.h"
#include "app/shell/scroll_rect_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json_helper.h"
#include "engine/main/engine.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

// The tile's parts, by name.
constexpr std::string_view kThumbnail = "Thumbnail";
constexpr std::string_view kName = "Name";
constexpr std::string_view kHeart = "Heart";
constexpr std::string_view kMarker = "Marker";

// Null both when the child is missing and when it lacks the component, so one test by the caller
// covers the two cases.
template <class T>
T* PartOf(engine::GameObject& tile, std::string_view child) {
  engine::GameObject* part = tile.FindChild(child);
  return part ? part->Get<T>() : nullptr;
}

void SetGreyed(engine::GameObject* go, bool greyed) {
  if (!go) return;
  if (auto* image = go->Get<engine::Image>()) image->greyed = greyed;
}

// Changes A to Z only, whatever the locale; the bytes of other UTF-8 letters pass through
// untouched.
std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

void ObjectsManager::Describe(engine::Fields& f) {
  f.Field("scrollRect", scrollRect)
      .Field("objectHolder", objectHolder)
      .Field("buttonGames", buttonGames)
      .Field("buttonPlaylist", buttonPlaylist)
      .Field("buttonBack", buttonBack)
      .Field("connectionMessage", connectionMessage)
      .Field("heartFill", heartFill)
      .Field("heartOutline", heartOutline)
      .Field("transparentPlaceholder", transparentPlaceholder);
}

void ObjectsManager::Bind(engine::Methods& m) {
  m.Add("OpenGames", [this] { OpenGames(); });
  m.Add("OpenPlaylist", [this] { OpenPlaylist(); });
  m.Add("OpenSetGroup", [this] { OpenSetGroup(); });
  m.Add("Back", [this] { Back(); });
}

// Nothing is put between base and path, so base must bring its own trailing slash.
std::string ObjectsManager::ObjectListUrl(const std::string& base, const std::string& category) {
  return base + "vellomi/?cat=" + engine::HttpClient::Escape(AsciiLower(category));
}

void ObjectsManager::Awake() { _services = FindServices(engine()); }

void ObjectsManager::OnEnable() {
  // Comes before the controller test, as StopListening does in OnDisable, so the two stay paired
  // even without services.
  engine().service<BackKey>().Listen(this);
  if (!_services.controller) return;
  // The stored file is not read again here: memory is never older than the file, and a
  // reload would throw away what changed since the last save.
  if (_services.navigation->categoryChanged) {
    if (connectionMessage) connectionMessage->SetActive(false);
    _services.media->ShowLoading();
    StartRoutine(GetObjects());
    _services.navigation->categoryChanged = false;
  } else {
    // The tiles of the last visit are still children of this object, so nothing is fetched or
    // drawn again.
    GetLoadedObjects();
    const int selected = _services.navigation->selectedObjectIndex;
    // The negative case is tested first, because the cast would turn -1 into a huge index. An
    // index outside the row gives no marker and no scrolling.
    if (selected >= 0 && static_cast<std::size_t>(selected) < Tiles().size()) {
      ShowMarker(selected);
      StartRoutine(ScrollTo(selected));
    }
  }
  UpdateGamesButton();
}

void ObjectsManager::OnDisable() {
  engine().service<BackKey>().StopListening(this);
  // Cleared here as well as at the end of LoadObjectImages: a loading that never reached its end
  // would otherwise block GetLoadedObjects at the next enable.
  loadingImages_ = false;
  if (!_services.controller) return;
  _services.media->HideLoading();
  // Without a category the whole row goes. With one, the filled tiles stay for the next OnEnable
  // to reuse.
  if (_services.navigation->selectedCategory.empty()) {
    RemoveTiles([](engine::GameObject&) { return true; });
  } else {
    // Tiles the drawing had not filled yet.
    RemoveTiles([](engine::GameObject& tile) {
      auto* name = PartOf<engine::Text>(tile, kName);
      return !name || name->text.empty();
    });
  }
}

void ObjectsManager::Update() {
  if (engine().service<BackKey>().TakenBy(*this)) Back();
}

// Reads the navigation service untested; OnEnable calls it only after its controller test.
// "Animals" and "ANIMALS" both count as the animals page.
void ObjectsManager::UpdateGamesButton() {
  if (!buttonGames) return;
  const bool animals = AsciiLower(_services.navigation->selectedCategory) == "animals";
  if (auto* button = buttonGames->Get<engine::Button>()) button->interactable = animals;
  SetGreyed(buttonGames, !animals);
}

engine::Routine ObjectsManager::GetObjects() {
  const std::string url = ObjectListUrl(engine().service<engine::Settings>().backendUrl,
                                        _services.navigation->selectedCategory);
  // A plain GET: no body and no content header.
  auto reply = engine().service<engine::HttpClient>().Get(url);
  co_await engine::Await(reply);
  // Two failures are caught: a request that did not complete, and a completed one whose reply is
  // not OK. An unreadable body below ends the same way.
  if (!reply->succeeded() || !reply->value.ok()) {
    engine::Log::Debug("Could not get the data");
    ListUnavailable();
    co_return;
  }
  std::string error;
  std::optional<std::vector<ObjectModel>> list =
      engine::JsonHelper::GetArray<ObjectModel>(reply->value.body, &error);
  if (!list) {
    engine::Log::Debug("the object list is not readable: " + error);
    ListUnavailable();
    co_return;
  }
  objects = std::move(*list);
  // The last entry of the reply comes first in the row. With a reply A, B, C where B has no video,
  // objects holds C, B, A while the tiles stand for C and A, so an index into objects is not a
  // tile index.
  std::reverse(objects.begin(), objects.end());
  std::vector<std::shared_ptr<ObjectModel>> playable;
  for (const ObjectModel& o : objects) {
    if (o.video.empty()) continue;
    auto object = std::make_shared<ObjectModel>(o);
    object->displayed = false;  // a local mark: no thumbnail of this fetch has been tried
    playable.push_back(std::move(object));
  }
  // The old tiles go before the new list is set, so none of them can stand for a new object.
  // Tiles() leaves them out at once, though they are destroyed later.
  RemoveTiles([](engine::GameObject&) { return true; });
  _services.navigation->categoryObjects = std::move(playable);
  co_await DrawUI();
}

engine::Routine ObjectsManager::DrawUI() {
  if (!objectHolder) co_return;
  for (std::size_t k = 0;; ++k) {
    if (!_services.navigation->categoryObjects ||
        k >= _services.navigation->categoryObjects->size())
      break;
    engine::GameObject& tile = gameObject().scene().Instantiate(*objectHolder, &gameObject());
    tile.SetName("Tile" + std::to_string(k + 1));
    PlaceTile(tile, k);
    FitContent(k + 1);
    tile.SetActive(true);
    // Drawing one tile a frame spreads the work. The list may be gone on return, so it is tested
    // again before the object is read; leaving there keeps a nameless tile, which OnDisable
    // removes.
    co_await engine::NextFrame();
    if (!_services.navigation->categoryObjects ||
        k >= _services.navigation->categoryObjects->size())
      co_return;
    const ObjectModel& object = *(*_services.navigation->categoryObjects)[k];
    SetGreyed(&tile, false);
    SetGreyed(tile.FindChild(kThumbnail), false);
    if (auto* heart = PartOf<engine::Image>(tile, kHeart)) {
      heart->sprite = object.isFavourite ? heartFill : heartOutline;
    }
    if (auto* name = PartOf<engine::Text>(tile, kName)) name->text = object.name;
    // The loading display goes with the first filled tile, not with the end of the row.
    _services.media->HideLoading();
  }
  // The clicks are connected once the whole row is there.
  const std::vector<engine::GameObject*> tiles = Tiles();
  // These tiles were all made by this drawing, so each tap gets one listener. The index is
  // captured by value, as k moves on.
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    engine::GameObject& tile = *tiles[k];
    const int index = static_cast<int>(k);
    if (auto* button = tile.Get<engine::Button>()) {
      button->onClick.AddListener([this, index] { ItemClicked(index); });
    }
    if (auto* heart = PartOf<engine::Button>(tile, kHeart)) {
      heart->onClick.AddListener([this, index] { FavouriteClicked(index); });
    }
  }
  // Started after the loop, because LoadObjectImages goes only as far as there are tiles.
  GetLoadedObjects();
}

void ObjectsManager::GetLoadedObjects() {
  // One loading at a time: a second would ask for the same pictures while the first still waits
  // for them.
  if (loadingImages_ || !gameObject().activeInHierarchy()) return;
  StartRoutine(LoadObjectImages());
}

engine::Routine ObjectsManager::LoadObjectImages() {
  loadingImages_ = true;
  engine::HttpClient& http = engine().service<engine::HttpClient>();
  // The tiles are counted anew on each pass, since the row can change during a download.
  for (std::size_t k = 0; k < Tiles().size(); ++k) {
    if (!_services.navigation->categoryObjects ||
        k >= _services.navigation->categoryObjects->size())
      break;
    // Held here, so the object outlives a list dropped while its picture comes.
    std::shared_ptr<ObjectModel> object = (*_services.navigation->categoryObjects)[k];
    if (object->displayed) continue;
    auto load =
        http.DownloadSprite(object->illustration, kThumbnailPixelsPerUnit, kThumbnailLimits);
    // displayed is still false during this wait, so a download cut short here is asked for again
    // by the next loading.
    co_await engine::Await(load);
    // Tried once: a failed thumbnail is not asked for again.
    object->displayed = true;
    if (!load->succeeded()) {
      engine::Log::Debug("thumbnail not loaded: " + load->error());
      continue;
    }
    object->icon = load->value;
    // Listed again after the wait: a tile pointer taken before it could belong to a destroyed
    // tile. The icon is kept on the object even when its tile is gone.
    const std::vector<engine::GameObject*> tiles = Tiles();
    engine::GameObject* thumbnail = k < tiles.size() ? tiles[k]->FindChild(kThumbnail) : nullptr;
    if (!thumbnail) continue;
    if (auto* image = thumbnail->Get<engine::Image>()) image->sprite = load->value;
    if (auto* fade = thumbnail->Get<FadingImage>()) fade->FadeIn(0.5f);
  }
  // Reached from the break as well as from the loop's normal end, so a later GetLoadedObjects can
  // start a new loading.
  loadingImages_ = false;
}

void ObjectsManager::PlaceTile(engine::GameObject& tile, std::size_t k) const {
  engine::RectTransform* r = tile.rectTransform();
  if (!r) return;
  // Tiles hang from the row's left edge, one after another.
  const float width = r->size().x;
  // With a width of 200 and a spacing of 48, tile 0 starts at 48 and tile 1 at 48 + 248 = 296. The
  // pivot share is added because the position is that of the pivot: at 0.5, tile 1 stands at 396.
  const float left = kTileSpacing + static_cast<float>(k) * (width + kTileSpacing);
  r->anchoredPosition.x = left + r->pivot.x * width;
}

void ObjectsManager::FitContent(std::size_t n) const {
  engine::RectTransform* content = gameObject().rectTransform();
  engine::RectTransform* tile = objectHolder ? objectHolder->rectTransform() : nullptr;
  if (!content || !tile) return;
  const float width = tile->size().x;
  // For two tiles 200 wide this gives 48 + 2 * 248 = 544: the right edge of the second tile at
  // 496, plus one more spacing.
  content->sizeDelta.x = kTileSpacing + static_cast<float>(n) * (width + kTileSpacing);
}

std::vector<engine::GameObject*> ObjectsManager::Tiles() const {
  return LiveChildren(gameObject());
}

void ObjectsManager::RemoveTiles(const std::function<bool(engine::GameObject&)>& which) {
  for (engine::GameObject* tile : Tiles()) {
    if (which(*tile)) gameObject().scene().Destroy(*tile);
  }
}

// Turns the other markers off in the same pass, so at most one is on; an index outside the row
// turns them all off.
void ObjectsManager::ShowMarker(int index) {
  const std::vector<engine::GameObject*> tiles = Tiles();
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    if (engine::GameObject* marker = tiles[k]->FindChild(kMarker)) {
      marker->SetActive(static_cast<int>(k) == index);
    }
  }
}

engine::Routine ObjectsManager::ScrollTo(int position) {
  co_await engine::Seconds(0.5);
  // The tile is looked up after the wait, not before it, so a row changed in the meantime gives
  // another tile or none, not a stale pointer.
  const std::vector<engine::GameObject*> tiles = Tiles();
  engine::GameObject* tile = position >= 0 && static_cast<std::size_t>(position) < tiles.size()
                                 ? tiles[position]
                                 : nullptr;
  if (!scrollRect || !tile || !tile->rectTransform()) co_return;
  ScrollRectExtensions::EnsureVisibility(*scrollRect, *tile->rectTransform(), 0);
}

void ObjectsManager::ItemClicked(int i) {
  if (!_services.controller) return;
  // The marker does not move on the tap: OnEnable reads this index at the next showing, then marks
  // the tile and scrolls to it.
  _services.navigation->selectedObjectIndex = i;
  // The video panel this would lead to is not part of the app.
  StartRoutine(Delayed(0.25, [] {}));
}

void ObjectsManager::FavouriteClicked(int i) {
  if (_services.controller) _services.progress->SaveData();
}

void ObjectsManager::OpenGames() {
  if (!_services.controller) return;
  // Set at once, so the section is already chosen when the level map opens 0.25 s later.
  _services.play->gamesLevel = "Basic";
  StartRoutine(Delayed(0.25, [this] { _services.navigation->OpenLevelMap(); }));
}

void ObjectsManager::OpenSetGroup() {
  if (!_services.controller) return;
  StartRoutine(Delayed(0.25, [this] { _services.navigation->OpenSetGroup(); }));
}

void ObjectsManager::OpenPlaylist() {
  StartRoutine(Delayed(0.25, [] {}));
}

void ObjectsManager::ListUnavailable() {
  _services.media->HideLoading();
  // The category is fetched again the next time it is opened.
  _services.navigation->categoryChanged = true;
  if (connectionMessage) connectionMessage->SetActive(true);
}

// Serves the bound Back method and, through Update, the back key.
void ObjectsManager::Back() {
  if (!_services.controller) return;
  StartRoutine(Delayed(0.25, [this] { _services.navigation->BackToCategories(); }));
}

}  // namespace lumora
