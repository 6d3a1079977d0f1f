/*
 * Shows one shell folder as a list of entries that two stacked panes, a list view and a report
 * view, draw from one model and one selection. ShowFolder records the folder and, once Loaded has
 * run, FillEntries reads it into a separate vector, swaps the entries in, sorts them by name and
 * points the watch at the folder. Refresh runs the same fill and then puts selection, current
 * entry and scroll position back. Input reaches the list through the callbacks of PaneHost and
 * ends in a context menu, a drag, a rename or the opening of an entry. Those steps can run foreign
 * code that refills or destroys the list, so they work on copies or held references and check that
 * the list is still there.
 */
#include "file_list/TFileView.h"

#include "drag_source/TDropSourceEx.h"
#include "file_list/FileCellDelegate.h"
#include "file_list/FileEntryOrder.h"
#include "file_list/FileEntryReader.h"
#include "platform/commands/ShellExecute.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/SystemImageList.h"
#include "platform/text/TextOrder.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/TContextMenuEx.h"
#include "shell_views/BusyCursor.h"
#include "shell_views/FolderWatch.h"
#include "shell_views/TFolderView.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyleHints>
#include <QTreeView>
#include <algorithm>
#include <unordered_set>

namespace {

// Used twice in each query: as the attributes asked of GetAttributesOf, and as the test on what it
// leaves set. Either bit is enough to treat an entry as a folder.
constexpr SFGAOF folderBits = SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;

struct ColumnSetting {
    const char* caption;
    int width;
    Qt::Alignment alignment;
};
// The index is the model's column. Column 0 shows an entry's Caption; columns 1 to 3 have their
// texts in SubItems[0] to SubItems[2].
constexpr ColumnSetting columnSettings[4] = {
    {"Name", 120, Qt::AlignLeft},
    {"Size", 60, Qt::AlignRight},
    {"Kind", 120, Qt::AlignLeft},
    {"UpDate", 120, Qt::AlignLeft},
};

} // namespace

std::array<std::int32_t, 4> TFileView::SortDirection = {1, 1, 1, 1};

TFileView::TFileView(QWidget* owner)
    : QWidget(owner), FItems(new TFileListModel(this)),
      FSelection(new QItemSelectionModel(FItems, this)), FStack(new QStackedLayout(this)),
      FListPane(new FileViewPane<QListView>(this, PaneHost())), FCells(new FileCellDelegate(this)),
      FReportPane(new FileViewPane<QTreeView>(this, PaneHost())) {
    resize(200, 200);
    FStack->setContentsMargins(0, 0, 0, 0);
    FListPane->setModel(FItems);
    // setModel gives a view a selection model of its own, so the shared one has to be set after
    // it. Sharing it keeps the selection when the style switches panes.
    FListPane->setSelectionModel(FSelection);
    FListPane->setItemDelegate(FCells);
    FListPane->setUniformItemSizes(true);
    FListPane->setMovement(QListView::Static);
    FListPane->setResizeMode(QListView::Adjust);
    FReportPane->setModel(FItems);
    FReportPane->setSelectionModel(FSelection);
    FReportPane->setRootIsDecorated(false);
    FReportPane->setItemsExpandable(false);
    FReportPane->setUniformRowHeights(true);
    FReportPane->setAllColumnsShowFocus(false);
    FReportPane->setSortingEnabled(false); // the order is the model's; a header click sorts it
    FReportPane->header()->setSectionsClickable(true);
    FReportPane->header()->setStretchLastSection(false);
    connect(FReportPane->header(), &QHeaderView::sectionClicked, this, &TFileView::ColClick);
    for (QAbstractItemView* pane : {static_cast<QAbstractItemView*>(FListPane),
                                    static_cast<QAbstractItemView*>(FReportPane)}) {
        pane->setSelectionMode(QAbstractItemView::ExtendedSelection); // Ctrl and Shift add
        pane->setDragEnabled(false);
        FStack->addWidget(pane);
    }
    // A finished label edit comes from the model as a row and a text; Edit takes the entry itself,
    // because the row may change while the shell renames.
    FItems->SetEditHandler([this](int row, const QString& text) {
        Edit(FItems->Item(row), platform::fromDisplayQString(text));
    });
    SetReadOnly(false);
    // A virtual call from a constructor runs this class's version, so an override of CreateWnd
    // takes effect from the next change of parent on.
    CreateWnd();
    ApplyViewStyle();
    // FWatch has no initial value in the class and UpdateWatch uses it without a test, so no fill
    // may run before this line.
    FWatch = new FolderWatch(this);
    connect(FWatch, &FolderWatch::Changed, this, [this] { Refresh(true); });
}

