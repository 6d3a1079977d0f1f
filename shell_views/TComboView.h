#pragma once

#include "shell_ids/IdList.h"
#include "shell_views/FolderFollower.h"
#include "shell_views/TComboData.h"
#include "shell_views/ViewLink.h"

#include <QComboBox>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class TFolderView;

// The state of the entry being drawn, as DrawItem receives it: odSelected, it is highlighted.
using TOwnerDrawState = unsigned;
inline constexpr TOwnerDrawState odSelected = 0x1;

// A drop-down list of where the linked folder tree's folder lies: the desktop, its folders,
// Computer's volumes (the fixed entries, built once by Loaded) and the chain of folders from the
// desktop down to the tree's folder (replaced by each ShowIDList). Each entry is drawn with the
// folder's small shell icon and name, asked from the shell at every draw, indented by its level
// in the dropped-down list and not in the selection field. Choosing an entry makes the tree
// select that folder.
//
// Use: create it, link the tree (SetFolderView), set ItemHeight, then call Loaded() — the owning
// form's "loading is done" — which builds the fixed entries and selects the desktop. A combo box
// that is never loaded stays empty.
//
// Entries own their TComboData (each held by exactly one of the fixed and chain lists); their own
// texts are empty. FCanvas is the QPainter of the draw request in progress, attached only while
// one runs.
class TComboView : public QComboBox, public FolderFollower {
    Q_OBJECT
public:
    explicit TComboView(QWidget* owner = nullptr);
    ~TComboView() override;

    // The end of loading: builds the fixed entries and selects entry 0 (the desktop).
    void Loaded();
    // Shows the folder of `list` (absolute; stays the caller's): removes the chain entries, adds
    // those of this folder and selects its entry. Null changes nothing.
    void ShowIDList(LPCITEMIDLIST list);
    // FolderFollower: ShowIDList, and the combo box's end of its link to a tree.
    void FollowFolder(LPCITEMIDLIST absolute) override { ShowIDList(absolute); }
    ViewLink<FolderFollower, TFolderView>& TreeLink() override { return FFolderLink; }

    // The linked tree. Setting one links the two both ways (ViewLink.h: the combo box and the
    // tree each drop an earlier partner); setting null unlinks.
    TFolderView* FolderView() const;
    void SetFolderView(TFolderView* tree);

    // Height in pixels of every entry, and the side of its icon square.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);
    bool DroppedDown() const;

    // The data of entry `index`, or null when there is no such entry.
    const TComboData* Data(int index) const;
    // The name entry `index` shows: its folder's name in its parent folder, in the shown form
    // (platform::toDisplayQString); empty when there is no such entry.
    QString EntryText(int index) const;
    // The rectangle of the selection field in which the selected entry is drawn.
    QRect SelectionFieldRect() const;

    void BuildItems();
    // Inserts one entry at `index` with a copy of `list` (which stays the caller's).
    void AddItem(std::int32_t index, std::int32_t level, LPCITEMIDLIST list);
    // Makes sure every level of `list` (absolute, not the empty list) has its entry, and returns
    // the position of the entry of `list` itself.
    std::int32_t AddChain(LPCITEMIDLIST list);
    void ClearItems();

signals:
    // The user chose an entry; raised before the tree is asked to follow.
    void OnChange();

protected:
    // The user changed the selection.
    virtual void Change();
    // Draws entry `index` into `rect` on FCanvas; `rect.left()` is 0 in the dropped-down list.
    virtual void DrawItem(int index, QRect rect, TOwnerDrawState state);
    // One draw request (from the delegate or paintEvent): attaches `canvas` as FCanvas with
    // the control's font and colours, draws entry `index` (fills `rect` when there is none),
    // and detaches it.
    void DrawRequest(QPainter* canvas, int index, QRect rect, TOwnerDrawState state);

    void paintEvent(QPaintEvent* event) override;

private:
    QPainter* FCanvas = nullptr;
    bool FFixedBuilt = false;
    std::vector<std::unique_ptr<TComboData>> FFixedItems;
    std::vector<std::unique_ptr<TComboData>> FChainItems;
    ViewLink<FolderFollower, TFolderView> FFolderLink{this};
    int FItemHeight = 16;
};
