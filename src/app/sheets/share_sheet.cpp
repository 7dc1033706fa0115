/*
 * Shows the content to be shared and answers the sharing prompt with the target picked, or with
 * NotShared when closed.
 */
#include "app/sheets/share_sheet.h"

#include "engine/core/device.h"
#include "sdk/local/stand_ins.h"

namespace app {
namespace {

auto& Chooser() { return sdk::local::StandIns::Current().sharing.prompt; }

}  // namespace

void ShareSheet::shareWith(const QString& target) const {
  if (target == "Clipboard") engine::CopyToClipboard(*message + ' ' + *link);
  // Any target counts as shared, and its name goes back with the answer.
  Chooser().Answer({sdk::ShareResult::Shared, target});
}

void ShareSheet::OnCreated() {
  if (const sdk::ShareContent* content = Chooser().Pending()) {
    message = content->text;
    link = content->url;
  }
  closeButton->OnClick.Listen(this, [] { Chooser().Answer({sdk::ShareResult::NotShared, {}}); });
}

}  // namespace app
