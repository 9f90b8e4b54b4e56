// Draws each line of a list whole: a line too wide for the list wraps, even
// inside a long number, and its continuation starts at the value column, so
//   "Exact Value ------------ 0.0000000000000000000000000000000000000000000014012984"
//   "                         64324817070923729583289916131280261941876515771757..."
// The item's text stays the one line, for copying and for screen readers.
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace vantrel::ui {

class Hanging_Line_Delegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    // Continuation rows start `indent_characters` characters in.
    Hanging_Line_Delegate(QAbstractItemView* view, int indent_characters);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    QAbstractItemView* view_;
    int indent_characters_;
};

}  // namespace vantrel::ui
