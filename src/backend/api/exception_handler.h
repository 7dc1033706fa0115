#pragma once

#include <optional>

#include "backend/api/models/common.h"

namespace backend {

// Decides which popup a failed request gets, by the code in its answer's body, and asks for it through
// OnPopupRequested in the next frame.
class ExceptionHandler {
 public:
  static constexpr char EXCEPTION_PREFIX[] = "ExceptionMessages/ZINTO_API_EXCEPTION_";
  static constexpr char MAINTENANCE_LOCALIZATION_KEY[] = "ExceptionMessages/ZINTO_API_MAINTENANCE";

  // Code 0 stands for every failure without an error record. The shown code is that of a failure which the same
  // operation has shown already: a popup like its own is not shown twice.
  static void OnExceptionRaised(int statusCode = 0, std::optional<int> shownCode = {});
  static void OnExceptionRaised(const std::optional<ErrorCommon>& error, std::optional<int> shownCode = {});
  static void ShowMaintenancePopup();
};

}  // namespace backend
