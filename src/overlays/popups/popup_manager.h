#pragma once

#include "overlays/popups/popup_request.h"

namespace overlays {

class IPopup;

// Makes each kind of popup at its first use, and keeps it. It knows the message boxes; the app adds the rest.
class PopupFactory {
 public:
  // The template's root is an IPopup: Register(PopupType::IapOffer, "Wallet/IapOfferPopupView").
  static void Register(PopupType type, const QString& templateName);
  // Null, and logged, for a kind without a working template.
  static IPopup* CreatePopup(PopupType type);
};

// Shows one popup at a time: the most urgent first, and in order of arrival within a priority.
//
//   PopupManager::ShowPopup({.message = engine::terms::Text("GameNotAvailableToOpen")});
class PopupManager {
 public:
  static void ShowPopup(PopupRequest request);
  static bool IsShowingPopup();

  // The app passes on every change of the hub's page.
  static void OnPlatformStateChanged(foundation::PlatformState state);
};

}  // namespace overlays
