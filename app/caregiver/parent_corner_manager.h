#pragma once

#include "app/caregiver/back_button_screen.h"

namespace lumora {

// The parents' corner: services (behind the parental gate), the demonstration videos, the
// parent-led lessons and back to home. The back button is the one element that slides: most
// buttons slide it out and act after a wait.
class ParentCornerManager : public BackButtonScreen {
 public:
  void Bind(engine::Methods& m) override;

  // The gate opens over the corner, which stays as it is under it.
  void OpenServices();
  void OpenResources();
  void OpenAffirmations();
  void OpenPositiveQuotes();
  void OpenMyFlashcards();
  // The flashcards with an empty selection (in memory only; a later save writes it).
  void EditMyFlashcards();
  void OpenCategorySocialNarrativesPanel();
  void CloseCategorySocialNarrativesPanel();
  void OpenCategorySpinnersPanel();
  void CloseCategorySpinnersPanel();
  void Back();

 protected:
  void Update() override;
};

}  // namespace lumora
