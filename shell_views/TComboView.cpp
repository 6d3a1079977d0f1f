#include "shell_views/TComboView.h"

#include "platform/com/ComPtr.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/SystemImageList.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"
#include "shell_views/ComboEntryDelegate.h"
#include "shell_views/TFolderView.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

constexpr SHCONTF folderContents = SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN; // 0xA0

// Calls `add` with every child list of `folder`, each freed afterwards. Nothing when the folder
// gives no enumerator.
template <class Add> void forEachChild(IShellFolder* folder, HWND owner, Add add) {
    ComPtr<IEnumIDList> items;
    if (!folder || FAILED(folder->EnumObjects(owner, folderContents, items.put())) || !items)
        return;
    LPITEMIDLIST raw = nullptr;
    while (items->Next(1, &raw, nullptr) == S_OK) {
        IdListPtr child(raw);
        raw = nullptr;
        add(child.get());
    }
}

IdListPtr specialFolder(HWND owner, int which) {
    LPITEMIDLIST raw = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(owner, which, &raw))) {
        ShellFree(raw);
        return nullptr;
    }
    return IdListPtr(raw);
}

} // namespace

TComboView::TComboView(QWidget* owner) : QComboBox(owner) {
    setEditable(false); // a drop-down list; ComboEntryDelegate draws the entries
    // At most 8 entries in a list dropped below the field; styles with menu-like popups would
    // otherwise show every entry at once.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(8);
    setItemDelegate(new ComboEntryDelegate(
        this,
        [this](QPainter* painter, int row, QRect rect, bool selected) {
            DrawRequest(painter, row, rect, selected ? odSelected : 0);
        },
        [this] { return FItemHeight; }));
    // The list's container takes its scroll bar policy from the style it was made under; with a
    // menu-like popup style that is "never", which would leave entries past the eighth out of
    // reach.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(200, sizeHint().height());
    connect(this, &QComboBox::activated, this, [this](int) { Change(); });
}

TComboView::~TComboView() {
    FFolderLink.unlink();
    ClearItems();
}

void TComboView::Loaded() {
    BuildItems();
    setCurrentIndex(0);
}

TFolderView* TComboView::FolderView() const {
    return FFolderLink.peer();
}

void TComboView::SetFolderView(TFolderView* tree) {
    if (tree)
        FFolderLink.link(tree->ComboLink());
    else
        FFolderLink.unlink();
}

void TComboView::SetItemHeight(int height) {
    FItemHeight = height;
    view()->doItemsLayout();
    update();
}

bool TComboView::DroppedDown() const {
    return view()->isVisible();
}

const TComboData* TComboView::Data(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return reinterpret_cast<const TComboData*>(itemData(index).value<quintptr>());
}

void TComboView::BuildItems() {
    FFixedBuilt = false;
    ClearItems();
    if (!DesktopFolder)
        return;

    IdListPtr desktop = specialFolder(this, CSIDL_DESKTOP);
    AddItem(0, 0, desktop.get());
    forEachChild(DesktopFolder.get(), this, [&](LPCITEMIDLIST child) {
        IdListPtr joined(ConcatIDLists(desktop.get(), child));
        AddChain(joined.get());
    });
    desktop.reset();

    // When Computer cannot be bound or read, the building still ends normally: later entries
    // must count as chain entries, or they would never be removed again.
    IdListPtr computer = specialFolder(this, CSIDL_DRIVES);
    ComPtr<IShellFolder> drives;
    if (computer && SUCCEEDED(DesktopFolder->BindToObject(computer.get(), nullptr, IID_IShellFolder,
                                                          drives.putVoid())))
        forEachChild(drives.get(), nullptr, [&](LPCITEMIDLIST child) {
            IdListPtr joined(ConcatIDLists(computer.get(), child));
            AddChain(joined.get());
        });
    FFixedBuilt = true;
}

void TComboView::AddItem(std::int32_t index, std::int32_t level, LPCITEMIDLIST list) {
    auto data = std::make_unique<TComboData>(IdListPtr(ConcatIDLists(list, nullptr)), level, index);
    insertItem(index, QString(), QVariant::fromValue(reinterpret_cast<quintptr>(data.get())));
    // The entry draws its own name (DrawItem); assistive technology reads it from here.
    SHFILEINFOA info{};
    if (SHGetFileInfoA(data->IDList.get(), 0, &info, sizeof info, SHGFI_DISPLAYNAME))
        setItemData(index, platform::toDisplayQString(info.szDisplayName), Qt::AccessibleTextRole);
    (FFixedBuilt ? FChainItems : FFixedItems).push_back(std::move(data));
}

