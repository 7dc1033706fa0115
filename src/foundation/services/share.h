#pragma once

#include <QString>

#include "engine/time/routine.h"

namespace foundation {

// The app's page in the store, for sharing, rating and updating.
QString StorePageLink();

class Share {
 public:
  // Offers the store link through the device's share sheet.
  static engine::Task<> ShareGameLink();
};

}  // namespace foundation
