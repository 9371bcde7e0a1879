#pragma once

#include <string>
#include <vector>

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// A daily-plan popup: one message chosen by a key, a looping character, an okay and a close
// button. The two popups (exercises, lessons) differ only in their key tables and in which
// GameManager operations their buttons reach.
class InfoPopup : public ScreenComponent {
 public:
  enum class OnOkay { kClose, kAction, kDone };
  struct Entry {
    const char* key;
    const char* message;
    const char* animation;  // a GameManager frame list by name
    OnOkay okay;
  };

  engine::Text* infoText = nullptr;
  PanelAnimator animator;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // The close button and the back key.
  void Close();
  // The okay button.
  void Action();

 protected:
  void OnEnable() override;
  void Update() override;

  virtual const std::vector<Entry>& Table() const = 0;
  virtual const std::string& Key() const = 0;
  virtual void CloseWith(const std::string& key) = 0;
  virtual void ActWith(const std::string& key) = 0;
  virtual void Done() = 0;

 private:
  const Entry* Find() const;
};

// The daily-exercises popup.
class AssignDailyActivitiesPopupManager : public InfoPopup {
 protected:
  const std::vector<Entry>& Table() const override;
  const std::string& Key() const override;
  void CloseWith(const std::string& key) override;
  void ActWith(const std::string& key) override;
  void Done() override;
};

// The daily-lessons popup.
class AssignDailyLessonsPopupManager : public InfoPopup {
 protected:
  const std::vector<Entry>& Table() const override;
  const std::string& Key() const override;
  void CloseWith(const std::string& key) override;
  void ActWith(const std::string& key) override;
  void Done() override;
};

}  // namespace lumora