TFileView::~TFileView() {
    // The link goes first, so that the tree no longer reaches a list whose entries and folder are
    // being released.
    FFolderLink.unlink();
    // The entries go now, while the shell allocator that frees their lists is surely there.
    FItems->Clear();
    FFolderIDList.reset();
    FShellFolder.reset();
}

// Safe to repeat: columns are added up to four and none is removed, but each run puts the
// captions, widths and alignments of the first four back to the table's values, including widths
// the user has dragged.
void TFileView::CreateWnd() {
    auto& columns = FItems->Columns();
    if (columns.size() < 4)
        columns.resize(4);
    for (std::size_t i = 0; i < 4; ++i) {
        columns[i].Caption = QString::fromLatin1(columnSettings[i].caption);
        columns[i].Width = columnSettings[i].width;
        columns[i].Alignment = columnSettings[i].alignment;
    }
    FItems->ColumnsChanged();
    for (std::size_t i = 0; i < columns.size(); ++i)
        FReportPane->header()->resizeSection(static_cast<int>(i), columns[i].Width);
    FItems->SetImages(&platform::SystemImageList::large(), &platform::SystemImageList::small());
}

bool TFileView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange)
        CreateWnd();
    return handled;
}

// ShowFolder and Refresh return early while FLoading is set, so the flag falls before the first
// fill. From here on ShowFolder fills by itself.
void TFileView::Loaded() {
    FLoading = false;
    if (FShellFolder)
        FillList();
}

// The new folder is put in place first and then read, because FillEntries works from the members.
// Without a desktop folder to bind through, or when the bind fails, the system's desktop folder is
// taken instead.
void TFileView::ShowFolder(LPCITEMIDLIST list) {
    if (!list)
        return;
    // The entries belong to the folder shown so far; kept until the new one could be listed.
    IdListPtr previousList = std::move(FFolderIDList);
    ComPtr<IShellFolder> previousFolder = std::move(FShellFolder);
    // Makes the list's own copy. The old list was moved out, not freed, so `list` stays valid here
    // even when the caller passed FolderIDList().
    FFolderIDList.reset(ConcatIDLists(list, nullptr));
    if (!DesktopFolder ||
        FAILED(DesktopFolder->BindToObject(FFolderIDList.get(), nullptr, IID_IShellFolder,
                                           FShellFolder.putVoid())))
        SHGetDesktopFolder(FShellFolder.put());
    if (!FShellFolder || FLoading)
        return;
    if (!FillEntries()) {
        // Both members go back before GoBack, since selecting the tree's previous node calls
        // ShowFolder again, and that call must start from the folder the entries belong to.
        FFolderIDList = std::move(previousList);
        FShellFolder = std::move(previousFolder);
        GoBack();
    }
}

void TFileView::FillList() {
    if (!FillEntries())
        GoBack();
}

void TFileView::GoBack() {
    if (!FolderView() || FGoingBack)
        return;
    // Going back shows the previous folder through this list again; a failure there must not go
    // back a second time, or the two folders would alternate without end.
    FGoingBack = true;
    // Selecting a node runs the tree's handlers, which may destroy this list; the flag is reset
    // only if it survived. Example: B cannot be listed, GoBack selects A, A fails too, and the
    // inner GoBack returns at the flag.
    QPointer<TFileView> self(this);
    TFolderView* tree = FolderView();
    tree->SetSelected(tree->PreviousNode());
    if (self)
        FGoingBack = false;
}

