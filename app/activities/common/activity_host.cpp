/*
 * Gives fallback bodies in which a remembered selection is dropped and reads back as empty.
 */
#include "app/activities/common/activity_host.h"

#include "app/store/my_flashcards_options.h"

namespace lumora {

std::vector<MyFlashcardsOptions> ActivityHost::RememberedFlashcards() const { return {}; }

void ActivityHost::RememberFlashcards(const std::vector<MyFlashcardsOptions>&) {}

}  // namespace lumora
