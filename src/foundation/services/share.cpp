/*
 * Reads the store link from the settings and offers it, with a localised text, through the
 * device's share sheet, then logs the outcome.
 */
#include "foundation/services/share.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/text/terms.h"
#include "sdk/services.h"
#include "sdk/sharing.h"

namespace foundation {

QString StorePageLink() { return engine::Setting<QString>("/services/storePageLink"); }

engine::Task<> Share::ShareGameLink() {
  const QString gameUrl = StorePageLink();
  // The link is read before this wait; the sheet opens only once the current frame is done.
  co_await engine::EndOfFrame();
  const sdk::ShareContent content{"Zinto Game Link", engine::terms::Text("ShareText"), gameUrl};
  const sdk::ShareReport report = co_await sdk::Services::Current().sharing.Share(content);
  engine::log::Info("Share result: " + engine::NameOf(report.result) + ", selected app: " + report.target);
}

}  // namespace foundation