// Reads everything before it changes anything, so a false result leaves entries, sort directions
// and view style as they were. With no folder shown it returns true, because there is no failure
// to go back from.
bool TFileView::FillEntries(bool quiet) {
    if (!FShellFolder)
        return true;
    // Held for the whole fill: a handler may replace the folder shown meanwhile.
    const ComPtr<IShellFolder> folder = FShellFolder;
    const IdListPtr folderList(ConcatIDLists(FFolderIDList.get(), nullptr));
    std::vector<std::string> masks;
    for (const QString& line : FMask)
        masks.push_back(platform::fromQString(line));
    const BusyCursor busy;
    std::vector<std::unique_ptr<TListItem>> entries;
    // The reader gets this widget as the owner for its messages; null stands for a quiet read.
    if (!FileEntryReader(folder.get(), folderList.get(), std::move(masks))
             .Read(quiet ? nullptr : this, entries))
        return false;
    BeginFill();
    for (auto& entry : entries)
        FItems->Add(std::move(entry));
    // Has to follow BeginFill, which sets the name column's direction to +1. The held folder is
    // passed, not the member, because the entries' lists are relative to the folder they were read
    // from.
    SortByName(folder.get());
    EndFill();
    UpdateWatch();
    return true;
}

void TFileView::Refresh(bool quiet) {
    if (!FShellFolder || FLoading)
        return;
    QAbstractItemView* view = ActiveView();
    const int horizontal = view->horizontalScrollBar()->value();
    const int vertical = view->verticalScrollBar()->value();
    // Names are copied, not entry pointers, because the fill frees the entries. If two entries
    // share a caption, both become selected again and the later one becomes current.
    std::unordered_set<std::string> selected;
    for (const TListItem* item : SelectedItems())
        selected.insert(item->Caption);
    const QModelIndex current = FSelection->currentIndex();
    const std::string currentName =
        current.isValid() ? FItems->Item(current.row())->Caption : std::string();
    // No going back: a folder that went is the tree's to follow (its watch moves its selection,
    // and so this list, to a folder that is there).
    if (!FillEntries(quiet))
        return;
    // Whole rows are gathered and applied in one step, which suits the report view's row
    // selection. NoUpdate below moves the current entry without touching the selection.
    QItemSelection keep;
    for (int row = 0; row < FItems->Count(); ++row) {
        const std::string& caption = FItems->Item(row)->Caption;
        if (selected.count(caption))
            keep.select(FItems->index(row, 0), FItems->index(row, FItems->columnCount() - 1));
        if (!currentName.empty() && caption == currentName)
            FSelection->setCurrentIndex(FItems->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    FSelection->select(keep, QItemSelectionModel::ClearAndSelect);
    // Done last, since moving the current entry can scroll the view. A scroll bar limits the value
    // to its range, so a folder that got shorter ends at its last position.
    ActiveView()->horizontalScrollBar()->setValue(horizontal);
    ActiveView()->verticalScrollBar()->setValue(vertical);
}

void TFileView::UpdateWatch() {
    std::string path;
    // SHGDN_FORPARSING asks for the parsing name, which for a file-system folder is its full path.
    // Without a folder the path stays empty and is handed on all the same.
    if (FShellFolder && FFolderIDList && DesktopFolder)
        GetShellDisplayName(DesktopFolder.get(), FFolderIDList.get(), SHGDN_FORPARSING, path);
    FWatch->Watch({path});
}

std::string TFileView::WatchedFolder() const {
    const std::vector<std::string> watched = FWatch->Watched();
    return watched.empty() ? std::string() : watched.front();
}

// Pairs with EndFill. The counter must rise before SetViewStyle, which then records vsList without
// rearranging the panes; painting stays off until the count is back at 0.
void TFileView::BeginFill() {
    SortDirection.fill(1);
    if (FFilling++ == 0)
        setUpdatesEnabled(false);
    FItems->BeginUpdate();
    FItems->Clear();
    FSavedViewStyle = FViewStyle;
    SetViewStyle(vsList);
}

void TFileView::EndFill() {
    // The count is still above 0 here, so this restores the style as a value. ApplyViewStyle below
    // then runs once, when the new entries are there to be measured for the cell size.
    SetViewStyle(FSavedViewStyle);
    FItems->EndUpdate();
    if (--FFilling == 0) {
        ApplyViewStyle();
        setUpdatesEnabled(true);
    }
}

void TFileView::CustomSort(const TFileListModel::Compare& compare) {
    FItems->CustomSort(compare);
}

void TFileView::ColClick(int column) {
    if (column < 0 || column > 3)
        return;
    // Reversed before sorting, so the first click after a fill turns +1 into -1: on the name
    // column it reverses the order the fill left, and on column 1 it sorts downwards. The second
    // click gives +1 again.
    SortDirection[static_cast<std::size_t>(column)] =
        -SortDirection[static_cast<std::size_t>(column)];
    if (column == 0)
        SortByName(FShellFolder.get());
    else
        FileEntryOrder::BySubItem(*FItems, column, SortDirection[static_cast<std::size_t>(column)]);
}

void TFileView::SortByName(IShellFolder* folder) {
    FileEntryOrder::ByName(*FItems, folder, SortDirection[0]);
}

std::int32_t TFileView::CompareBySubItem(const TListItem& item1, const TListItem& item2,
                                         int column) {
    if (column < 1 || column > 3)
        return 0;
    // SubItems starts at column 1, so column 3 reads SubItems[2]; both entries must have that
    // text, as the index is not checked. Digits compare as text: "10" comes before "9".
    const auto text = static_cast<std::size_t>(column - 1);
    return lstrcmpA(item1.SubItems[text].c_str(), item2.SubItems[text].c_str()) *
           SortDirection[static_cast<std::size_t>(column)];
}

bool TFileView::MatchExt(const std::string& ext, const std::string& mask) {
    return FileEntryReader::MatchExt(ext, mask);
}

std::string TFileView::ExtractFileExt(const std::string& name) {
    return FileEntryReader::ExtractFileExt(name);
}

TListItem* TFileView::Selected() const {
    const std::vector<TListItem*> selected = SelectedItems();
    return selected.empty() ? nullptr : selected.front();
}

std::vector<TListItem*> TFileView::SelectedItems() const {
    // The list views select column 0 only, the report view whole rows.
    std::vector<int> rows;
    for (const QModelIndex& index : FSelection->selectedIndexes())
        rows.push_back(index.row());
    // A report row yields one index per column, so rows 5 and 2 arrive as several 5s and 2s.
    // Sorting gives list order and also puts equal rows side by side, which std::unique needs; the
    // result is 2, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<TListItem*> items;
    for (int row : rows)
        if (TListItem* item = FItems->Item(row))
            items.push_back(item);
    return items;
}

// Between BeginFill and EndFill the style is vsList, so this gives the list pane even while the
// report pane is on display.
QAbstractItemView* TFileView::ActiveView() const {
    if (FViewStyle == vsReport)
        return FReportPane;
    return FListPane;
}

QTreeView* TFileView::ReportView() const {
    return FReportPane;
}

// Each entry's ID is put in front of those gathered so far: A, B, C selected gives C, B, A and a
// count of 3. release() gives the gathered list away to the call that joins and frees; with
// nothing selected the result is null and the count 0.
IdListPtr TFileView::PackSelected(int& count) const {
    count = 0;
    IdListPtr gathered;
    for (TListItem* item : SelectedItems()) {
        gathered.reset(ConcatIDListsAndFree(CopyFirstItemID(item->Data.get()), gathered.release()));
        ++count;
    }
    return gathered;
}

void TFileView::PaneMouse(QAbstractItemView* pane, QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        emit OnMouseDown(event->button(), event->modifiers(), pos);
        MouseDown(event->button(), event->modifiers(), pos);
    } else {
        // The pending drag ends before the handlers run, so a release before the drag distance
        // leaves a plain click.
        if (event->button() == Qt::LeftButton)
            FDragPending = false;
        emit OnMouseUp(event->button(), event->modifiers(), pos);
        // MouseUp gets the list's own pixels, unlike the signal and MouseDown, because it hands
        // the point to PopupMenu, which maps it to the screen from there.
        MouseUp(event->button(), event->modifiers(), pane->viewport()->mapTo(this, pos));
    }
}

void TFileView::PaneDoubleClick() {
    emit OnDblClick();
    DblClick();
}

void TFileView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    if (button == Qt::RightButton)
        PopupMenu(pos);
}

