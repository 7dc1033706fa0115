/*
 * Presents a lesson step in one of two modes that share Arrange: the player acts through the hole,
 * or reads and taps the step away. Explain waits for the guide to become inactive, so a Hide from
 * outside ends it as well as the tap.
 */
#include "platform/play/tutorial_guide.h"

#include "engine/scene/items.h"

namespace platform {

void TutorialGuide::OnEnabled() {
  ListenWhileActive(cutOut->OnTap, this, [this] {
    if (waitsForTap) Hide();
  });
}

void TutorialGuide::Show(const Step& step) { Arrange(step, false); }

engine::Task<> TutorialGuide::Explain(Step step) {
  // Shows the guide before the wait begins, which would otherwise be over at once.
  Arrange(step, true);
  co_await Until([this] { return !IsActive(); });
}

void TutorialGuide::Arrange(const Step& step, bool isExplanation) {
  const auto here = [this](QPointF canvasPoint) { return engine::FromCanvas(this, canvasPoint); };
  cutOut->target = step.target;
  cutOut->area = {here(step.area.topLeft()), here(step.area.bottomRight())};
  cutOut->letsThrough = !isExplanation;

  term = step.term;
  args = step.args;
  dragFrom = here(step.drag.p1());
  dragTo = here(step.drag.p2());
  // An explanation overrules the step here: no hand, and shade even where the step asks for none.
  showsHand = step.showsHand && !isExplanation;
  isShaded = step.isShaded || isExplanation;
  waitsForTap = isExplanation;

  SetActive(true);
  Play(entrance);
}

}  // namespace platform
