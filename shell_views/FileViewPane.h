#pragma once

#include <QMouseEvent>
#include <QStyleOptionViewItem>

class TFileView;

// One of the views a TFileView shows its entries in (a QListView for the icon, small-icon and
// list styles, a QTreeView for the report style). It hands every press, release and double click
// to the file list after its own handling, so that the selection already reflects the press, and
// every move to the file list first: a move that belongs to a pending drag of the file list's own
// does not reach the view (no rubber band, no drag selection).
template <class View> class FileViewPane final : public View {
public:
    explicit FileViewPane(TFileView* owner);

    // The style option the view draws its entries with.
    QStyleOptionViewItem ItemOption() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TFileView* owner_;
};
