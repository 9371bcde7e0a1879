#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/timed_slides.h"
#include "app/store/my_flashcards_options.h"
#include "engine/core/math.h"

namespace lumora {

// The flashcards lesson, in two halves. The picker: the caregiver opens a category of cards
// (a horizontal list), taps cards in its grid to choose or unchoose them (at most kMaxCards,
// across categories) and sees the chosen ones in tapping order in a list beside it. The
// playlist: the chosen cards, remembered and saved each time it starts, play one after
// another (picture and word clip, kCardSeconds each) with the pause panel of TimedSlides; after
// the last, "victory" plays and the lesson goes back to the parents' corner. A scene that
// starts with a remembered selection plays it at once, without the picker.
class MyFlashcards : public TimedSlides {
 public:
  static constexpr const char* kSceneName = "MyFlashcards";
  static constexpr int kMaxCards = 30;
  static constexpr float kCardSeconds = 6;
  static constexpr const char* kTooMany = "You can only select 30 flashcards for one revision";
  static constexpr const char* kNoneChosen =
      "Select some flashcards in given categories for revision";
  // The chosen item's colour (241, 92, 183); an item not chosen is white with text in it.
  static constexpr engine::Color kPink{0.94509804f, 0.36078432f, 0.7176471f, 1};

  // One flashcard (name, picture key, audio key).
  using Options = MyFlashcardsOptions;
  // A category of cards, in display order.
  struct Category {
    std::string name;
    std::vector<Options> options;
    void Describe(engine::Fields& f) { f.Field("name", name).Field("options", options); }
  };
  // A chosen card by place: its category and its position there.
  struct Indices {
    int catIndex = 0;
    int optIndex = 0;
    bool operator==(const Indices&) const = default;
  };

  // --- Scene data. `label` (the flashcards' own), then the labels of the nouns' pictures and
  // of the slideshows, whose pictures and clips the cards reuse.
  std::string inLabel, ssLabel;
  std::vector<Category> _categories;
  engine::GameObject* playlistItem = nullptr;  // template: a button whose image holds a text
  engine::GameObject* categoryListLayout = nullptr;
  engine::GameObject* optionGridLayout = nullptr;
  engine::GameObject* selectedListLayout = nullptr;
  // The scroll views around the three containers (each with a ScrollRect).
  engine::GameObject* categoryPanel = nullptr;  // horizontal
  engine::GameObject* optionsPanel = nullptr;   // vertical
  engine::GameObject* selectedPanel = nullptr;  // vertical
  engine::GameObject* initText = nullptr;       // the hint while no category is chosen
  engine::GameObject* buttonStartPlaylist = nullptr;  // MovingUI, greyed while none is chosen
  engine::GameObject* infoPanel = nullptr;  // FadingImage; its first child has a MovingUI
  engine::GameObject* infoText = nullptr;

  // --- State.
  int selectedCategoryIndex = -1;
  std::vector<Indices> _selectionIndices;
  std::vector<Options> _categoryOptionsSelected;  // the chosen cards, for membership
  std::vector<Options> _allSelected;              // the chosen cards in tapping order
  std::vector<engine::GameObject*> _goCategories;  // the category items, by position

  MyFlashcards() : TimedSlides(kSceneName) {}

  void Describe(engine::Fields& f) override;
  // StartPlaylist and CloseInformation besides TimedSlides'.
  void Bind(engine::Methods& m) override;
  int ItemCount() const override { return static_cast<int>(_allSelected.size()); }

  // --- The picker.
  void CategoryItemsInit();
  void CategoryItemClicked(int index);
  void OptionsItemsInit(int categoryIndex);
  void OptionItemClicked(int index);
  void SelectedItemsInit();
  // The chosen look (pink, white text) or the look of an item not chosen (white, pink text).
  static void UpdateItemUI(engine::GameObject* item, bool select);
  static bool ItemChosenLook(const engine::GameObject& item);
  void UpdatePlaylistButtonUI();
  void OpenInformation(const std::string& info);
  void CloseInformation();

  // --- The playlist: remembered and saved, then the labels and the first card; with nothing
  // chosen, the information panel asks for cards.
  void StartPlaylist();
  bool playing() const { return playing_; }

 protected:
  void Start() override;
  void OnDisable() override;
  void ChooseList(const std::string&) override {}
  // Nothing is fetched when the scene starts: the labels wait for the playlist.
  std::optional<std::string> LabelToResolve() const override { return std::nullopt; }
  std::string PictureOf(int index) const override;
  std::string AudioOf(int index) const override;
  // Every card stays kCardSeconds once its clip loaded (a failed clip keeps the time it had).
  void ClipLoaded(const engine::AudioClipPtr& clip) override;
  // In the picker the back and start buttons slide; in the playlist the back and pause ones.
  std::vector<engine::GameObject*> SlidingButtons() const override;

 private:
  engine::GameObject& MakeItem(engine::GameObject& container, const std::string& text,
                               bool select);
  void ClearItems(engine::GameObject* container);
  engine::Routine DownloadAssets();
  engine::Routine ScrollToLeft(engine::GameObject* view);
  engine::Routine ScrollToTop(engine::GameObject* view);
  engine::Routine ScrollToBottom(engine::GameObject* view);

  bool playing_ = false;
};

}  // namespace lumora
