/*
 * Declares the frame's scene data and runs the timed win that a maths scene awaits before going
 * on.
 */
#include "app/activities/maths/maths_frame.h"

#include "app/activities/common/parent_set.h"

namespace lumora {

void MathsFrame::Describe(engine::Fields& f) {
  f.Field("layout", layout);
  DescribeWin(f);
}

void MathsFrame::DescribeWin(engine::Fields& f) {
  f.Field("fades", fades).Field("confettiPos", confettiPos);
}

// The routine refers to the scene and to this frame throughout, so both must outlive its two
// waits, 0.75 s in all.
engine::Routine MathsFrame::Celebrate(ParentSet& scene, int index) const {
  scene.StopSpeech();
  scene.PlayActivityWinAudio();
  scene.ActivityDoneAudio(index);
  co_await engine::Seconds(kConfettiWait);
  scene.ShowConfetti(confettiPos);
  scene.SetFadingListState(fades, 0);
  co_await engine::Seconds(kNextWait);
}

}  // namespace lumora
