#pragma once

#include <QAbstractItemDelegate>
#include <functional>

// Hands the drawing of a combo box's dropped-down entries (TComboView's) to the combo box's draw
// request, every row as high as the combo box says.
class ComboEntryDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    // Draws entry `row` into `rect` on `painter`, highlighted when `selected`.
    using Draw = std::function<void(QPainter* painter, int row, QRect rect, bool selected)>;
    // The height of every row in pixels.
    using Height = std::function<int()>;

    ComboEntryDelegate(QObject* parent, Draw draw, Height height);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Draw draw_;
    Height height_;
};
