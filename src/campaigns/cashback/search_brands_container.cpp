/*
 * Searches campaigns by name as the user types. Selecting the field fetches the campaigns, each
 * change of the text filters that stored list into the results shelf, and ending the edit reports
 * the text to analytics. OnSearchingChange tells the main page when to enter or leave its search
 * state.
 */
#include "campaigns/cashback/search_brands_container.h"

#include "backend/providers/campaigns_provider.h"
#include "campaigns/cashback/cashback_page_analytics_helper.h"

namespace campaigns {

void SearchBrandsContainer::OnCreated() {
  searchBrandInputField->OnSelect.Listen(this, &SearchBrandsContainer::OnSearchingStarted);
  searchBrandInputField->OnValueChanged.Listen(this, &SearchBrandsContainer::OnSearchingValueChanged);
  searchBrandInputField->OnEndEdit.Listen(this, &SearchBrandsContainer::OnSearchingEnded);
  inputFieldResetButton->OnClick.Listen(this, &SearchBrandsContainer::ResetSearchButtonAction);
}

void SearchBrandsContainer::OnSearchingStarted() {
  backend::CampaignsProvider::GetCampaigns({this, [this](const auto& list) { campaigns_ = list; }});
  RefreshIndicators();
}

void SearchBrandsContainer::OnSearchingValueChanged(const QString& text) {
  // Until the fetch has delivered a list, typing has no effect here.
  if (!campaigns_ || text.size() < SearchCardTextLimit) return;
  OnSearchingChange.Raise(true);
  // Matches any part of the name regardless of case: "bit" finds "Orbit".
  results->Show(*campaigns_, [wanted = text.toLower()](const backend::Campaign& campaign) {
    return campaign.CampaignName.toLower().contains(wanted);
  });
  RefreshIndicators();
}

void SearchBrandsContainer::OnSearchingEnded(const QString& text) {
  if (!text.isEmpty()) CashbackPageAnalyticsHelper::SendMainPageSearchCampaignEvent(text);
  // Search mode outlasts the edit as long as some text remains.
  OnSearchingChange.Raise(!text.isEmpty());
  RefreshIndicators();
}

void SearchBrandsContainer::ResetSearchButtonAction() {
  searchBrandInputField->SetText({});
  results->Clear();
  RefreshIndicators();
  OnSearchingChange.Raise(false);
}

// Reads the shelf's count, so it must follow a change to the results. One or two characters show
// just the reset button; from three, either the results or the no-such-brand notice joins it.
void SearchBrandsContainer::RefreshIndicators() {
  const qsizetype length = searchBrandInputField->Text().size();
  showsResetButton = length > 0;
  showsNoSuchBrand = length > SearchCardTextLimit && *results->count == 0;
  showsResults = length > SearchCardTextLimit && *results->count > 0;
}

}  // namespace campaigns
