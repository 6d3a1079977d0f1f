#pragma once

#include <QAbstractItemDelegate>

class TComboView;

// Hands the drawing of a TComboView's dropped-down entries to the combo box's draw request,
// every row ItemHeight pixels high.
class ComboEntryDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit ComboEntryDelegate(TComboView* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TComboView* combo_;
};
