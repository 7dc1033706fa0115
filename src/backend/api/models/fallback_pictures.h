#pragma once

#include "backend/api/models/campaigns.h"

namespace backend {

// The assets that stand in for pictures that the backend does not name. Their art lies on higher floors, which hand
// it in at start-up; until then there is none.
class FallbackPictures {
 public:
  static void SetWalletIcon(const QString& asset);
  static void SetCategoryHeader(CampaignCategory category, const QString& asset);
};

}  // namespace backend
