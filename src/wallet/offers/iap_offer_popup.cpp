/*
 * Shows one pack in a popup on a copy of its shop card, built from a template looked up by the
 * pack's name. Opening fills the container and hiding destroys the copy, so the popup can be used
 * again for another pack.
 */
#include "wallet/offers/iap_offer_popup.h"

#include <map>

#include "audio/sounds.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"

namespace wallet {
namespace {

// The card's template for each pack that is offered.
struct IapPackagePopupData {
  std::map<QString, QString> shopItems = engine::LoadAsset<decltype(shopItems)>("Wallet/data/offer_cards.json");
};

BaseShopItem* CopyShopItem(ShopType shopType, QQuickItem* parent) {
  const auto& shopItems = engine::PerRun<IapPackagePopupData>().shopItems;
  const auto row = shopItems.find(engine::NameOf(shopType));
  // A pack without a row gives null, on which Open hides the popup before any sound or animation.
  if (row == shopItems.end()) return nullptr;
  return engine::Instantiate<BaseShopItem>(row->second, parent, {{"product", row->first}, {"isOffer", true}});
}

}  // namespace

engine::Routine IapOfferPopup::Open() {
  const auto* parameters = Request().Parameters<IapOfferPopupCustomParams>();
  shopItem = parameters ? CopyShopItem(parameters->ShopType, shopItemContainer) : nullptr;
  if (!*shopItem) co_return Hide();

  (*shopItem)->setSize(shopItemContainer->size());
  ListenWhileActive(buyButton->OnClick, *shopItem, &BaseShopItem::PurchaseButtonAction);
  audio::Sound("Wallet/offer").Play();
  co_await Play(opening);
  // The fade and close buttons listen only once the opening animation is over, while the buy
  // button listens from before it.
  for (ui::Button* button : {fadeButton, closeButton}) ListenWhileActive(button->OnClick, this, &IapOfferPopup::Hide);
}

void IapOfferPopup::OnDisabled() {
  // The next offer may open before the end of the frame.
  if (*shopItem) (*shopItem)->SetActive(false);
  engine::Destroy(*shopItem);
  shopItem = nullptr;
}

}  // namespace wallet