bool TFileView::PaneKey(QKeyEvent* event) {
    const int key = event->key();
    // The modifiers are compared for equality below, so the keypad flag is taken out first;
    // otherwise a key that carries it would match neither case.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F5 && modifiers == Qt::NoModifier) {
        Refresh();
        return true;
    }
    if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        QAbstractItemView* view = ActiveView();
        QModelIndex at = FSelection->currentIndex();
        if (!at.isValid() || !FSelection->isSelected(at)) {
            const QModelIndexList rows = FSelection->selectedRows();
            at = rows.isEmpty() ? QModelIndex() : rows.front();
        }
        if (!at.isValid())
            return true;
        // Scrolls first, because visualRect gives the place at the current scroll position and the
        // menu should open at a visible entry.
        view->scrollTo(at);
        const QRect cell = view->visualRect(at);
        // Half the row's height in from the left, at mid-height: a cell at left 0, top 40 and
        // height 20 gives the point (10, 49).
        PopupMenu(view->viewport()->mapTo(
            this, QPoint(cell.left() + cell.height() / 2, cell.center().y())));
        return true;
    }
    return false;
}

void TFileView::PopupMenu(QPoint pos) {
    if (!FContextMenu || !FShellFolder || !Selected())
        return;
    int count = 0;
    const IdListPtr packed = PackSelected(count);
    // The folder reference and the packed copy outlast a refill during the menu, which would free
    // the entries and may replace FShellFolder. The command may also destroy the list, hence the
    // check before Refresh.
    const ComPtr<IShellFolder> folder = FShellFolder;
    QPointer<TFileView> self(this);
    FContextMenu->Popup(this, folder.get(), packed.get(), count, mapToGlobal(pos));
    if (self)
        Refresh(); // whatever the menu did: deleted, renamed or pasted items show at once
}

