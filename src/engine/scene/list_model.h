#pragma once

#include <QtQml/qqml.h>

#include <QAbstractListModel>
#include <vector>

namespace engine {

// What a ListView or Repeater shows. Its delegate reads `required property var row`.
class RowModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using QAbstractListModel::QAbstractListModel;

  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }
};

// A member of its component, shown as SHOWN(engine::RowModel*, rows, &rows_). Row is a Q_GADGET struct of FIELDs,
// or anything else that a QVariant holds.
template <class Row>
class ListModel : public RowModel {
 public:
  const std::vector<Row>& Rows() const { return rows_; }
  int Count() const { return static_cast<int>(rows_.size()); }

  void Reset(std::vector<Row> rows = {}) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  void Insert(int at, const std::vector<Row>& rows) {
    if (rows.empty() || at < 0 || at > Count()) return;
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.begin() + at, rows.begin(), rows.end());
    endInsertRows();
  }

  void Append(const std::vector<Row>& rows) { Insert(Count(), rows); }

  void Set(int at, Row row) {
    if (!Has(at)) return;
    rows_[at] = std::move(row);
    Q_EMIT dataChanged(index(at), index(at));
  }

  void Remove(int at) {
    if (!Has(at)) return;
    beginRemoveRows({}, at, at);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }

  // A delegate on its way out may still ask for its row; an empty one keeps its bindings whole.
  QVariant data(const QModelIndex& at, int) const override {
    return QVariant::fromValue(Has(at.row()) ? rows_[at.row()] : Row{});
  }

 private:
  bool Has(int at) const { return at >= 0 && at < Count(); }

  std::vector<Row> rows_;
};

}  // namespace engine
