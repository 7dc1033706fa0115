#include "backend/api/exception_handler.h"

#include "backend/api/api_settings.h"
#include "backend/popup_notice.h"
#include "engine/text/terms.h"
#include "engine/time/routine.h"

namespace backend {

namespace {

constexpr int TOKEN_EXPIRED = 401;
constexpr int MAINTENANCE = 503;

void ShowPopupFor(int statusCode) {
  if (statusCode == MAINTENANCE) return ExceptionHandler::ShowMaintenancePopup();

  const auto row = ApiSettings::ExceptionsData().ReturnExceptionData(statusCode);
  if (!row || !row->IsPopupRequired) return;
  const QString term = ExceptionHandler::EXCEPTION_PREFIX + QString::number(row->StatusCode);
  OnPopupRequested.Raise(
      {.popupType = row->PopupType, .isHighPriority = true, .message = engine::terms::Text(term), .onConfirmed = {}});
}

}  // namespace

void ExceptionHandler::OnExceptionRaised(int statusCode) {
  if (statusCode != TOKEN_EXPIRED) engine::Post({engine::App(), [statusCode] { ShowPopupFor(statusCode); }});
}

void ExceptionHandler::OnExceptionRaised(const std::optional<ErrorCommon>& error) {
  OnExceptionRaised(error ? error->StatusCode : 0);
}

void ExceptionHandler::ShowMaintenancePopup() {
  OnPopupRequested.Raise({.popupType = foundation::PopupType::Maintenance,
                          .message = engine::terms::Text(MAINTENANCE_LOCALIZATION_KEY),
                          .onConfirmed = {}});
}

}  // namespace backend
