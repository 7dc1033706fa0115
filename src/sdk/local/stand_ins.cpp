#include "sdk/local/stand_ins.h"

#include "engine/core/per_run.h"

namespace sdk::local {

StandIns& StandIns::Current() { return engine::PerRun<StandIns>(); }

void StandIns::AgreeToEverything() {
  ads.prompt.automatic = AdAnswer::Watched;
  store.prompt.automatic = StoreAnswer::Buy;
  // Needs at least one account in the list.
  googleSignIn.prompt.automatic = AccountChoice{googleSignIn.accounts.at(0)};
  review.prompt.automatic = 5;
  sharing.prompt.automatic = ShareReport{ShareResult::Shared, "Messages"};
  webView.automatic = WebViewAnswer::Finish;
}

}  // namespace sdk::local
