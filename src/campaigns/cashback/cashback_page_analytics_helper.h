/*
 * Declares stateless static senders for user actions on the cashback pages and the campaign task
 * page. The class keeps no fields, so callers pass in whatever an event needs: placement, campaign
 * name, like state or task position. The pages and their canvas supply the placement of the page
 * on show, the search container the text typed, and the task elements the campaign and the task's
 * order.
 */
#pragma once

#include "backend/api/models/campaigns.h"

namespace campaigns {

class CashbackPageAnalyticsHelper {
 public:
  static void SendCashbackPageOpenEvent(const QString& placement);
  static void SendCashbackPageBackClickEvent(const QString& placement);
  static void SendMainPageViewAllClickEvent(const QString& placement);
  static void SendCategoryCardClickEvent(backend::CampaignCategory category, const QString& placement);
  static void SendSpecialBrandCardClickEvent(const QString& campaignName);
  static void SendBrandCardClickEvent(const QString& campaignName, const QString& placement, bool isBrandLiked);
  static void SendBrandLikeUnlikeClickEvent(const QString& campaignName, bool isLiked);
  static void SendMainPageSearchCampaignEvent(const QString& searchResult);
  static void SendCampaignTasksOpenEvent(const QString& campaignName);
  static void SendCampaignTasksBackClickEvent(const QString& campaignName);
  static void SendCampaignTasksProduceClickEvent(const QString& campaignName, int taskIndex, int totalTaskCount);
  static void SendCampaignTasksClaimClickEvent(const QString& campaignName, int taskIndex, int totalTaskCount,
                                               bool isSuccess);
};

}  // namespace campaigns
