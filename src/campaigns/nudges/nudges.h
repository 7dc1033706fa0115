#pragma once

#include <QString>

#include "engine/core/callback.h"
#include "engine/time/routine.h"

namespace campaigns {

// Every three to five games, reminds a player who has no account at the exchange yet.
class CampaignsReminder {
 public:
  static void Initialize();
  static engine::Task<> CheckReminderPopup();
  // Waits in the queue for a page that welcomes it.
  static void ShowReminderPopup(const QString& campaignName, engine::Callback<> onOkayPressed);
};

// Offers a finished shop purchase for claiming when the cashback tab opens.
class TaskClaimableController {
 public:
  static void Initialize();
  static engine::Task<> CheckTemuTask();
  static engine::Task<> ClaimTask();
};

// Once at launch: hands the lower floors this folder's popups and pictures.
void Install();

}  // namespace campaigns
