#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

class QAbstractItemView;

#include <functional>

// What a pane asks of the file list that owns it (TFileView).
struct FileViewPaneHost {
    enum class PaneMoveResult { NotMine, Held, Dragged };

    // A press or release, after the pane's own handling.
    std::function<void(QAbstractItemView* pane, QMouseEvent* event)> mouse;
    // A move over a pane: not part of a pending drag, held back while one is pending, or the move
    // that started the drag (which has ended when this returns).
    std::function<PaneMoveResult(QMouseEvent* event)> move;
    std::function<void()> doubleClick;
    // A key press before the pane's own handling; true when the host took it.
    std::function<bool(QKeyEvent* event)> key;
};

// One of the views a TFileView shows its entries in (a QListView for the icon, small-icon and
// list styles, a QTreeView for the report style). It hands every press, release and double click
// to the file list after its own handling, so that the selection already reflects the press, and
// every move and key press to the file list first: a move that belongs to a pending drag of the
// file list's own does not reach the view (no rubber band, no drag selection).
template <class View> class FileViewPane final : public View {
public:
    // `parent` is the file list's widget, `host` the file list.
    FileViewPane(QWidget* parent, FileViewPaneHost host);

    // The style option the view draws its entries with.
    QStyleOptionViewItem ItemOption() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FileViewPaneHost owner_;
};
