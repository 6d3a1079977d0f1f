/*
 * Routes the mouse and key events of a Qt item view through the callbacks of its host, which
 * decides whether the view sees a move or key at all. The callbacks are called without a test for
 * being set, so the host must fill in all four.
 */
#include "file_list/FileViewPane.h"

#include <QListView>
#include <QTreeView>

template <class View>
FileViewPane<View>::FileViewPane(QWidget* parent, FileViewPaneHost host)
    : View(parent), owner_(std::move(host)) {}

template <class View> QStyleOptionViewItem FileViewPane<View>::ItemOption() const {
    QStyleOptionViewItem option;
    // Qt keeps this call protected in its views, so code outside reaches the option through the
    // pane.
    this->initViewItemOption(&option);
    return option;
}

template <class View> void FileViewPane<View>::mousePressEvent(QMouseEvent* event) {
    View::mousePressEvent(event);
    owner_.mouse(this, event);
}

template <class View> void FileViewPane<View>::mouseReleaseEvent(QMouseEvent* event) {
    View::mouseReleaseEvent(event);
    owner_.mouse(this, event);
}

template <class View> void FileViewPane<View>::mouseMoveEvent(QMouseEvent* event) {
    switch (owner_.move(event)) {
    case FileViewPaneHost::PaneMoveResult::NotMine:
        View::mouseMoveEvent(event);
        break;
    case FileViewPaneHost::PaneMoveResult::Held:
        break;
    case FileViewPaneHost::PaneMoveResult::Dragged:
        // The drag's loop took the release; the view must not go on as if the button held.
        this->setState(QAbstractItemView::NoState);
        break;
    }
}

template <class View> void FileViewPane<View>::mouseDoubleClickEvent(QMouseEvent* event) {
    View::mouseDoubleClickEvent(event);
    owner_.doubleClick();
}

template <class View> void FileViewPane<View>::keyPressEvent(QKeyEvent* event) {
    if (owner_.key(event))
        event->accept();
    else
        View::keyPressEvent(event);
}

// The method bodies are visible only in this source, so each view type used needs its
// instantiation here to link.
template class FileViewPane<QListView>;
template class FileViewPane<QTreeView>;
