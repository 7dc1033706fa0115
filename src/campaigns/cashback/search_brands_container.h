/*
 * Declares the search box of the main page, with its results shelf and the flags that QML uses to
 * show the reset button, the results or the empty notice. Its handlers are private and driven by
 * the field and button events.
 */
#pragma once

#include "campaigns/cashback/cards.h"
#include "ui/controls/text_field.h"

namespace campaigns {

class SearchBrandsContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsResetButton)
  SHOWN(bool, showsNoSuchBrand)
  SHOWN(bool, showsResults)
  AUTHORED(ui::TextField*, searchBrandInputField)
  AUTHORED(ui::Button*, inputFieldResetButton)
  AUTHORED(campaigns::BrandShelf*, results)

 public:
  // Searching starts at this length; what it finds shows from one character more.
  static constexpr int SearchCardTextLimit = 2;

  // May be raised several times with the same value, so listeners must tolerate repeats.
  engine::Event<bool> OnSearchingChange;

 protected:
  void OnCreated() override;

 private:
  void OnSearchingStarted();
  void OnSearchingValueChanged(const QString& text);
  void OnSearchingEnded(const QString& text);
  void ResetSearchButtonAction();
  void RefreshIndicators();

  std::optional<std::vector<backend::Campaign>> campaigns_;
};

}  // namespace campaigns
