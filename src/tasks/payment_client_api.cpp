/*
 * Answers two questions of the payout pages: what the balance is worth in a coin, and where the
 * user signs up at the exchange. The link is the page address of a campaign's task with the user's
 * id put after it.
 */
#include "tasks/payment_client_api.h"

#include "backend/providers/campaigns_provider.h"
#include "backend/rates/exchange_rates_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "tasks/game_task_manager.h"

namespace tasks {
namespace {

using backend::BackendManager;
using backend::CampaignsProvider;

// The payout pages show a coin amount to nine places.
constexpr int SHOWN_PLACES = 9;

// Kept for the run once it has been found.
struct SignUpPage {
  std::optional<QString> address;
};

engine::Task<std::optional<QString>> FindSignUpPage() {
  const auto campaign = co_await CampaignsProvider::ReturnCampaign(CampaignsProvider::BinanceCampaignName);
  if (!campaign) co_return std::nullopt;
  const std::vector events{LiveEventType::C2ATasks, LiveEventType::Campaigns};
  const auto bound = co_await GameTaskManager::GetTasksWithStatuses(events);
  // Without a user or a task list the loop runs over nothing. A sign-up task that is still hidden
  // is not found either.
  for (const auto& [task, status] : bound.value_or(BoundTasks())) {
    if (task.CampaignId == campaign->CampaignId && task.TaskType == TaskType::SignUpBinance) co_return task.TaskUrl;
  }
  co_return std::nullopt;
}

}  // namespace

float PaymentClientApi::ReturnPaymentCoinAmount(const backend::PaymentMethodResponse& method) {
  return backend::ExchangeRatesProvider::ConvertDollars(BackendManager::UserSoftDollarBalance(), method.CurrencyName,
                                                        SHOWN_PLACES);
}

engine::Task<QString> PaymentClientApi::ReturnBinanceSignUpUri() {
  auto& address = engine::PerRun<SignUpPage>().address;
  // Kept without the id, so it serves the next user too. A search that found nothing is repeated
  // at the next call.
  if (!address) address = co_await FindSignUpPage();
  const backend::User* user = BackendManager::User();
  co_return address.has_value() && user ? *address + user->UserId : QString();
}

}  // namespace tasks
