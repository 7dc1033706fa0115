#pragma once

#include "backend/api/models/payments.h"
#include "backend/api/models/wallet.h"
#include "engine/scene/component.h"
#include "engine/scene/list_model.h"

namespace wallet {

// The icon and the label of each kind of money entry.
struct SoftDollarHistoryData {
  QString DailyRewardIcon, GameIcon, JackpotIcon, TournamentIcon, DefaultIcon;
  QString DailyRewardKey, ConditionalRewardKey, JackpotKey, TournamentKey, CampaignKey, TradeKey;

  QString ReturnProperIcon(backend::TransactionType type) const;
  QString ReturnProperTypeKey(backend::TransactionType type) const;

  void Describe(auto& field) {
    field("DailyRewardIcon", DailyRewardIcon)("GameIcon", GameIcon)("JackpotIcon", JackpotIcon);
    field("TournamentIcon", TournamentIcon)("DefaultIcon", DefaultIcon);
    field("DailyRewardKey", DailyRewardKey)("ConditionalRewardKey", ConditionalRewardKey)("JackpotKey", JackpotKey);
    field("TournamentKey", TournamentKey)("CampaignKey", CampaignKey)("TradeKey", TradeKey);
  }
};

struct EarningHistoryRow {
  Q_GADGET
  FIELD(QString, icon)
  FIELD(QString, typeTerm)
  FIELD(QString, amount)
  FIELD(QString, time)
};

struct PaymentHistoryRow {
  Q_GADGET
  // "Pending", "Completed", "Failed", or empty for any other.
  FIELD(QString, status)
  FIELD(QString, softDollarAmount)
  FIELD(QString, coinAmount)
  FIELD(QString, date)
};

// A list that loads itself, and loads more when it is pulled up past its end.
class HistoryList : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("It is the base of the two lists.")
  // It stays on after a failure, until a later fetch succeeds.
  SHOWN(bool, isLoading)

 public:
  // Shows the list from its first row.
  engine::Task<> Fetch();
  Q_INVOKABLE void notePulledUp() { Load(true); }

 protected:
  virtual engine::Task<bool> Load(bool isPulledUp) = 0;
};

class EarningHistoryList : public wallet::HistoryList {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, rows, &rows_)

 protected:
  engine::Task<bool> Load(bool isPulledUp) override;

 private:
  engine::ListModel<EarningHistoryRow> rows_;
};

// The payouts by the open method.
class PaymentHistoryList : public wallet::HistoryList {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, rows, &rows_)

 protected:
  engine::Task<bool> Load(bool isPulledUp) override;

 private:
  engine::ListModel<PaymentHistoryRow> rows_;
  int methodId_ = 0;
};

}  // namespace wallet
