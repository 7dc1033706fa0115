/*
 * Holds the opening sequences of three popups and the sums of the discount calculator. Each Open
 * prepares what is shown, plays the opening and then connects the buttons that leave; the claim
 * popup connects its claiming before the opening as well. In the calculator, the end of an edit
 * parses both fields into age_ and spending_, and the calculate button works from those two
 * numbers.
 */
#include "campaigns/nudges/campaign_popups.h"

#include "audio/sounds.h"
#include "backend/providers/campaigns_provider.h"
#include "engine/core/device.h"
#include "engine/text/number_text.h"
#include "foundation/web_images/web_texture_loader.h"
#include "tasks/game_task_manager.h"

namespace campaigns {

using backend::CampaignsProvider;

namespace {

constexpr int YOUNGEST = 18;
constexpr int OLDEST = 99;
constexpr int MOST_SPENDING = 2000;

}  // namespace

engine::Routine ClaimTaskPopup::Open() {
  isClaimSent = false;
  // Every way out claims, so that the reward is never missed.
  for (ui::Button* button : {claimButton, fadeButton, closeButton}) {
    ListenWhileActive(button->OnClick, this, [this] {
      isClaimSent = true;
      Confirm();
    });
  }
  audio::Sound("Campaigns/claimable").Play();
  co_await Play(opening);
  // From here on the fade and close buttons also hide the popup. The claim button gets no Hide, so
  // a press on it leaves the popup open.
  for (ui::Button* button : {fadeButton, closeButton}) ListenWhileActive(button->OnClick, this, &ClaimTaskPopup::Hide);
}

engine::Routine ReminderPopup::Open() {
  const auto* parameters = Request().Parameters<ReminderPopupCustomParams>();
  // Shown without its parameters, or for another campaign, the popup closes before anything is
  // played.
  if (!parameters || parameters->campaignName != CampaignsProvider::BinanceCampaignName) co_return Hide();
  co_await Play(opening);
  ListenWhileActive(closeButton->OnClick, this, &ReminderPopup::Hide);
  ListenWhileActive(goButton->OnClick, this, [this] { Confirm(); });
}

int ZiveDuvodEarnAsAgePopup::ReturnDiscountAmount(int age, int spending) {
  if (spending <= 0 || age < YOUNGEST) return 0;
  // Spending counts up to MOST_SPENDING, and the cast cuts off the fraction. Age 25 with 3000
  // gives 0.25 * 2000 = 500; with 999 it gives 249.75, so 249.
  return static_cast<int>(static_cast<float>(age) / 100 * static_cast<float>(std::min(spending, MOST_SPENDING)));
}

engine::Routine ZiveDuvodEarnAsAgePopup::Open() {
  ageInputField->SetText({});
  spendingInputField->SetText({});
  // Needs the fields emptied first: it then reads 0 for both numbers and locks the calculate
  // button, whatever was typed last time.
  CheckCalculateButton();
  discount = 0;
  // Not awaited, so the opening does not wait for the campaign or its picture.
  SetCampaignIcon();
  co_await Play(opening);

  ListenWhileActive(closeButton->OnClick, this, &ZiveDuvodEarnAsAgePopup::Hide);
  ListenWhileActive(calculateButton->OnClick, this, &ZiveDuvodEarnAsAgePopup::CalculateButtonAction);
  ListenWhileActive(goButton->OnClick, this, &ZiveDuvodEarnAsAgePopup::GoButtonAction);
  for (ui::TextField* field : {ageInputField, spendingInputField})
    ListenWhileActive(field->OnEndEdit, this, &ZiveDuvodEarnAsAgePopup::CheckCalculateButton);
}

void ZiveDuvodEarnAsAgePopup::CheckCalculateButton() {
  // Text that is not a number counts as 0, which fails the range check below just as an empty
  // field does.
  age_ = engine::ParseInt(ageInputField->Text()).value_or(0);
  spending_ = engine::ParseInt(spendingInputField->Text()).value_or(0);
  canCalculate = age_ >= YOUNGEST && age_ <= OLDEST && spending_ >= 1;
}

void ZiveDuvodEarnAsAgePopup::CalculateButtonAction() {
  if (const int amount = ReturnDiscountAmount(age_, spending_); amount > 0) discount = amount;
}

engine::Task<> ZiveDuvodEarnAsAgePopup::GoButtonAction() {
  const auto task = co_await tasks::GameTaskManager::GetGameTask(tasks::TaskType::ZiveDuvodEarnAsAge);
  if (task && !task->TaskUrl.isEmpty()) engine::OpenLink(task->TaskUrl);
}

engine::Task<> ZiveDuvodEarnAsAgePopup::SetCampaignIcon() {
  const auto campaign = co_await CampaignsProvider::ReturnCampaign(CampaignsProvider::ZiveDuvodEarnAsAgeCampaignName);
  campaignIcon->setVisible(campaign.has_value());
  if (campaign) foundation::WebTextureLoader::SetAsync(campaignIcon, campaign->TitleImage());
}

}  // namespace campaigns
