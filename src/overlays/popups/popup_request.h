#pragma once

#include <QString>
#include <memory>

#include "engine/core/callback.h"
#include "foundation/enums.h"

namespace overlays {

using foundation::PopupType;

// A lower value is shown first.
enum class PopupPriority { Highest = 1, High, Normal, Low, Lowest };

// The base of what only one kind of popup needs to be told.
struct ICustomPopupParameters {
  virtual ~ICustomPopupParameters() = default;
};

struct PopupRequest {
  PopupType popupType = PopupType::Info;
  PopupPriority popupPriority = PopupPriority::Normal;
  // Off, it waits for the games or the tournaments page.
  bool showInstant = true;
  QString message{};  // already in the user's language
  engine::Callback<> onOkeyPressed{};
  engine::Callback<> onClosed{};
  std::shared_ptr<const ICustomPopupParameters> customPopupParameters{};

  // Null when it carries none of that type.
  template <class T>
  const T* Parameters() const {
    return dynamic_cast<const T*>(customPopupParameters.get());
  }
};

}  // namespace overlays
