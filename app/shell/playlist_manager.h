#pragma once

#include <string>

#include "app/core/services.h"
#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lumora {

// The playlist screen: one item per object of the current video-library category; a tap puts
// the object into GameManager::playlistObjects or takes it out, Select All takes them all,
// and the start button is available only while the playlist holds something. It sits on the
// grid that holds the items, so item i is its child i.
class PlaylistManager : public engine::Component {
 public:
  engine::GameObject* buttonSelectAll = nullptr;      // its first text: "Select All" or not
  engine::GameObject* buttonStartPlaylist = nullptr;  // a button with a greyed look
  engine::GameObject* buttonBack = nullptr;
  engine::SpritePtr buttonOutline;             // item background while in the playlist
  engine::SpritePtr buttonFill;                // item background while not
  engine::GameObject* playlistItem = nullptr;  // template: image and button, texts 0 and 1
  engine::GameObject* parentGrid = nullptr;    // where items go: this component's object
  bool allSelected = false;                    // Select All offers "Unselect All"

  // The item pink (241, 92, 183).
  static constexpr engine::Color kPink = engine::Color::Rgb255(241, 92, 183);
  // Items per row of the grid, and the room between them, in canvas units.
  static constexpr int kColumns = 4;
  static constexpr float kItemSpacing = 40;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // A tap on item index: its object in or out of the playlist.
  void PlaylistItemClicked(int index);
  // Everything in, or (when all are in) everything out.
  void SelectAll();
  // Empties the playlist; the screen's own return is a 0.25 s wait.
  void Back();
  void SetSelectAll(bool ifAllSelected, const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CreateItems();
  void MarkItem(int index, bool inPlaylist);
  void UpdateStartButton();
  bool InPlaylist(std::size_t index) const;
  std::size_t CategoryCount() const;

  Services _services;  // the controller's services
};

}  // namespace lumora
