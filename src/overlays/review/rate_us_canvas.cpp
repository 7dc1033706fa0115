/*
 * Runs the rate prompt from showing to closing, and reports both and the picked reaction to
 * analytics. A pick plays its answer with the app's input shut; the highest one then requests the
 * store's review by itself, while the OK button requests it on a tap. The caller's callback is
 * kept from ActivateCanvas until Close, so activation has to come first.
 */
#include "overlays/review/rate_us_canvas.h"

#include "audio/sounds.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/analytics/analytics_manager.h"
#include "overlays/review/app_review_manager.h"

namespace overlays {
namespace {

using engine::input::Gate;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;

void SendClickEvent(const QString& reaction) {
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformRatePopUpClickEventName, {{"reaction", reaction}});
}

}  // namespace

void RateUsCanvas::OnCreated() {
  lowButton->OnClick.Listen(this, [this] { Pick(RateUsType::LowLevel, "low"); });
  mediumButton->OnClick.Listen(this, [this] { Pick(RateUsType::MediumLevel, "medium"); });
  highButton->OnClick.Listen(this, [this] { Pick(RateUsType::HighLevel, "high"); });
  closeButton->OnClick.Listen(this, &RateUsCanvas::Close);
  rateUsOkButton->OnClick.Listen(this, [this] {
    // Switched off before the request, so a second tap cannot start another review.
    rateUsOkButton->SetInteractable(false);
    AppReviewManager::RequestAppReview();
  });
}

void RateUsCanvas::ActivateCanvas(AppReviewSourceType source, engine::Callback<> onClosed) {
  onClosed_ = std::move(onClosed);
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformRatePopUpShowEventName,
                              {{"from_page", engine::NameOf(source)}});
  engine::input::SetGate(Gate::App, true);
}

engine::Task<> RateUsCanvas::Pick(RateUsType type, QString eventTypeString) {
  engine::input::SetGate(Gate::App, false);
  reaction = static_cast<int>(type);
  SendClickEvent(eventTypeString);
  // The gate opens again after the answer, while the prompt is still up. Without this a second
  // reaction could be picked then.
  for (ui::Button* button : {lowButton, mediumButton, highButton}) button->SetInteractable(false);
  audio::Sound("Overlays/thanks").Play();

  co_await Play(showAnswer);
  engine::input::SetGate(Gate::App, true);
  // Waits for the answer's animation, so the store's review does not cover it.
  if (type == RateUsType::HighLevel) AppReviewManager::RequestAppReview();
}

void RateUsCanvas::Close() {
  // Closing goes out under the same event name as a pick, so a prompt that was answered and then
  // closed sends two click events.
  SendClickEvent("");
  SetActive(false);
  engine::Destroy(this);
  onClosed_();
}

}  // namespace overlays
