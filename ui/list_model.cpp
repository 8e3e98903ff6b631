/*
 * Each change is announced to attached views through Qt's model signals. clear and replaceAll
 * reset the whole model. add announces one row inserted at the end. setRow signals a display
 * change for one row, and removeRow announces one removed row. setRow and removeRow ignore an
 * index outside 0 to size()-1.
 */
#include "ui/list_model.hpp"

#include "ui/qt_text.hpp"

namespace morvane::ui {

// A flat list has no children, so any valid parent gets 0 rows; the invisible root gets every row.
int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  // Only the display role is served; any other role, an invalid index or a row past the end gives
  // an empty QVariant.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  return toQt(rows_[static_cast<std::size_t>(index.row())]);
}

void RowListModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void RowListModel::add(text::Sjis row) {
  const int at = static_cast<int>(rows_.size());
  // The new row is announced at index size() before it is pushed: with 3 rows the view is told of
  // row 3, which exists once endInsertRows runs.
  beginInsertRows(QModelIndex(), at, at);
  rows_.push_back(std::move(row));
  endInsertRows();
}

void RowListModel::replaceAll(std::vector<text::Sjis> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void RowListModel::setRow(int index, text::Sjis row) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  rows_[static_cast<std::size_t>(index)] = std::move(row);
  const QModelIndex changed = createIndex(index, 0);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void RowListModel::removeRow(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  beginRemoveRows(QModelIndex(), index, index);
  rows_.erase(rows_.begin() + index);
  endRemoveRows();
}

}  // namespace morvane::ui