void TFileView::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    // A drag that started at the press would take the release from the view: no click would
    // reach it (click-to-rename) and every click would act on the entries. Only a press on a
    // selected entry counts (not one on the empty area, nor a Ctrl press that took an entry out
    // of the selection).
    const QModelIndex pressed = ActiveView()->indexAt(pos);
    // Each press sets the flag anew, so a press of another button or on an unselected entry also
    // drops an older pending drag.
    FDragPending = FDropSource && FShellFolder && button == Qt::LeftButton && pressed.isValid() &&
                   FSelection->isSelected(pressed);
    // Kept in viewport pixels, the same measure PaneMove reads from its event.
    FDragFrom = pos;
}

// The callbacks hold just `this` and run when a pane gets input, so the constructor can build them
// while later members are still unset.
FileViewPaneHost TFileView::PaneHost() {
    return {[this](QAbstractItemView* pane, QMouseEvent* event) { PaneMouse(pane, event); },
            [this](QMouseEvent* event) { return PaneMove(event); }, [this] { PaneDoubleClick(); },
            [this](QKeyEvent* event) { return PaneKey(event); }};
}

FileViewPaneHost::PaneMoveResult TFileView::PaneMove(QMouseEvent* event) {
    using PaneMoveResult = FileViewPaneHost::PaneMoveResult;
    if (!FDragPending)
        return PaneMoveResult::NotMine;
    if (!(event->buttons() & Qt::LeftButton)) {
        FDragPending = false; // the release went elsewhere
        return PaneMoveResult::NotMine;
    }
    // Horizontal and vertical movement are added up: with a start distance of 10, a move by (6, 3)
    // makes 9 and is held, a move by (6, 4) makes 10 and starts the drag.
    if ((event->position().toPoint() - FDragFrom).manhattanLength() <
        QGuiApplication::styleHints()->startDragDistance())
        return PaneMoveResult::Held;
    // Cleared before the drag, so that a mouse move handled during it cannot start a second one.
    FDragPending = false;
    DragSelected();
    return PaneMoveResult::Dragged;
}

void TFileView::DragSelected() {
    if (!FDropSource || !FShellFolder || !Selected())
        return;
    int count = 0;
    const IdListPtr packed = PackSelected(count);
    const ComPtr<IShellFolder> folder = FShellFolder;
    QPointer<TFileView> self(this);
    FDropSource->DragItems(this, folder.get(), packed.get(), count);
    if (self)
        Refresh(); // the target may have moved the entries away
}

