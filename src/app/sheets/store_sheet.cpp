#include "app/sheets/store_sheet.h"

#include "sdk/local/stand_ins.h"

namespace app {

void StoreSheet::OnCreated() {
  using sdk::local::StoreAnswer;
  auto& prompt = sdk::local::StandIns::Current().store.prompt;
  if (const sdk::Product* product = prompt.Pending()) {
    productTerm = "Sheet/Product/" + product->id;
    price = product->localizedPriceString;
  }
  buyButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Buy); });
  declineButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Decline); });
  closeButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Cancel); });
}

}  // namespace app
