#pragma once

#include "engine/core/callback.h"
#include "foundation/enums.h"

namespace overlays {

using foundation::AppReviewSourceType;

// Asks at a happy moment how the user likes the app, and leads on to the store's review.
class AppReviewManager {
 public:
  // Prepares the store's review, so that it opens at once when it is wanted. Call it when the hub opens.
  static void InitReview();

  // The action runs at once when no prompt is due, else when the prompt is closed.
  static void CheckAppReviewPopUp(AppReviewSourceType source, engine::Callback<> onReviewPopUpRequestedAction = {});
  // After this there is no prompt ever again. When the review cannot run, the store's page opens instead.
  static void RequestAppReview();
};

}  // namespace overlays
