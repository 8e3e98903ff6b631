#pragma once
// The rows of a list box as code page 932 byte strings. Rows are converted to
// Qt strings only when the view asks for them, so filling, reading and
// rebuilding 40,000 rows costs no more than the strings themselves.

#include <QAbstractListModel>
#include <vector>

#include "ui/text/sjis.hpp"

namespace morvane::ui {

class RowListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<text::Sjis>& rows() const { return rows_; }
  void clear();
  void add(text::Sjis row);
  void replaceAll(std::vector<text::Sjis> rows);
  void setRow(int index, text::Sjis row);
  void removeRow(int index);

 private:
  std::vector<text::Sjis> rows_;
};

}  // namespace morvane::ui
