/*
 * Answers questions about the fetched records: chance rolls, a game's configuration, unlock counts
 * and promotion images.
 */
#include "foundation/remote_config/remote_config_records.h"

#include <algorithm>

#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

std::optional<WebTexture> PromotionImage(const BinanceCoinPromotionConfig& promotion, const char* suffix,
                                         const std::optional<QString>& url) {
  // Only isActive decides: an active promotion without a URL still gives a texture, with no data.
  // The suffix keeps the two images of one coin under different names.
  if (!promotion.isActive) return std::nullopt;
  return WebTexture{.name = promotion.coinName + suffix, .path = "coin_promotion", .data = url, .version = 1};
}

}  // namespace

bool RollChance(float probability, engine::Random& random) { return random.Float(0, 100) <= probability; }

std::optional<GameDataConfig> GameDataConfigCollection::ReturnGameDataConfig(GameName gameName) const {
  if (!gameDataConfigs) return std::nullopt;
  const auto found =
      std::ranges::find(gameDataConfigs->rbegin(), gameDataConfigs->rend(), gameName, &GameDataConfig::gameName);
  return found == gameDataConfigs->rend() ? std::nullopt : std::optional(*found);
}

int GameUnlockSettingsConfig::ReturnTargetGameUnlockNumber(int index) const {
  // Needed before the clamp, whose upper bound would be -1 for an empty list. With seven entries,
  // index 9 becomes 6 and index -1 becomes 0.
  if (gameUnlockCounts.empty()) return 0;
  return gameUnlockCounts[std::clamp(index, 0, static_cast<int>(gameUnlockCounts.size()) - 1)];
}

int GameUnlockSettingsConfig::ReturnNeededGameUnlockCount(int index) const {
  const int played = PlayerPrefsManager::PlayedTotalGameCount();
  // Taking the larger value first keeps the result from going negative: target 4 with 2 played
  // gives 2, and with 6 played gives 0.
  return std::max(ReturnTargetGameUnlockNumber(index), played) - played;
}

std::optional<WebTexture> BinanceCoinPromotionConfig::CoinsImage() const {
  return PromotionImage(*this, "_coins", coinsIconUrl);
}

std::optional<WebTexture> BinanceCoinPromotionConfig::CoinsVisualImage() const {
  return PromotionImage(*this, "_visual", coinsVisualUrl);
}

}  // namespace foundation
