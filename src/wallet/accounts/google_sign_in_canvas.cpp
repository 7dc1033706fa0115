/*
 * Shows the popup with a scale tween, passes its button's click to the backend's Google sign-in
 * and hides the popup when the link result arrives. Initialize has to run first, since it connects
 * both buttons and the backend event. From the click until OnGoogleAccountLink the event system is
 * off, and that handler is the one place here that turns it back on.
 */
#include "wallet/accounts/google_sign_in_canvas.h"

#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "platform/platform_manager.h"

namespace wallet {

using backend::BackendManager;
using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using platform::PlatformManager;

void GoogleSignInCanvas::Initialize() {
  signInButton->OnClick.Listen(this, &GoogleSignInCanvas::OnLinkGoogleButtonClicked);
  closeButton->OnClick.Listen(this, &GoogleSignInCanvas::DeactivateCanvas);
  BackendManager::OnGoogleAccountLink.Listen(this, &GoogleSignInCanvas::OnGoogleAccountLink);
}

void GoogleSignInCanvas::ActivateCanvas() {
  // Without this, a second call would restart the pop-in and send the open event again.
  if (IsActive()) return;
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletGoogleSignUpOpenEventName);
  SignInLoadingActivation(false);
  SetActive(true);
  PopIn();
}

engine::Routine GoogleSignInCanvas::PopIn() {
  // Closing stays off until both tweens have run, 0.4 and then 0.2 seconds.
  closeButton->SetInteractable(false);
  closeButton->setScale(0);
  containerRect->setScale(0);
  co_await engine::tween::Scale(containerRect, 1, 0.4f).Ease(QEasingCurve::OutBack);
  co_await engine::tween::Scale(closeButton, 1, 0.2f).Ease(QEasingCurve::OutBack);
  closeButton->SetInteractable(true);
}

void GoogleSignInCanvas::OnLinkGoogleButtonClicked() {
  PlatformManager::SetEventSystem(false);
  signInLoading = true;
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformWalletGoogleSignUpButtonEventName);
  BackendManager::SignInWithGoogle();
}

// A failed link closes the popup too; the result changes nothing but the log line.
void GoogleSignInCanvas::OnGoogleAccountLink(bool result) {
  engine::log::Info(result ? "Successfully linked." : "Try again google sign in.");
  PlatformManager::SetEventSystem(true);
  signInLoading = false;
  DeactivateCanvas();
}

}  // namespace wallet
