#include "app/mirror/message_receiver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "app/activities/common/controller_registry.h"
#include "app/activities/common/levels.h"
#include "app/activities/common/parent_set.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/mirror_host.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/shell/category_menu.h"
#include "app/shell/library_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora {

namespace {

using engine::Log;

// The category names of the screen commands, in the order of the manager's menu fields.
constexpr std::string_view kCategoryNames[WebSocketsManager::kMenus] = {
    "Alphabets", "Spellings", "PreMaths", "Maths", "IdentifyNouns", "Matching",
    "BodyParts", "Memory",    "Time",     "YesNo", "Sequence"};

// The menus' category keys, in the same order.
constexpr std::string_view kMenuCategoryKeys[WebSocketsManager::kMenus] = {
    "alphabets", "spellings", "premaths", "maths", "identifynouns", "matching",
    "bodyparts", "memory",    "time",     "yesno", "sequence"};

// The level names the other device opens and closes, by menu in the order of the manager's
// menu fields. A name is the menu's row stem but for the spot-the-letter levels, whose texts
// say Alphabets where the rows say Alphabet.
const std::vector<std::string_view> kLevelTexts[WebSocketsManager::kMenus] = {
    {"SpotAlphabetsLowercase", "SpotAlphabetsUppercase", "IdentifyAlphabetLowercase",
     "IdentifyAlphabetUppercase", "IdentifyWithinWords", "AlphabetWizard"},
    {"CopySpelling", "IncrementalSpelling", "SpellWord"},
    {"PreMathsConcepts", "Colors", "Shapes"},
    {"AdditionUsingObjects", "SubtractionUsingObjects", "AdditionSingleDigit",
     "SubtractionSingleDigit", "AdditionDoubleDigits", "SubtractionDoubleDigits"},
    {"Animals", "FruitsVegetables", "Vehicles", "Food", "Toys"},
    {"MatchingBasic", "MatchingAdvanced", "MatchingShape", "MatchingMissingHalves"},
    {"BodyPartsBasic", "BodyPartsIntermediate", "BodyPartsAdvanced"},
    {"Object1", "Object2", "Spelling", "Pronunciation", "Alphabet", "ColorShape", "Number", "Math"},
    {"ReadingDigitalClock", "ReadingAnalogClock", "MatchingDigitalAnalog", "TimeAfterMinutes"},
    {"YesNo1", "YesNo2", "YesNo3", "YesNo4"},
    {"Step2", "Step3"},
};

std::string StemOfTextName(std::string_view name) {
  if (name == "SpotAlphabetsLowercase") return "SpotAlphabetLowercase";
  if (name == "SpotAlphabetsUppercase") return "SpotAlphabetUppercase";
  return std::string(name);
}

// A 32-bit signed decimal integer with white space around it and an optional sign.
std::optional<int> ReadSetNumber(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

MessageReceiver& MessageReceiver::Instance() {
  static MessageReceiver receiver;
  return receiver;
}

MessageReceiver::MessageReceiver() { AddScreenCommands(); }

void MessageReceiver::AddRow(std::string text, Action action) {
  if (!rows_.emplace(text, std::move(action)).second) {
    throw std::logic_error("mirroring: two rows for the text " + text);
  }
}

void MessageReceiver::AddAnswer(const std::string& className, const std::string& action,
                                AnswerHandler handler) {
  AddRow(mirror::PlayingText(className, action),
         [className, handler = std::move(handler)](WebSocketsManager&) {
           if (ParentSet* running = ControllerRegistry::Running(className)) handler(*running);
         });
  answers_.push_back({className, action});
}

void MessageReceiver::AddCoordinateGroup(CoordinateGroup group) {
  std::vector<std::string> prefixes;
  for (const auto& p : group.prefixes) {
    prefixes.push_back(std::string(mirror::kPlayingMarker) + group.className + "_" + p.action +
                       ":");
  }
  groups_.push_back(std::move(group));
  groupPrefixes_.push_back(std::move(prefixes));
}

int MessageReceiver::MenuOfSet(int setId) {
  for (int menu = 0; menu < WebSocketsManager::kMenus; ++menu) {
    bool any = false;
    int first = 0;
    int last = 0;
    for (const LevelRange& level : kLevels) {
      if (level.category != kMenuCategoryKeys[menu]) continue;
      first = any ? std::min(first, level.first) : level.first;
      last = any ? std::max(last, level.last) : level.last;
      any = true;
    }
    if (any && setId >= first && setId <= last) return menu;
  }
  return -1;
}

void MessageReceiver::AddScreenCommands() {
  // The controller's own screens.
  const std::pair<const char*, void (MirrorHost::*)()> controller[] = {
      {"_OpenLibrary", &MirrorHost::OpenLibrary},
      {"_CloseLibrary", &MirrorHost::CloseLibrary},
      {"_OpenMenu", &MirrorHost::OpenMenu},
      {"_CloseMenu", &MirrorHost::CloseMenu},
      {"_CloseLogin", &MirrorHost::CloseLogin},
      {"_MenuLoginLogout", &MirrorHost::MenuLoginLogout},
  };
  for (const auto& [text, op] : controller) {
    AddRow(text, [op = op](WebSocketsManager& m) {
      if (m._gameManager) (m._gameManager->*op)();
    });
  }
  // The library's category openers and each menu's Back.
  for (int menu = 0; menu < WebSocketsManager::kMenus; ++menu) {
    const std::string category(kCategoryNames[menu]);
    AddRow("_OpenCategory" + category,
           [opener = "OpenCategory" + category + "Panel"](WebSocketsManager& m) {
             if (m._libraryManager) m._libraryManager->OpenCategory(opener);
           });
    AddRow("_CloseCategory" + category, [menu](WebSocketsManager& m) {
      if (CategoryMenu* c = m.categoryMenus[static_cast<std::size_t>(menu)]) c->Back();
    });
  }
  // Each menu's level panels, by the row stem of the level.
  for (int menu = 0; menu < WebSocketsManager::kMenus; ++menu) {
    const auto menuAt = static_cast<std::size_t>(menu);
    for (std::string_view name : kLevelTexts[menu]) {
      const std::string stem = StemOfTextName(name);
      AddRow("_Open" + std::string(name), [menuAt, stem](WebSocketsManager& m) {
        if (CategoryMenu* c = m.categoryMenus[menuAt]) c->OpenLevelPanel(std::string_view(stem));
      });
      AddRow("_Close" + std::string(name), [menuAt, stem](WebSocketsManager& m) {
        if (CategoryMenu* c = m.categoryMenus[menuAt]) c->CloseLevelPanel(std::string_view(stem));
      });
    }
  }
  // The running set's instruction panel and its way out.
  AddRow("_InSet:OpenSetInstruction", [](WebSocketsManager& m) {
    if (m.parentComponent) {
      m.parentComponent->OpenInstruction();
    } else {
      Log::Debug("mirroring: no set is running; the instruction stays closed");
    }
  });
  AddRow("_InSet:CloseSetInstruction", [](WebSocketsManager& m) {
    if (m.parentComponent) {
      m.parentComponent->CloseInstruction();
    } else {
      Log::Debug("mirroring: no set is running; no instruction to close");
    }
  });
  AddRow("_InSet:BackFromSet", [](WebSocketsManager& m) {
    if (m.parentComponent) m.parentComponent->GoBack();
  });
}

void MessageReceiver::Receive(WebSocketsManager& manager, const std::string& text) {
  // 1. A state text is only logged.
  if (text.starts_with(mirror::kStateMarker)) Log::Debug("STATE - " + text);
  // 2. The last text.
  manager.currentMessage = text;
  Log::Debug(text);
  // 3. A set text opens its set through the menu of its range.
  if (text.starts_with(mirror::kSetIdMarker)) ReceiveSetId(manager, text);
  // 4. A set command first finds the running controller.
  if (text.starts_with(mirror::kInSetMarker)) {
    try {
      manager.parentComponent = ControllerRegistry::FirstActive();
      if (manager.parentComponent) {
        Log::Debug("mirroring: the running set is " + manager.parentComponent->gameObject().name());
      } else {
        Log::Debug("mirroring: no running set was found");
      }
    } catch (const std::exception& e) {
      Log::Debug(std::string("An exception occurred: ") + e.what());
    }
  }
  // 5. The whole text.
  if (const auto row = rows_.find(text); row != rows_.end()) {
    row->second(manager);
  } else {
    Log::Debug("mirroring: \"" + text + "\" is no valid message");
  }
  // 6. The coordinate prefixes.
  ReceiveCoordinates(text);
}

void MessageReceiver::ReceiveSetId(WebSocketsManager& manager, const std::string& text) {
  const std::string number = text.substr(mirror::kSetIdMarker.size());
  Log::Debug(number);
  const auto setId = ReadSetNumber(number);
  if (!setId) {
    Log::Debug("Failed to parse setNumStr as an integer.");
    return;
  }
  Log::Debug("mirroring: set " + std::to_string(*setId));
  if (manager._gameManager && manager._gameManager->SetSceneBusy()) {
    Log::Debug("mirroring: a set or lesson is open; the set text is ignored");
    return;
  }
  const int menu = MenuOfSet(*setId);
  if (menu < 0) return;
  CategoryMenu* c = manager.categoryMenus[static_cast<std::size_t>(menu)];
  if (!c) return;
  // Opened as the child's own way to it would: whatever screen this device shows goes, so the
  // set is not hidden beneath it, and the set's menu is the screen it returns to.
  if (manager._gameManager) manager._gameManager->PutAwayScreens();
  c->OpenSet(*setId);
}

void MessageReceiver::ReceiveCoordinates(const std::string& text) {
  if (!text.starts_with(mirror::kPlayingMarker)) return;  // no prefix can match
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const auto& prefixes = groupPrefixes_[g];
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
      if (!text.starts_with(prefixes[p])) continue;
      const auto point = mirror::ReadCoordinates(std::string_view(text).substr(prefixes[p].size()));
      if (point) {
        if (ParentSet* running = ControllerRegistry::Running(groups_[g].className)) {
          groups_[g].prefixes[p].handler(*running, *point);
        }
      }
      break;
    }
  }
}

}  // namespace lumora
