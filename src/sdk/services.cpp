#include "sdk/services.h"

#include "sdk/local/stand_ins.h"

namespace sdk {

// The one place that decides who serves each interface.
Services Services::Current() {
  local::StandIns& local = local::StandIns::Current();
  return {local.ads,     local.analytics, local.attribution,  local.core,   local.googleSignIn,
          local.haptics, local.push,      local.remoteConfig, local.review, local.sharing,
          local.social,  local.store,     local.webView};
}

}  // namespace sdk
