/*
 * Declares the lookups over the cached campaigns, by category, name, id or payment method. Those
 * that return a task may wait for a fetch, while the plain ones answer at once from the cache, so
 * a "no" from them can also mean that nothing has been fetched yet.
 */
#pragma once

#include "backend/api/models/campaigns.h"
#include "backend/providers/cache.h"

namespace backend {

// The partners' active campaigns, in the backend's order. They are kept for the run, whoever signs in.
class CampaignsProvider {
 public:
  using Result = engine::Callback<const Rows<Campaign>&>;

  static constexpr char BinanceCampaignName[] = "Binance";
  static constexpr char ZiveDuvodCampaignName[] = "ZiveDuvod";
  // Names are compared exactly, so this one, with its space, and the one above never match the
  // same campaign.
  static constexpr char ZiveDuvodEarnAsAgeCampaignName[] = "Zive Duvod";
  static constexpr int NO_CAMPAIGN = -1;

  static engine::Task<> Initialize() { return FetchCampaigns(); }
  static engine::Task<> FetchCampaigns();

  // These fetch when nothing is cached.
  static engine::Task<Rows<Campaign>> GetCampaigns(Result onResult = {});
  static engine::Task<Rows<Campaign>> ReturnCategoryCampaigns(CampaignCategory category, Result onResult = {});
  static engine::Task<Rows<Campaign>> ReturnTopCampaigns(Result onResult = {});
  static engine::Task<std::optional<Campaign>> ReturnCampaign(QString name);
  static engine::Task<int> ReturnCampaignId(QString name);
  // Only the name is used: the id comes from the cached list, and is NO_CAMPAIGN when the name is
  // not in it.
  static engine::Task<int> ReturnCampaignId(const Campaign& campaign) {
    return ReturnCampaignId(campaign.CampaignName);
  }
  static engine::Task<std::optional<QString>> ReturnCampaignName(int campaignId);

  // These never fetch.
  static bool IsCampaignAvailable(const QString& name);
  static bool IsBinanceCampaignAvailable() { return IsCampaignAvailable(BinanceCampaignName); }
  static std::optional<Campaign> ReturnTargetPaymentCampaign(int paymentMethodId);
};

}  // namespace backend
