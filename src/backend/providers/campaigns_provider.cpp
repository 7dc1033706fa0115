/*
 * Serves the campaigns from one cache per run. The coroutines read through that cache, which
 * fetches when it is empty, and then filter or search the copy they get. The two plain lookups see
 * only what is cached already, so before the first successful fetch they find nothing.
 */
#include "backend/providers/campaigns_provider.h"

#include "backend/api/zinto_client_api.h"

namespace backend {
namespace {

engine::Task<> Fetch(RowCache<Campaign>& cache) {
  // A failed request leaves the value alone, so a refresh that fails keeps the earlier list.
  if (const auto result = co_await ZintoClientApi::GetActiveCampaigns()) cache.value = result->Campaigns;
}

struct Partners {
  // With FetchAgain, a read that finds nothing cached sends its own request even while another is
  // under way.
  RowCache<Campaign> campaigns{&Fetch, Overlap::FetchAgain};
};

RowCache<Campaign>& Campaigns() { return engine::PerRun<Partners>().campaigns; }

// Keeps the rows whose field equals the value: for IsTopBrand and true, those with false are
// erased. The parameters are taken by value because they must outlive the wait for the read.
template <class Field>
engine::Task<Rows<Campaign>> AllWith(Field Campaign::*field, Field value, CampaignsProvider::Result onResult) {
  // This is a copy, so erasing from it leaves the cache whole. The callback is not passed to Read,
  // since it must get the filtered list.
  auto campaigns = co_await Campaigns().Read();
  if (campaigns) std::erase_if(*campaigns, [&](const Campaign& campaign) { return campaign.*field != value; });
  onResult(campaigns);
  co_return campaigns;
}

}  // namespace

engine::Task<> CampaignsProvider::FetchCampaigns() { return Campaigns().Fetch(); }

engine::Task<Rows<Campaign>> CampaignsProvider::GetCampaigns(Result onResult) {
  return Campaigns().Read(std::move(onResult));
}

engine::Task<Rows<Campaign>> CampaignsProvider::ReturnCategoryCampaigns(CampaignCategory category, Result onResult) {
  return AllWith(&Campaign::CampaignCategory, category, std::move(onResult));
}

engine::Task<Rows<Campaign>> CampaignsProvider::ReturnTopCampaigns(Result onResult) {
  return AllWith(&Campaign::IsTopBrand, true, std::move(onResult));
}

engine::Task<std::optional<Campaign>> CampaignsProvider::ReturnCampaign(QString name) {
  co_return FirstWith(co_await GetCampaigns(), &Campaign::CampaignName, name);
}

engine::Task<int> CampaignsProvider::ReturnCampaignId(QString name) {
  const auto campaign = co_await ReturnCampaign(name);
  // An unknown name and a failed fetch give the same NO_CAMPAIGN.
  co_return campaign ? campaign->CampaignId : NO_CAMPAIGN;
}

engine::Task<std::optional<QString>> CampaignsProvider::ReturnCampaignName(int campaignId) {
  const auto campaign = FirstWith(co_await GetCampaigns(), &Campaign::CampaignId, campaignId);
  co_return campaign ? std::optional(campaign->CampaignName) : std::nullopt;
}

bool CampaignsProvider::IsCampaignAvailable(const QString& name) {
  return FirstWith(Campaigns().value, &Campaign::CampaignName, name).has_value();
}

std::optional<Campaign> CampaignsProvider::ReturnTargetPaymentCampaign(int paymentMethodId) {
  return FirstWith(Campaigns().value, &Campaign::PaymentMethodId, paymentMethodId);
}

}  // namespace backend
