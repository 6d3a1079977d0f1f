#pragma once

// The file list's header, holding only what the folder tree needs of it so far. The change that
// builds the file list completes this class (its view, fields and operations); the tree's calls
// below keep their meaning.

#include "platform/shell/ItemIdList.h"

#include <QPointer>
#include <QWidget>

class TFolderView;

class TFileView : public QWidget {
    Q_OBJECT
public:
    explicit TFileView(QWidget* owner = nullptr);
    ~TFileView() override;

    // Shows the folder of `list`, an absolute list that stays the caller's (the file list copies
    // what it keeps). The tree calls it for every new selection.
    virtual void ShowFolder(LPCITEMIDLIST list);

    // The tree that drives this list; set and cleared by the tree's FileView property.
    TFolderView* FolderView() const;

private:
    friend class TFolderView;
    QPointer<TFolderView> FFolderView;
};
