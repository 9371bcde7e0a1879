/*
 * Ties the component types of the shell, the account panels, the motion helpers and the category
 * menus to their scene names. Scene data picks a component by the string given here, while the
 * code finds it by type.
 */
#include "app/backend/panels/forgot_password_manager.h"
#include "app/backend/panels/login_manager.h"
#include "app/backend/panels/register_manager.h"
#include "app/core/game_manager.h"
#include "app/motion/fading_image.h"
#include "app/motion/fading_sprite.h"
#include "app/motion/moving_go.h"
#include "app/motion/moving_ui.h"
#include "app/motion/shake_object.h"
#include "app/registration.h"
#include "app/shell/category_menu.h"
#include "app/shell/click_action_ui.h"
#include "app/shell/click_handler.h"
#include "app/shell/deferred_sprite.h"
#include "app/shell/home_manager.h"
#include "app/shell/how_to_use_manager.h"
#include "app/shell/image_rotation.h"
#include "app/shell/lesson_category_menu.h"
#include "app/shell/library_manager.h"
#include "app/shell/menu_manager.h"
#include "app/shell/popup_manager.h"
#include "app/shell/splash_screen_manager.h"

namespace lumora {

// A string must stay as the scenes spell it, even if the class behind it is renamed.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  // Category menus look for a MovingUI on each level panel to slide it. A panel that lacks one is
  // still shown and hidden, just without the slide.
  registry.Register<MovingUI>("MovingUI");
  registry.Register<MovingGO>("MovingGO");
  registry.Register<FadingImage>("FadingImage");
  registry.Register<FadingSprite>("FadingSprite");
  registry.Register<ShakeObject>("ShakeObject");
  registry.Register<ImageRotation>("ImageRotation");
  registry.Register<ClickHandler>("ClickHandler");
  registry.Register<ClickActionUI>("ClickActionUI");
  registry.Register<HomeManager>("HomeManager");
  registry.Register<LibraryManager>("LibraryManager");
  registry.Register<LoginManager>("LoginManager");
  registry.Register<MenuManager>("MenuManager");
  registry.Register<PopupManager>("PopupManager");
  registry.Register<HowToUseManager>("HowToUseManager");
  registry.Register<SplashScreenManager>("SplashScreenManager");
  registry.Register<RegisterManager>("RegisterManager");
  registry.Register<ForgotPasswordManager>("ForgotPasswordManager");
  registry.Register<DeferredSprite>("DeferredSprite");
  // From here to CategorySequenceManager the names follow the order of kMenus in
  // category_menu.cpp. The order has no bearing on registration, which goes by name, but it makes
  // a gap easy to spot. CategoryManager, the video library's panel, is not in this list despite
  // its similar name.
  registry.Register<CategoryAlphabetsManager>("CategoryAlphabetsManager");
  registry.Register<CategorySpellingsManager>("CategorySpellingsManager");
  registry.Register<CategoryPreMathsManager>("CategoryPreMathsManager");
  registry.Register<CategoryMathsManager>("CategoryMathsManager");
  registry.Register<CategoryIdentifyNounsManager>("CategoryIdentifyNounsManager");
  registry.Register<CategoryMemoryManager>("CategoryMemoryManager");
  registry.Register<CategoryMatchingManager>("CategoryMatchingManager");
  registry.Register<CategoryBodyPartsManager>("CategoryBodyPartsManager");
  registry.Register<CategoryTimeManager>("CategoryTimeManager");
  registry.Register<CategoryYesNoManager>("CategoryYesNoManager");
  registry.Register<CategorySequenceManager>("CategorySequenceManager");
  // These last five have no entry in kMenus, so CategoryMenuInfoOf cannot describe them.
  registry.Register<CategorySlideshowManager>("CategorySlideshowManager");
  registry.Register<CategoryGoodMannersHabitsManager>("CategoryGoodMannersHabitsManager");
  registry.Register<CategoryArticulationManager>("CategoryArticulationManager");
  registry.Register<CategorySpinnersManager>("CategorySpinnersManager");
  registry.Register<CategorySocialNarrativesManager>("CategorySocialNarrativesManager");
}

}  // namespace lumora
