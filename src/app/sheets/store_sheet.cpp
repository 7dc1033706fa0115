/*
 * Shows the product of a pending purchase and answers the store prompt with buy, decline or
 * cancel.
 */
#include "app/sheets/store_sheet.h"

#include "sdk/local/stand_ins.h"

namespace app {
namespace {

// The products' ids end in what they bring.
QString KindOf(const QString& productId) {
  // The underscore is part of the match: an id ending in "_noads" gives "noads", while one ending
  // in "_coins" matches none and falls back to "token".
  for (const char* kind : {"skipads", "noads", "multiplier", "pack"}) {
    if (productId.endsWith(QString('_') + kind)) return kind;
  }
  return "token";
}

}  // namespace

void StoreSheet::OnCreated() {
  using sdk::local::StoreAnswer;
  auto& prompt = sdk::local::StandIns::Current().store.prompt;
  if (const sdk::Product* product = prompt.Pending()) {
    productTerm = "Sheet/Product/" + product->id;
    productKind = KindOf(product->id);
    price = product->localizedPriceString;
  }
  buyButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Buy); });
  declineButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Decline); });
  // Closing, by button or back key, is a cancel and not a decline.
  closeButton->OnClick.Listen(this, [&prompt] { prompt.Answer(StoreAnswer::Cancel); });
}

}  // namespace app
