#pragma once

#include <QString>

#include "engine/core/event.h"
#include "foundation/enums.h"

namespace backend {

// Something that the player must be told. It is to be shown at once, also over the loading screen.
struct PopupNotice {
  foundation::PopupType popupType = foundation::PopupType::Info;
  bool isHighPriority = false;
  QString message;  // already in the player's language
  engine::Callback<> onConfirmed;
  engine::Callback<> onClosed;  // confirmed or not
};

// The popup queue lies on a higher floor, and listens here.
inline engine::Event<const PopupNotice&> OnPopupRequested;

}  // namespace backend
