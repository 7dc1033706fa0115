#pragma once

#include "ui/controls/button.h"
#include "wallet/history/history_lists.h"

namespace wallet {

// The two tabs of a transfer page: what was earned, and what was paid out.
class PaymentHistoryContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsEarnings, true)
  AUTHORED(wallet::EarningHistoryList*, earningHistoryListView)
  AUTHORED(wallet::PaymentHistoryList*, paymentHistoryListView)
  AUTHORED(ui::Button*, earningsHistoryBtn)
  AUTHORED(ui::Button*, transactionHistoryBtn)

 protected:
  void OnEnabled() override;

 private:
  void OnPressedEarningsHistoryButton();
  void OnPressedTransactionsHistoryButton();
};

// The page behind the top bar's money balance.
class SoftDollarHistoryCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wallet::EarningHistoryList*, listView)
  AUTHORED(ui::Button*, closeButton)
  AUTHORED(ui::Button*, uiCloseButton)
  AUTHORED(ui::Button*, openWalletButton)

 public:
  static inline engine::Event<> OnSoftDollarHistorySeen;
  engine::Event<> OnWalletRequested;

  void ActivateCanvas();
  void DeactivateCanvas() { SetActive(false); }

 protected:
  void OnEnabled() override;

 private:
  void OnCloseButtonClicked() { DeactivateCanvas(); }
  void OnOpenWalletButtonClicked();
};

// Lit from a change of the money balance until its history is seen.
class SoftDollarHistoryNotification : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreated() override;
};

}  // namespace wallet
