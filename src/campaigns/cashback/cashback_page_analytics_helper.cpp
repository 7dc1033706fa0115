/*
 * Turns actions on the cashback and campaign task pages into analytics events. Each public method
 * chooses an event name and its parameters and passes them to Send, which adds the money balance
 * and forwards the event. Nothing is remembered between calls, so apart from the balance the
 * callers supply every value.
 */
#include "campaigns/cashback/cashback_page_analytics_helper.h"

#include "foundation/analytics/analytics_manager.h"

namespace campaigns {

namespace {

using Helper = CashbackPageAnalyticsHelper;
using Names = foundation::AnalyticsUtility;

// Takes the parameters by value, so it can extend and then move its own copy. The balance goes in
// front: a page opening with placement "home" is sent as the balance followed by the placement.
void Send(const char* name, foundation::EventParameters parameters) {
  parameters.insert(parameters.begin(), Names::MoneyBalance());
  foundation::AnalyticsManager::SendEvent(name, std::move(parameters));
}

// Flags are sent as text. The capital letter is part of the reported value, so a change of
// spelling would split the data into two sets of values.
QString Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

void Helper::SendCashbackPageOpenEvent(const QString& placement) {
  Send(Names::PlatformCashbackPageOpen, {{"placement", placement}});
}

void Helper::SendCashbackPageBackClickEvent(const QString& placement) {
  Send(Names::PlatformCashbackPageBackClick, {{"placement", placement}});
}

void Helper::SendMainPageViewAllClickEvent(const QString& placement) {
  Send(Names::PlatformCashbackViewAllClick, {{"placement", placement}});
}

// The category travels as its enumerator's name, so renaming an enumerator also changes what is
// reported.
void Helper::SendCategoryCardClickEvent(backend::CampaignCategory category, const QString& placement) {
  Send(Names::PlatformCashbackCategoryCardClick,
       {{"campaign_category", engine::NameOf(category)}, {"placement", placement}});
}

void Helper::SendSpecialBrandCardClickEvent(const QString& campaignName) {
  Send(Names::PlatformCashbackSpecialBrandCardClick, {{"campaign_name", campaignName}});
}

// The like status is the one the caller passes in; it is not looked up in BrandLikeHolder here.
void Helper::SendBrandCardClickEvent(const QString& campaignName, const QString& placement, bool isBrandLiked) {
  Send(Names::PlatformCashbackBrandCardClick,
       {{"campaign_name", campaignName}, {"placement", placement}, {"like_status", Truth(isBrandLiked)}});
}

// isLiked is the state after the click. It selects the event name and is not sent as a parameter.
void Helper::SendBrandLikeUnlikeClickEvent(const QString& campaignName, bool isLiked) {
  Send(isLiked ? Names::PlatformCashbackBrandLikeClick : Names::PlatformCashbackBrandUnlikeClick,
       {{"campaign_name", campaignName}});
}

void Helper::SendMainPageSearchCampaignEvent(const QString& searchResult) {
  Send(Names::PlatformCashbackSearchCampaign, {{"search_result", searchResult}});
}

void Helper::SendCampaignTasksOpenEvent(const QString& campaignName) {
  Send(Names::PlatformCampaignTasksOpen, {{"campaign_name", campaignName}});
}

void Helper::SendCampaignTasksBackClickEvent(const QString& campaignName) {
  Send(Names::PlatformCampaignTasksBackClick, {{"campaign_name", campaignName}});
}

// Index and total are sent as given, without shifting or range checks, so the caller decides where
// counting starts.
void Helper::SendCampaignTasksProduceClickEvent(const QString& campaignName, int taskIndex, int totalTaskCount) {
  Send(Names::PlatformCampaignTasksProduceClick,
       {{"campaign_name", campaignName}, {"task_index", taskIndex}, {"total_task_count", totalTaskCount}});
}

// Successful and failed claims share one event name, and only "issuccess" tells them apart. That
// key has no underscore, unlike the other compound keys here.
void Helper::SendCampaignTasksClaimClickEvent(const QString& campaignName, int taskIndex, int totalTaskCount,
                                              bool isSuccess) {
  Send(Names::PlatformCampaignTasksClaimClick, {{"campaign_name", campaignName},
                                                {"task_index", taskIndex},
                                                {"total_task_count", totalTaskCount},
                                                {"issuccess", Truth(isSuccess)}});
}

}  // namespace campaigns
