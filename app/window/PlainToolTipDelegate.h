#pragma once

#include <QStyledItemDelegate>

namespace extora {

// An item delegate whose tooltips show the model's Qt::ToolTipRole as the very characters it
// holds. QToolTip renders any text Qt::mightBeRichText takes for HTML as rich text, and a tooltip
// that holds a name (a failed line's reason) would then draw the markup of whoever chose the
// name, or load the images it names (a FIFO hangs the window, /dev/zero exhausts its memory).
// Everything else is drawn as QStyledItemDelegate draws it.
class PlainToolTipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // `text` as rich text that shows exactly `text` on one line, whatever it holds.
    static QString richTextOf(const QString& text);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace extora
