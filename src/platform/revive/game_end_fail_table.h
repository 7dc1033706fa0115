#pragma once

#include <QString>

#include "ads/ad_types.h"
#include "foundation/enums.h"

namespace platform {

// How the revive offer presents one way of losing.
struct GameEndFailRewardedStruct {
  foundation::GameEndFailType gameEndFailType{};
  ads::RewardedType rewardedType{};
  QString infoTextKey;
  QString eventReasonParameter;
  foundation::GameEndStatus gameEndStatus{};

  void Describe(auto& field) {
    field("gameEndFailType", gameEndFailType)("rewardedType", rewardedType)("infoTextKey", infoTextKey);
    field("eventReasonParameter", eventReasonParameter)("gameEndStatus", gameEndStatus);
  }
};

// The table's first row for a type that has none.
GameEndFailRewardedStruct FindFailRow(foundation::GameEndFailType gameEndFailType);

}  // namespace platform
