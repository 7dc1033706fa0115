#pragma once

// At most five ads, three minutes apart, within a day of the first. It goes by the device's local time.
namespace wallet::daily_ad_cap {

// Also begins a new cycle when the full one is over.
bool ControlAdWatchable();
void CountAd();

}  // namespace wallet::daily_ad_cap
