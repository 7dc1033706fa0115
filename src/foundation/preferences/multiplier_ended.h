#pragma once

#include <QString>

namespace foundation {

// What has happened since a multiplier was bought.
struct MultiplierEnded {
  QString productId;
  int gameCount = 0;
  float gameConditionalRewardWon = 0;
  int scratchCardUsed = 0;

  void Describe(auto& field) {
    field("productId", productId)("gameCount", gameCount);
    field("gameConditionalRewardWon", gameConditionalRewardWon)("scratchCardUsed", scratchCardUsed);
  }
};

// What the backend knows of the signed-in user's multiplier.
struct MultiplierStatus {
  bool isSubscriptionActive = false;
  int scratchCardAmount = 0;
  float zintoBalance = 0;
  float moneyBalance = 0;
};

}  // namespace foundation
