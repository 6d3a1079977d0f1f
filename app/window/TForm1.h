#pragma once

#include "app/core/ExitStatus.h"
#include "app/core/FolderIdentity.h"
#include "app/core/MessageBoxes.h"
#include "app/core/ProgressPacer.h"
#include "app/core/RenameRunHost.h"
#include "app/core/RunController.h"
#include "app/core/Settings.h"
#include "platform/layout/AnchoredLayout.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDropEvent;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QStringListModel;
class QPushButton;

namespace extora {

class FolderChooser;
class LineOutput;
class ResultListModel;
class SaveFileDialog;

// What the main window is given. A null message or save-dialog seam is replaced by the real Qt
// one, owned by the window; a given seam is not owned and must outlive the window. The folder
// chooser lies above this layer: the window module gives the folder chooser dialog; without one
// the folder "Refer" button does nothing.
struct Form1Services {
    MessageBoxes* messages = nullptr;
    SaveFileDialog* saveDialog = nullptr;
    FolderChooser* folderChooser = nullptr;
    // The program run's controller, not owned. Without one the window makes its own from the
    // three fields after it.
    RunController* controller = nullptr;
    std::string executablePath; // where the parameter file is looked for (parameterFilePlaces)
    std::vector<std::string> arguments; // command-line arguments without the program name
    // Where the runs' journals are kept; empty for the user's default (JournalStore).
    std::string journalFolder;
    // Receives every result line as it is made ("--verbose"); not owned.
    LineOutput* lineOutput = nullptr;
};

// The main window: four settings edits, the result list box, "Execute" and "Cancel", and beside
// them "Preview" (the dry run) and "Undo last run". It is a view over the run controller: showing
// it the first time has the controller load the parameter file and read the switches, which may
// start the unattended run; closing it, in whichever way, has the controller write the parameter
// file. A run or undo that lasts shows its progress; the window takes no
// input while one is going on. A folder dropped onto the window or its folder field becomes the
// folder (a dropped file gives the folder it lies in); a file dropped onto the result-list field
// becomes the result-list file.
class TForm1 : public QWidget, private RenameRunHost {
    Q_OBJECT
public:
    explicit TForm1(Form1Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, owned by the window through Qt's parent links.
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* OutDirEdit;
    QPushButton* ButtonDir;
    QLabel* Label3;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QLineEdit* EditNewExt;
    QLabel* Label4;
    QLineEdit* EditFileListFname;
    QLabel* Label5;
    QPushButton* ButtonListFile;
    SaveFileDialog* SaveDialog1;
    QListView* ListBox2; // over a ResultListModel
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* EditOldExt;
    // Added beside the controls above, after them in the tab order.
    QPushButton* ButtonPreview;
    QPushButton* ButtonUndo;
    QProgressBar* ProgressBar1; // shown only while a long run or undo goes on
    // Under the result list, while the current line has a reason: why that entry failed.
    QLabel* StatusLine;
    // In the list's context menu: F8 and Shift+F8 move to the next and previous failed line.
    QAction* NextFailed;
    QAction* PreviousFailed;

    void ButtonDirClick();
    void ButtonListFileClick();
    void EditFileListFnameChange(const QString& text);
    void ButtonCancelClick();
    void ButtonOKClick();
    void ButtonPreviewClick();
    void ButtonUndoClick();
    void FormShow();
    void FormClose();

    const Settings& settings() const { return controller_->settings(); }
    const ResultListModel& resultList() const { return *resultModel_; }
    // The worst event of this program run so far: the program's exit status.
    ExitStatus exitStatus() const { return controller_->exitStatus(); }

protected:
    // The first showing runs FormShow once the window is on the screen, so that an unattended
    // run started there can paint its progress.
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearListBox() override;
    void startLines(std::size_t total) override;
    void addListBoxLine(std::string_view line) override;
    void entryRenamed(std::size_t number, std::string_view from, std::string_view to) override;
    void entryFailed(std::size_t number, std::string_view name, std::string_view reason) override;
    void showMessage(MessageKind kind, const std::string& text) override;
    void closeMainWindow() override;
    bool stopRequested() override { return stopRequested_; }
    // Cancel, Escape and the close box while a run goes on: asks once whether to stop it.
    void askToStop();

    void buildControls();
    // The layout for the window's present size (see layout_).
    void placeControls();
    QSize minimumClientSize() const;
    // How far the rows under Label1 move down so that its text fits, at a client size.
    int label1Growth(QSize client) const;
    RunInputs inputs() const;
    // Names for assistive technology: labels as buddies, the "Refer" buttons' targets.
    void describeControls();
    enum class DropTarget { Folder, ListFile };
    // Accepts a drag carrying a local path that suits the target (or refuses it) and, on the
    // drop, puts the path into the target's edit. False when the drag carries no URI list, so
    // that an edit keeps its own handling of dropped text.
    bool handleDrag(DropTarget target, QDropEvent* event, bool dropped);
    bool isOverListFileField(const QDropEvent* event) const;
    void setRunning(bool running);
    // The status line follows the list's current line (connected anew for each selection model).
    void watchCurrentLine();
    void announceNewModel();
    void updateStatusLine();
    void goToFailedLine(bool forward);
    void showProgress();
    void showAllLines();
    void updateUndoButton();

    Form1Services services_;
    // The design's pixel layout at the window's font, stretched to the window.
    platform::AnchoredLayout layout_;
    std::unique_ptr<RunController> ownController_;
    RunController* controller_;
    std::unique_ptr<MessageBoxes> ownMessages_;
    std::unique_ptr<SaveFileDialog> ownSaveDialog_;
    ResultListModel* resultModel_; // owned through Qt's parent link
    // The newest lines, shown by the list box while a run goes on: a view over all lines would lay
    // out every row again at each progress step. Owned through Qt's parent link.
    QStringListModel* tailModel_;
    bool shown_ = false;
    bool framed_ = false; // the window manager's frame has been seen
    bool inShowHandler_ = false;
    bool closed_ = false;
    bool running_ = false;
    bool stopRequested_ = false; // the user chose to stop the run going on
    bool askingToStop_ = false;
    QAction* stopAction_; // Escape, only while a run goes on; owned through Qt's parent link
    // The folder the last preview listed, and the folder text it was listed for: Execute with
    // that text renames only in that folder.
    struct Previewed {
        std::string folderText;
        FolderIdentity folder;
    };
    std::optional<Previewed> previewed_;
    ProgressPacer pacer_;
    std::size_t linesAdded_ = 0;
};

} // namespace extora
