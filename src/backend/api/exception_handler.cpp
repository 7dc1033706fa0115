/*
 * Maps the code of a failure to a popup and raises the request for it. OnExceptionRaised posts the
 * work, ShowPopupFor compares the popup with the one already shown, and PopupOf makes the choice
 * from two fixed codes and the exceptions table.
 */
#include "backend/api/exception_handler.h"

#include "backend/api/api_settings.h"
#include "backend/popup_notice.h"
#include "engine/text/terms.h"
#include "engine/time/routine.h"

namespace backend {

namespace {

constexpr int TOKEN_EXPIRED = 401;
constexpr int MAINTENANCE = 503;

struct Popup {
  foundation::PopupType type;
  QString term;
  bool operator==(const Popup&) const = default;
};

// The term is built from the row's code, not from the one passed in. If 404 and 410 have no rows
// of their own, both get row 0 and so equal popups.
std::optional<Popup> PopupOf(int statusCode) {
  // Needed although OnExceptionRaised drops this code too, because the shown code also passes
  // through here.
  if (statusCode == TOKEN_EXPIRED) return std::nullopt;
  if (statusCode == MAINTENANCE) {
    return Popup{foundation::PopupType::Maintenance, ExceptionHandler::MAINTENANCE_LOCALIZATION_KEY};
  }
  const auto row = ApiSettings::ExceptionsData().ReturnExceptionData(statusCode);
  if (!row || !row->IsPopupRequired) return std::nullopt;
  return Popup{row->PopupType, ExceptionHandler::EXCEPTION_PREFIX + QString::number(row->StatusCode)};
}

void ShowPopupFor(int statusCode, std::optional<int> shownCode) {
  const auto popup = PopupOf(statusCode);
  // Compares popups rather than codes, so two codes that share row 0 show one popup. A shown code
  // that had no popup suppresses nothing.
  if (!popup || (shownCode && PopupOf(*shownCode) == popup)) return;
  if (statusCode == MAINTENANCE) return ExceptionHandler::ShowMaintenancePopup();
  OnPopupRequested.Raise({.popupType = popup->type,
                          .isHighPriority = true,
                          .message = engine::terms::Text(popup->term),
                          .onConfirmed = {}});
}

}  // namespace

void ExceptionHandler::OnExceptionRaised(int statusCode, std::optional<int> shownCode) {
  if (statusCode != TOKEN_EXPIRED) {
    // The codes are captured by value, since the call runs after this one has returned.
    engine::Post({engine::App(), [statusCode, shownCode] { ShowPopupFor(statusCode, shownCode); }});
  }
}

void ExceptionHandler::OnExceptionRaised(const std::optional<ErrorCommon>& error, std::optional<int> shownCode) {
  OnExceptionRaised(error ? error->StatusCode : 0, shownCode);
}

void ExceptionHandler::ShowMaintenancePopup() {
  OnPopupRequested.Raise({.popupType = foundation::PopupType::Maintenance,
                          .message = engine::terms::Text(MAINTENANCE_LOCALIZATION_KEY),
                          .onConfirmed = {}});
}

}  // namespace backend
