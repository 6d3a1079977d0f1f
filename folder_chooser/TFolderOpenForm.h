#pragma once

#include "platform/layout/AnchoredLayout.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TComboView;
class TContextMenuEx;
class TFolderNode;
class TFolderView;

// The folder chooser dialog: the folder tree over the shell namespace with its combo box and the
// shell's context menu, "上へ" (up one level), and the field "選択フォルダ名：" that the tree's
// selection fills and the user may overwrite.
//
// The caller's protocol: put the starting folder (narrow bytes; empty for the process's current
// directory) into FolderPath, show the dialog modally (exec()), and when that returns ResultOk
// read the confirmed text, unchecked and possibly empty, from FolderPath. Every other ending
// ("取消", Esc, the close box) returns ResultCancel and leaves FolderPath as the caller put it.
//
// Made once and kept hidden between showings: constructing it is the form's loading, which builds
// the tree and the combo box's fixed entries; every showing reuses them and keeps their state.
// The shell state (shell_ids/ShellState.h) must be up from before construction to after
// destruction, and the shell must hand out context menu objects (shell_menu/ShellMenuUnit.h) for
// the context menu to appear.
class TFolderOpenForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;

    explicit TFolderOpenForm(QWidget* parent = nullptr);
    ~TFolderOpenForm() override;

    // Controls, owned by the dialog through Qt's parent links. SelectFilename holds a path in the
    // shown form of names (platform::toDisplayQString: an undecodable byte as "\xHH").
    QLineEdit* SelectFilename;
    QLabel* Label1;
    QLabel* Label4;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    TComboView* ComboView1;
    TFolderView* FolderView1;
    QPushButton* BitBtn1;
    QLabel* Panel1; // a raised panel used as the heading bar above the tree
    TContextMenuEx* ContextMenuEx1;

    // The path handed in and out.
    std::string FolderPath;

    // Every showing: selects FolderPath (or the current directory) and shows the selection's
    // path; when the tree cannot select it, the edit shows FolderPath as it came instead, so
    // that confirming hands back what the caller had.
    void FormShow();
    // Every selection change of the tree: the selected folder's path into SelectFilename.
    void FolderView1Change(TFolderNode* node);
    // A folder of the tree was renamed: when it is the selected one or one of its parents, the
    // selected folder's new path into SelectFilename.
    void FolderView1Renamed(TFolderNode* node);
    // "開く" and Enter: the bytes of SelectFilename's text into FolderPath, result ResultOk.
    void ButtonOKClick();
    // "取消" and Esc: result ResultCancel.
    void ButtonCancelClick();
    // "上へ": enters the selected file-system folder and its parent ("..", the root staying the
    // root) as the process's current directory, selects where that led (named as the selected
    // path without its last component when that is the same folder), and restores the current
    // directory before returning. Nothing for a selection without a file-system path, one that
    // cannot be entered, or when the current directory cannot be held for the way back.
    void BitBtn1Click();

    // The close box: result ResultCancel.
    void reject() override;
    // Every ending: remembers the control with the focus for the next showing.
    void done(int result) override;

protected:
    // Every showing centres the dialog, frame included, over the shown main window (or on its
    // screen when none is shown) inside the screen's available area, then runs FormShow.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The dialog's window: its first exposure centres the dialog again once the frame is known.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void centre();
    // The frame margins of another shown window of the program; none when no window has a known
    // frame.
    QMargins frameMarginsOfAnotherWindow() const;
    // A shown top-level window of the program that is not a dialog (the main window), or null.
    const QWidget* shownMainWindow() const;

    // The design's pixel layout at the dialog's font, stretched to the dialog.
    platform::AnchoredLayout layout_;
    // The frame size the dialog was last centred with.
    QSize centredFrame_;
    // The control that had the focus when the dialog last ended.
    QPointer<QWidget> lastFocus_;
};
