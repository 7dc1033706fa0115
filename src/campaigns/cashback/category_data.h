/*
 * Describes how a campaign category is presented and loads these descriptions from a JSON asset;
 * the canvas looks one up by campaignCategory when its card is clicked.
 */
#pragma once

#include "backend/api/models/campaigns.h"
#include "engine/io/json.h"

namespace campaigns {

struct CategoryData {
  backend::CampaignCategory campaignCategory{};
  QString icon;
  QString topHeaderIcon;
  QString localizationNameKey;
  QString categoryPageInfoHeaderKey;
  QString categoryPageInfoKey;

  // The strings are the keys in the JSON, so renaming one means changing the asset too.
  void Describe(auto& field) {
    field("campaignCategory", campaignCategory)("icon", icon)("topHeaderIcon", topHeaderIcon);
    field("localizationNameKey", localizationNameKey)("categoryPageInfoHeaderKey", categoryPageInfoHeaderKey);
    field("categoryPageInfoKey", categoryPageInfoKey);
  }
};

inline std::vector<CategoryData> CategoryDataArray() {
  return engine::LoadAsset<std::vector<CategoryData>>("Campaigns/data/categories.json");
}

}  // namespace campaigns
