#pragma once

#include "file_list/FileViewPane.h"
#include "file_list/TFileListModel.h"
#include "file_list/TListItem.h"
#include "platform/com/ComPtr.h"
#include "platform/shell/IShellFolder.h"
#include "shell_ids/IdList.h"
#include "shell_views/FolderFollower.h"
#include "shell_views/ViewLink.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FileCellDelegate;
class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;
class TContextMenuEx;
class FolderWatch;
class TDropSourceEx;
class TFolderView;

// The file list over one shell folder: its subfolders and files, hidden ones included, with the
// shell's icons (the shortcut overlay on links) in four columns "Name", "Size", "Kind" and
// "UpDate", narrowed by extension masks, sorted by a click on a column header (each further
// click reverses), in one of four view styles (large icons, small icons, list, report; the
// columns show in the report style).
//
// Use: create it, set the links (SetFolderView, or the tree's SetFileView; the tree then calls
// ShowFolder for every folder it selects), then call Loaded() — the owning form's "loading
// is done". Until then ShowFolder only records the folder; Loaded fills the list.
//
// The entries (TListItem, each owning its one-item list relative to the folder shown) live in
// one model (Items()) shared by the views. Links to the tree, the context menu and the drag
// source are plain references the list does not own, cleared when the linked object goes.
//
// A folder that cannot be listed: the entries stay and the list goes on naming the folder they
// belong to, so nothing acts on them through the new folder; a linked tree goes back to its
// previous selection once (when that folder cannot be listed either, nothing more happens).
//
// Keeping up: the list reads its folder again (Refresh: selection, current entry and scroll
// position kept) on F5, after each command of its context menu and each drag of its entries, and
// when the system reports a change in the folder (FolderWatch: changes gathered over a short
// interval make one read). The Menu key and Shift+F10 open the context menu of the selected
// entries at the current one.
class TFileView : public QWidget, public FolderFollower {
    Q_OBJECT
public:
    // How the entries are shown: large icons, small icons, a list, or columns with a header.
    enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
    // Drag modes: dmManual keeps the views' own dragging off.
    enum TDragMode { dmManual, dmAutomatic };

    explicit TFileView(QWidget* owner = nullptr);
    ~TFileView() override;

    // The end of loading: fills the list when a folder was recorded.
    void Loaded();

    // Shows the folder of `list`, an absolute list that stays the caller's (the file list copies
    // what it keeps); null changes nothing. The desktop's empty list shows the desktop. The tree
    // calls it for every new selection.
    virtual void ShowFolder(LPCITEMIDLIST list);
    // Reads the folder shown afresh into the entries (nothing when no folder is shown).
    void FillList();
    // FillList keeping what the user sees: the selected entries and the current one that are
    // still there stay selected and current (matched by name), the scroll position stays. A
    // folder that cannot be listed leaves the entries as they are, with the shell's message
    // unless `quiet` (a read the list did on its own, for the watch).
    void Refresh(bool quiet = false);
    // FolderFollower: ShowFolder, and the list's end of its link to a tree.
    void FollowFolder(LPCITEMIDLIST absolute) override { ShowFolder(absolute); }
    ViewLink<FolderFollower, TFolderView>& TreeLink() override { return FFolderLink; }
    // The folder watched for changes now (empty when none is).
    std::string WatchedFolder() const;

    // The folder shown (null before the first ShowFolder); both stay the list's.
    IShellFolder* ShellFolder() const { return FShellFolder.get(); }
    LPCITEMIDLIST FolderIDList() const { return FFolderIDList.get(); }

    // The entries, in list order.
    TFileListModel* Items() const { return FItems; }
    // The first selected entry in list order, or null.
    TListItem* Selected() const;
    // The selected entries in list order.
    std::vector<TListItem*> SelectedItems() const;
    // The view the current style shows (the target of the user's input).
    QAbstractItemView* ActiveView() const;
    // The report view, with its header.
    QTreeView* ReportView() const;

    // Sorts the entries by `compare`, a three-way comparison of two entries.
    void CustomSort(const TFileListModel::Compare& compare);
    // Sorts the entries in `folder`'s order of their lists (CompareIDs), times column 0's
    // direction.
    void SortByName(IShellFolder* folder);
    // A column header click: for columns 0 to 3, reverses that column's direction, then sorts by
    // it (column 0 in the folder's order, the others by their texts); other columns do nothing.
    virtual void ColClick(int column);

    // The reference order of a text column, which ColClick does not call: it sorts by collation
    // keys made once per entry and must give the order this comparison gives (the file list's
    // tests check it against this). The locale order of the two entries' texts in `column`
    // (1 to 3), times that column's direction; 0 for another column.
    static std::int32_t CompareBySubItem(const TListItem& item1, const TListItem& item2,
                                         int column);
    // One direction per column (+1 or -1), shared by every file list of the process: each fill
    // sets all four to +1, each header click negates its column's.
    static std::array<std::int32_t, 4> SortDirection;