std::int32_t TComboView::AddChain(LPCITEMIDLIST list) {
    // The empty list is the desktop, which entry 0 already is.
    if (!list || itemIdSize(list) == 0)
        return 0;
    std::int32_t level = 1;
    std::int32_t start = 1;
    std::int32_t pos = 1;
    IdListPtr prefix;
    for (LPCITEMIDLIST current = list; current; current = NextItemID(current), ++level) {
        prefix.reset(ConcatIDListsAndFree(prefix.release(), CopyFirstItemID(current)));
        bool found = false;
        for (int i = start; i < count(); ++i) {
            const TComboData* entry = Data(i);
            if (!entry || entry->Level != level)
                continue;
            const std::int32_t order =
                CompareShellItems(DesktopFolder.get(), prefix.get(), entry->IDList.get());
            if (order == 0) {
                found = true;
                pos = i + 1;
                break;
            }
            if (order > 0)
                pos = i + 1;
        }
        if (!found) {
            AddItem(pos, level, prefix.get());
            ++pos;
        }
        start = pos;
    }
    return pos - 1;
}

void TComboView::ClearItems() {
    // The entries go first, so that nothing draws an entry whose data is already freed.
    clear();
    FFixedItems.clear();
    FChainItems.clear();
}

void TComboView::ShowIDList(LPCITEMIDLIST list) {
    if (!list || !DesktopFolder)
        return;
    // Each chain entry was inserted after the ones made before it, so the recorded positions
    // hold when removing from the newest.
    while (!FChainItems.empty()) {
        removeItem(FChainItems.back()->Index);
        FChainItems.pop_back();
    }
    IdListPtr desktop = specialFolder(this, CSIDL_DESKTOP);
    if (CompareShellItems(DesktopFolder.get(), list, desktop.get()) == 0)
        setCurrentIndex(0);
    else
        setCurrentIndex(AddChain(list));
}

void TComboView::Change() {
    emit OnChange();
    if (!FolderView())
        return;
    const TComboData* chosen = Data(currentIndex());
    if (!chosen)
        return;
    // The tree answers with ShowIDList, which may free the chosen entry: hand it a copy.
    IdListPtr list(ConcatIDLists(chosen->IDList.get(), nullptr));
    FolderView()->SelectIDList(list.get());
}

QRect TComboView::SelectionFieldRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

void TComboView::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The field shows the selected entry; with the focus it is drawn selected (its open icon).
    DrawRequest(&painter, currentIndex(), SelectionFieldRect(), hasFocus() ? odSelected : 0);
}

void TComboView::DrawRequest(QPainter* canvas, int index, QRect rect, TOwnerDrawState state) {
    canvas->save();
    // An entry paints inside its rectangle only: a long name stops short of the arrow, and an
    // icon higher than a row stays out of the next one.
    canvas->setClipRect(rect, Qt::IntersectClip);
    FCanvas = canvas;
    canvas->setFont(font());
    canvas->setBrush(palette().brush(QPalette::Base));
    canvas->setPen(palette().color(QPalette::Text));
    if (index >= 0)
        DrawItem(index, rect, state);
    else
        canvas->fillRect(rect, canvas->brush());
    FCanvas = nullptr;
    canvas->restore();
}

void TComboView::DrawItem(int index, QRect rect, TOwnerDrawState state) {
    const TComboData* entry = Data(index);
    if (!FCanvas || !entry || !DesktopFolder)
        return;
    const bool inList = rect.left() == 0;
    if (!DroppedDown() && inList)
        return;
    const int x = inList ? entry->Level * 10 : rect.left() + 1;

    UINT flags = SHGFI_ICON | SHGFI_SMALLICON;
    if (state & odSelected) {
        flags |= SHGFI_OPENICON;
        if (inList) {
            flags |= SHGFI_SELECTED;
            FCanvas->setBrush(palette().brush(QPalette::Highlight));
            FCanvas->setPen(palette().color(QPalette::HighlightedText));
        }
    }
    SHFILEINFOA info{};
    SHGetFileInfoA(entry->IDList.get(), 0, &info, sizeof info, flags);

    QPixmap bitmap;
    if (info.hIcon) {
        bitmap = info.hIcon->pixmap(platform::SystemImageList::small().iconSize());
        DestroyIcon(info.hIcon);
    }

    // TextOut: the name from the top of the row, on the canvas brush colour.
    FCanvas->setBackgroundMode(Qt::OpaqueMode);
    FCanvas->setBackground(FCanvas->brush());
    const QFontMetrics metrics(FCanvas->font());
    FCanvas->drawText(QPoint(x + FItemHeight + 3, rect.top() + metrics.ascent()), EntryText(index));
    FCanvas->setBackgroundMode(Qt::TransparentMode);
    if (!bitmap.isNull())
        FCanvas->drawPixmap(QRect(x, rect.top(), FItemHeight, FItemHeight), bitmap);
}

QString TComboView::EntryText(int index) const {
    const TComboData* entry = Data(index);
    if (!entry || !DesktopFolder)
        return {};
    // The name, in the entry's parent folder (the desktop for its children and itself).
    ComPtr<IShellFolder> folder;
    IdListPtr parent(ParentIDList(entry->IDList.get()));
    if (!parent || FAILED(DesktopFolder->BindToObject(parent.get(), nullptr, IID_IShellFolder,
                                                      folder.putVoid())))
        folder = ComPtr<IShellFolder>(DesktopFolder.get());
    parent.reset();
    IdListPtr last(LastItemID(entry->IDList.get()));
    std::string name;
    GetShellDisplayName(folder.get(), last.get(), SHGDN_INFOLDER, name);
    return platform::toDisplayQString(name);
}
