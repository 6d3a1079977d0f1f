#include "shell_views/TFileView.h"

#include "shell_views/TFolderView.h"

TFileView::TFileView(QWidget* owner) : QWidget(owner) {}

TFileView::~TFileView() {
    if (FFolderView && FFolderView->FFileView == this)
        FFolderView->FFileView = nullptr;
}

TFolderView* TFileView::FolderView() const {
    return FFolderView;
}

// The list shows nothing until the file list is built.
void TFileView::ShowFolder(LPCITEMIDLIST) {}