    // Whether the upper-case extension `ext` ("" or ".TXT") matches one mask line: "?" matches
    // any one character, a mask matches every extension that is a leading part of it, an empty
    // extension matches every mask, and there is no "*".
    static bool MatchExt(const std::string& ext, const std::string& mask);
    // The extension of `name`: from its last "." to the end, empty when a "/" follows that dot
    // or there is none.
    static std::string ExtractFileExt(const std::string& name);

    // Properties. Setting a tree links the two both ways (ViewLink.h), as the tree's SetFileView
    // does; setting null unlinks.
    TFolderView* FolderView() const;
    void SetFolderView(TFolderView* tree);
    // Opens files (and, without a tree, folders) on a double click; true from the start.
    bool FileExecute() const { return FFileExecute; }
    void SetFileExecute(bool on) { FFileExecute = on; }
    // One extension mask per line. Assigning copies the lines (null does nothing); the entries
    // are not refilled until the next fill.
    const QStringList& Mask() const { return FMask; }
    void SetMask(const QStringList* lines);
    TContextMenuEx* ContextMenu() const;
    void SetContextMenu(TContextMenuEx* menu);
    // Setting a drag source sets DragMode to dmManual too.
    TDropSourceEx* DropSource() const;
    void SetDropSource(TDropSourceEx* source);
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode mode);
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle style);
    // Labels cannot be edited while set.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

signals:
    void OnDblClick();
    // The end of a label edit with the typed text, before the rename.
    void OnEdited(TListItem* item, const QString& text);
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    // Sets the captions, widths and alignments of columns 0 to 3 (adding columns up to four)
    // and fetches the system image lists. Runs when the list is made and again whenever it is
    // given a new parent.
    virtual void CreateWnd();
    void BeginFill();
    void EndFill();

    virtual void DblClick();
    // The end of a label edit of `item` with the typed text.
    virtual void Edit(TListItem* item, const std::string& text);
    // After the views' own handling of a press or release; `pos` in the view's viewport pixels.
    // A left press on a selected entry, with a drag source linked, only makes a drag pending: the
    // drag starts once the pointer has moved the platform's drag distance with the button held
    // (QStyleHints::startDragDistance); a release before that leaves a plain click.
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

    bool event(QEvent* event) override;

private:
    // The packed item list of the selected entries, in reverse list order, with its count.
    IdListPtr PackSelected(int& count) const;
    // Fills from the folder shown; false when it could not be enumerated (entries untouched;
    // the shell's message unless `quiet`).
    bool FillEntries(bool quiet = false);
    // Makes the linked tree select its previous node, once per failure.
    void GoBack();
    // What the panes ask of the list (FileViewPaneHost).
    FileViewPaneHost PaneHost();
    void PaneMouse(QAbstractItemView* pane, QMouseEvent* event);
    FileViewPaneHost::PaneMoveResult PaneMove(QMouseEvent* event);
    void PaneDoubleClick();
    bool PaneKey(QKeyEvent* event);
    // Opens the context menu of the selected entries at `pos` (the list's own pixels), then
    // reads the folder again.
    void PopupMenu(QPoint pos);
    // Watches the folder shown, when it is a file-system folder.
    void UpdateWatch();
    // Drags the selected entries through the drag source (Part of the press in the framework).
    void DragSelected();
    void ApplyViewStyle();
    // The size of every entry's cell in the icon, small-icon and list styles: names shown whole
    // where there is room (list styles: as wide as the widest name, up to a cap; icon style: a few
    // lines of wrapped text). Invalid when there is no entry.
    QSize ListCellSize() const;

    ComPtr<IShellFolder> FShellFolder;
    IdListPtr FFolderIDList;
    TViewStyle FSavedViewStyle = vsIcon;
    bool FFileExecute = true;
    ViewLink<FolderFollower, TFolderView> FFolderLink{this};
    FolderWatch* FWatch;
    QStringList FMask;
    QPointer<TContextMenuEx> FContextMenu;
    QPointer<TDropSourceEx> FDropSource;

    TViewStyle FViewStyle = vsIcon;
    TDragMode FDragMode = dmManual;
    bool FLoading = true;
    bool FGoingBack = false;
    bool FEditing = false;
    // A left press that may become a drag, and where it was (viewport pixels).
    bool FDragPending = false;
    QPoint FDragFrom;
    int FFilling = 0;
    TFileListModel* FItems;
    QItemSelectionModel* FSelection;
    QStackedLayout* FStack;
    FileViewPane<QListView>* FListPane;
    FileCellDelegate* FCells;
    FileViewPane<QTreeView>* FReportPane;
};
