/*
 * Registers the memory scenes as components and supplies the rows through which replayed turns
 * reach the numbered question and answer handlers.
 */
#include "app/activities/common/register_scenes.h"
#include "app/activities/memory/memory_rows.h"
#include "app/activities/memory/memory_scenes.h"
#include "app/registration.h"

namespace lumora {

namespace {

void AddMemoryRows(MessageReceiver& r) {
  // The number follows the scenes' pair count: Memory1 has two pairs, though each shared list
  // holds four handlers. A scene belongs in the group of its count here and also in the
  // registration below.
  mirror::AddNumbered<Memory1, Memory7, Memory9, Memory11, Memory13, Memory15, Memory17, Memory19>(
      r, 2, kQuestionCards, kAnswerCards);
  mirror::AddNumbered<Memory2, Memory3, Memory5, Memory8, Memory10, Memory12, Memory14, Memory16,
                      Memory18, Memory20>(r, 3, kQuestionCards, kAnswerCards);
  mirror::AddNumbered<Memory4, Memory6>(r, 4, kQuestionCards, kAnswerCards);
}

}  // namespace

void RegisterMemoryActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Memory1, Memory9, Memory11, Memory13, Memory15>(registry);
  RegisterScenes<Memory2, Memory3, Memory18, Memory20, Memory5, Memory10, Memory12, Memory14,
                 Memory16>(registry);
  RegisterScenes<Memory4, Memory6, Memory7, Memory8, Memory17, Memory19>(registry);
  mirror::AddReplayRows("Memory", AddMemoryRows);
}

}  // namespace lumora
