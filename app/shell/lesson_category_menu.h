#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shell/menu_of.h"
#include "app/shell/shell_menu.h"

namespace lumora {

class LessonLauncher;
class PanelNavigation;

// What tells one lesson category menu from another.
struct LessonMenuInfo {
  std::string_view opener;                           // the operation the tiles bind
  void (LessonLauncher::*open)(const std::string&);  // the lesson's opener
  std::string LessonLauncher::*lessonString;         // cleared when the child backs out
  void (PanelNavigation::*leave)();                  // where Back hands over: the panel's closer
  bool narratives = false;                           // the social-narratives menu
};

// A lesson category menu: tiles that open the lesson with their lesson category string,
// and a back button. The social-narratives menu also draws its tiles in their available look
// each time it is shown, and opens only "narrative1" to "narrative33".
//
// During the back hand-over no tile opens a lesson and Back starts nothing new; a tile
// pressed while a set or lesson scene is open opens nothing (GameManager ignores it).
class LessonCategoryMenu : public ShellMenu {
 public:
  explicit LessonCategoryMenu(const LessonMenuInfo& info) : ShellMenu(info.leave), info_(info) {}

  std::vector<engine::GameObject*> uiNarratives;  // the narrative tiles, in order

  // buttonBack; uiNarratives in the social-narratives menu only.
  void Describe(engine::Fields& f) override;
  // Back, MoveInUI, MoveOutUI and the menu's opener (OpenSlideshow and its siblings).
  void Bind(engine::Methods& m) override;

  // A tile: opens the lesson with this string, unchanged.
  void Open(const std::string& category);
  // The back button and the back key: the lesson string cleared, the back button out, and
  // the panel's closer 0.25 s later.
  void Back() override;

  // Exactly "narrative1" to "narrative33", no leading zeros.
  static bool IsNarrative(std::string_view category);
  // The menu's opener, lesson string and closer.
  const LessonMenuInfo& info() const { return info_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Leave();

  const LessonMenuInfo& info_;
  bool handingOver_ = false;
};

// The five menus.
enum class LessonMenuId { kSlideshow, kGoodMannersHabits, kArticulation, kSpinners, kSocial };

// The opener, lesson string and closer of one of the five menus.
const LessonMenuInfo& LessonMenuInfoOf(LessonMenuId id);

// One menu type per lesson category.
template <LessonMenuId Id>
using LessonMenuOf = MenuOf<LessonCategoryMenu, Id, &LessonMenuInfoOf>;

using CategorySlideshowManager = LessonMenuOf<LessonMenuId::kSlideshow>;
using CategoryGoodMannersHabitsManager = LessonMenuOf<LessonMenuId::kGoodMannersHabits>;
using CategoryArticulationManager = LessonMenuOf<LessonMenuId::kArticulation>;
using CategorySpinnersManager = LessonMenuOf<LessonMenuId::kSpinners>;
using CategorySocialNarrativesManager = LessonMenuOf<LessonMenuId::kSocial>;

}  // namespace lumora
