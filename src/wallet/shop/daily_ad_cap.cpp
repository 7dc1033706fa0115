/*
 * Decides from three stored preferences whether another ad may be watched: a count, the earliest
 * time for the next ad and the end of the cycle. CountAd() writes them, and ControlAdWatchable()
 * reads them and clears a full count once its cycle has ended.
 */
#include "wallet/shop/daily_ad_cap.h"

#include "engine/text/date_text.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace wallet::daily_ad_cap {
namespace {

using Prefs = foundation::PlayerPrefsManager;

constexpr int ADS_IN_A_CYCLE = 5;
constexpr int SECONDS_BETWEEN_ADS = 3 * 60;
constexpr char COUNT_KEY[] = "OpenedAdCount";
constexpr char CYCLE_END_KEY[] = "TomorrowDailyAd";
constexpr char NEXT_AD_KEY[] = "NextDailyAdTime";

// The texts name no zone, so now is read the same way. One that is missing or damaged holds nothing back.
bool HasCome(const char* key) {
  const auto time = engine::ParseDate(Prefs::GetStringPlayerData(key));
  return !time || *engine::ParseDate(engine::GeneralText(engine::clock::LocalNow())) >= *time;
}

}  // namespace

bool ControlAdWatchable() {
  // Below five only the gap between ads matters; the cycle end is looked at once the count is
  // full.
  if (Prefs::GetIntPlayerData(COUNT_KEY) < ADS_IN_A_CYCLE) return HasCome(NEXT_AD_KEY);
  if (!HasCome(CYCLE_END_KEY)) return false;
  Prefs::SetIntPlayerData(COUNT_KEY, 0);
  return true;
}

void CountAd() {
  const int count = Prefs::GetIntPlayerData(COUNT_KEY) + 1;
  const QDateTime now = engine::clock::LocalNow();
  Prefs::SetIntPlayerData(COUNT_KEY, count);
  // The fifth ad sets no gap, since the cycle end holds back the one after it.
  if (count < ADS_IN_A_CYCLE)
    Prefs::SetStringPlayerData(NEXT_AD_KEY, engine::GeneralText(now.addSecs(SECONDS_BETWEEN_ADS)));
  // Only the first ad sets the end: if it was at 10:00, a full count clears from 10:00 the next
  // day, however late the fifth was.
  if (count == 1) Prefs::SetStringPlayerData(CYCLE_END_KEY, engine::GeneralText(now.addDays(1)));
}

}  // namespace wallet::daily_ad_cap