// Acts on the first selected entry in list order. A folder goes to the linked tree, which shows it
// here through ShowFolder; the rest, and folders when there is no tree, go to the shell if
// FFileExecute is set.
void TFileView::DblClick() {
    const TListItem* item = Selected();
    if (!item || !item->Data || !FShellFolder)
        return;
    // Copies: showing a folder in the tree refills this list, which frees the entry.
    const IdListPtr data(ConcatIDLists(item->Data.get(), nullptr));
    SFGAOF attributes = folderBits;
    LPCITEMIDLIST id = data.get();
    FShellFolder->GetAttributesOf(1, &id, &attributes);
    if (FolderView() && (attributes & folderBits)) {
        // A tree that cannot read its folder now (gone, or a link chain the system refuses this
        // time) finds no such child and clears its selection: it goes back to the folder this
        // list shows, as when the list cannot show the child.
        QPointer<TFileView> self(this);
        // A tree that had no selection beforehand has not lost one, so it is not sent back. The
        // link is read again after the call, as a handler may have ended it.
        const bool hadSelection = FolderView()->Selected() != nullptr;
        FolderView()->SelectChild(data.get());
        if (self && hadSelection && FolderView() && !FolderView()->Selected())
            GoBack();
        return;
    }
    if (!FFileExecute)
        return;
    // The entry's list is relative to the folder shown, while the shell wants one that starts at
    // the desktop. SEE_MASK_INVOKEIDLIST makes it open the object by that list instead of by
    // lpFile.
    const IdListPtr absolute(ConcatIDLists(FFolderIDList.get(), data.get()));
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_INVOKEIDLIST;
    info.hwnd = this;
    info.lpVerb = "";
    info.lpFile = nullptr;
    info.lpParameters = "";
    info.lpDirectory = "";
    info.nShow = 1; // SW_SHOWNORMAL
    info.lpIDList = absolute.get();
    ShellExecuteExA(&info);
}

// The typed text shows at once, then the shell renames, and finally the caption is read back from
// the shell. After a refused rename the entry still has its old ID, so the old name returns.
void TFileView::Edit(TListItem* item, const std::string& text) {
    // The shell's message about a refused name takes the focus from the editor, which would
    // commit the same edit again.
    if (!item || FEditing)
        return;
    FEditing = true;
    // Sent before the caption changes, so a handler still finds the old name in the entry and the
    // new one in the text.
    emit OnEdited(item, platform::toQString(text));
    item->Caption = text;
    FItems->ItemChanged(FItems->IndexOf(item));
    if (item->Data && FShellFolder) {
        const ComPtr<IShellFolder> folder = FShellFolder;
        const std::u16string wide = platform::toWide(text);
        LPITEMIDLIST raw = nullptr;
        const HRESULT hr =
            folder->SetNameOf(this, item->Data.get(), wide.c_str(), SHGDN_VIEWRENAME, &raw);
        // Takes ownership before the result is looked at, so a returned list is freed on each
        // path.
        IdListPtr renamed(raw);
        const int row = FItems->IndexOf(item); // the shell's message may run a refill
        // A negative row means the entry is no longer in the model and may be freed, so nothing
        // below may touch it.
        if (row >= 0) {
            if (SUCCEEDED(hr) && renamed) {
                SFGAOF attributes = folderBits;
                // Points into item->Data, which therefore may be replaced only after RenameChild
                // has used the old ID to find the tree's node.
                LPCITEMIDLIST previous = item->Data.get();
                folder->GetAttributesOf(1, &previous, &attributes);
                if ((attributes & folderBits) && FolderView())
                    FolderView()->RenameChild(previous, renamed.get());
                item->Data = std::move(renamed);
            }
            GetShellDisplayName(folder.get(), item->Data.get(), SHGDN_NORMAL, item->Caption);
            FItems->ItemChanged(row);
        }
    }
    FEditing = false;
}

TFolderView* TFileView::FolderView() const {
    return FFolderLink.peer();
}

void TFileView::SetFolderView(TFolderView* tree) {
    if (tree)
        FFolderLink.link(tree->FileLink());
    else
        FFolderLink.unlink();
}

void TFileView::SetMask(const QStringList* lines) {
    if (lines)
        FMask = *lines;
}

TContextMenuEx* TFileView::ContextMenu() const {
    return FContextMenu;
}

void TFileView::SetContextMenu(TContextMenuEx* menu) {
    FContextMenu = menu;
}

TDropSourceEx* TFileView::DropSource() const {
    return FDropSource;
}

void TFileView::SetDropSource(TDropSourceEx* source) {
    FDropSource = source;
    // PaneMove starts the drags for a drag source, so the views' own dragging is switched off.
    // Setting null leaves the drag mode as it is.
    if (source)
        SetDragMode(dmManual);
}

void TFileView::SetDragMode(TDragMode mode) {
    FDragMode = mode;
    FListPane->setDragEnabled(mode == dmAutomatic);
    FReportPane->setDragEnabled(mode == dmAutomatic);
}

