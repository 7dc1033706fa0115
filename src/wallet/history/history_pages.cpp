/*
 * Connects the history pages to their lists: showing a tab or opening the canvas fetches its list
 * from the first row. The canvas and the notification share a static event, so the notification
 * goes out whenever a history canvas is enabled, without either knowing the other.
 */
#include "wallet/history/history_pages.h"

#include "backend/providers/earnings_history_provider.h"

namespace wallet {

void PaymentHistoryContainer::OnEnabled() {
  ListenWhileActive(earningsHistoryBtn->OnClick, this, &PaymentHistoryContainer::OnPressedEarningsHistoryButton);
  ListenWhileActive(transactionHistoryBtn->OnClick, this, &PaymentHistoryContainer::OnPressedTransactionsHistoryButton);
  // Each time the container is enabled it starts on the earnings tab, whichever tab was open
  // before.
  OnPressedEarningsHistoryButton();
}

void PaymentHistoryContainer::OnPressedEarningsHistoryButton() {
  showsEarnings = true;
  earningHistoryListView->Fetch();
}

void PaymentHistoryContainer::OnPressedTransactionsHistoryButton() {
  showsEarnings = false;
  paymentHistoryListView->Fetch();
}

void SoftDollarHistoryCanvas::ActivateCanvas() {
  SetActive(true);
  listView->Fetch();
}

void SoftDollarHistoryCanvas::OnEnabled() {
  ListenWhileActive(closeButton->OnClick, this, &SoftDollarHistoryCanvas::OnCloseButtonClicked);
  ListenWhileActive(uiCloseButton->OnClick, this, &SoftDollarHistoryCanvas::OnCloseButtonClicked);
  ListenWhileActive(openWalletButton->OnClick, this, &SoftDollarHistoryCanvas::OnOpenWalletButtonClicked);
  // This puts out the notification, which lights again at the next OnChangeSoftDollar.
  OnSoftDollarHistorySeen.Raise();
}

void SoftDollarHistoryCanvas::OnOpenWalletButtonClicked() {
  // The canvas is hidden first, so listeners that open the wallet find it already closed.
  DeactivateCanvas();
  OnWalletRequested.Raise();
}

void SoftDollarHistoryNotification::OnCreated() {
  backend::EarningsHistoryProvider::OnChangeSoftDollar.Listen(this, [this] { SetActive(true); });
  SoftDollarHistoryCanvas::OnSoftDollarHistorySeen.Listen(this, [this] { SetActive(false); });
}

}  // namespace wallet
