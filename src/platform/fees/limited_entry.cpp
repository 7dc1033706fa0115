#include "platform/fees/limited_entry.h"

#include "backend/api/zinto_client_api.h"
#include "backend/sign_in/backend_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/platform_manager.h"

namespace platform {

using foundation::ZintoSpentType;

engine::Task<bool> PayLimitedEntry(GameType gameType, QString gameKey, QPointer<Game> game) {
  const auto fee =
      static_cast<float>(GameEntranceTransactionCalculator::ReturnGameEnterTransactionZintoAmount(gameType, gameKey));
  // The day may have changed since the button was drawn.
  if (fee == 0) co_return true;
  if (backend::BackendManager::UserZintoBalance() < fee) {
    PlatformManager::OnZintoInsufficientForGame();
    co_return false;
  }
  // Read before the wait, as the game may be gone by its end; the fee is paid all the same.
  const std::optional<GameName> gameName = game ? std::optional(game->gameName) : std::nullopt;
  if (!co_await backend::ZintoClientApi::UpdateZinto({-fee, foundation::TransactionType::Entrance})) co_return false;

  const auto placement =
      gameType == GameType::Duel ? ZintoSpentType::DuelEntranceLimited : ZintoSpentType::TournamentEntranceLimited;
  foundation::AnalyticsUtility::SendZintoSpentEvent(placement, fee, gameName);
  co_return true;
}

}  // namespace platform