void TFileView::SetViewStyle(TViewStyle style) {
    FViewStyle = style;
    // During a fill the style only counts: showing the list pane for its length would take the
    // focus from the report pane at every fill.
    if (FFilling == 0)
        ApplyViewStyle();
}

void TFileView::ApplyViewStyle() {
    if (FViewStyle == vsReport) {
        FStack->setCurrentWidget(FReportPane);
        return;
    }
    const bool icons = FViewStyle == vsIcon;
    FListPane->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    FListPane->setMovement(QListView::Static);
    // The list style fills a column downwards before the next one begins; both icon styles fill a
    // row from left to right.
    FListPane->setFlow(FViewStyle == vsList ? QListView::TopToBottom : QListView::LeftToRight);
    FListPane->setWrapping(true);
    FListPane->setWordWrap(icons);
    FListPane->setIconSize(icons ? QSize(32, 32) : QSize(16, 16));
    const QSize cell = ListCellSize();
    FCells->SetCellSize(cell);
    // The grid adds space around icon cells: a cell of 98 by 84 gets a grid of 106 by 88. An empty
    // QSize turns the grid off, which also covers a folder without entries, where the cell is
    // invalid.
    FListPane->setGridSize(icons && cell.isValid() ? cell + QSize(8, 4) : QSize());
    // The view keeps the size of its first entry as every entry's size; a new style or new names
    // need it measured again.
    FListPane->setUniformItemSizes(false);
    FListPane->setUniformItemSizes(true);
    FStack->setCurrentWidget(FListPane);
}

QSize TFileView::ListCellSize() const {
    const int count = FItems->Count();
    if (count == 0)
        return {};
    const QStyleOptionViewItem option = FListPane->ItemOption();
    const QFontMetrics metrics(option.font);
    if (FViewStyle == vsIcon) {
        // About fourteen characters a line, three lines.
        const QSize natural = FCells->NaturalSize(option, FItems->index(0, 0));
        const int width = std::max(metrics.averageCharWidth() * 14, option.decorationSize.width());
        // The first entry's natural height has two more text lines added. With an average
        // character width of 7, a 32 pixel icon, a natural height of 52 and a line spacing of 16,
        // the cell is 98 by 84.
        return QSize(width, natural.height() + 2 * metrics.lineSpacing());
    }
    // The widest name is nearly always among the longest: only those are measured, so that a
    // folder of many entries is not measured entry by entry.
    constexpr int measured = 64;
    // Pairs of caption length in bytes and row. The length is a cheap guess at the width on
    // screen, used to pick the names worth measuring.
    std::vector<std::pair<std::size_t, int>> lengths;
    lengths.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        lengths.emplace_back(FItems->Item(row)->Caption.size(), row);
    // Limits the range to the entries there are: 500 entries measure 64, 10 entries measure 10.
    // partial_sort brings that many of the longest to the front and leaves the rest unordered.
    const auto last = lengths.begin() + std::min<std::ptrdiff_t>(measured, count);
    std::partial_sort(lengths.begin(), last, lengths.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    // Starts out invalid at -1 by -1, so the first measured name sets both sides and later ones
    // can only enlarge them.
    QSize widest;
    for (auto it = lengths.begin(); it != last; ++it)
        widest = widest.expandedTo(FCells->NaturalSize(option, FItems->index(it->second, 0)));
    // A name longer than this is cut at its end.
    const int cap = metrics.averageCharWidth() * 64;
    // One average character is added as a margin. At an average width of 7 the cap is 448: a
    // widest name of 300 gives 307, one of 460 gives 448.
    return QSize(std::min(widest.width() + metrics.averageCharWidth(), cap), widest.height());
}

bool TFileView::ReadOnly() const {
    return FItems->ReadOnly();
}

// Sets the model's flag and both panes' triggers together, so the two styles behave alike.
// SelectedClicked starts an edit from a click on a selected entry, which is why MouseDown leaves a
// press as a possible click.
void TFileView::SetReadOnly(bool readOnly) {
    FItems->SetReadOnly(readOnly);
    const auto triggers =
        readOnly ? QAbstractItemView::NoEditTriggers
                 : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;
    FListPane->setEditTriggers(triggers);
    FReportPane->setEditTriggers(triggers);
}
