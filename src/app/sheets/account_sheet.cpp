#include "app/sheets/account_sheet.h"

#include "sdk/local/stand_ins.h"

namespace app {
namespace {

auto& Picker() { return sdk::local::StandIns::Current().googleSignIn.prompt; }

}  // namespace

void AccountSheet::choose(int index) {
  const auto* offered = Picker().Pending();
  if (offered && index >= 0 && index < std::ssize(*offered)) Picker().Answer({(*offered)[index]});
}

void AccountSheet::OnCreated() {
  if (const auto* offered = Picker().Pending()) {
    // Rows keep the order of the offer, so a row's index is also the account's index in choose.
    for (const auto& account : *offered) accounts_.Append({{account.name, account.email}});
  }
  closeButton->OnClick.Listen(this, [] { Picker().Answer({}); });
}

}  // namespace app
