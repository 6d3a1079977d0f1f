#pragma once

#include "app/core/ExitStatus.h"
#include "app/core/MessageBoxes.h"
#include "app/core/RenameRunHost.h"
#include "app/core/Settings.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QDropEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace extora {

class FolderChooser;
class ResultListModel;
class SaveFileDialog;

// What the main window is given. A null message or save-dialog seam is replaced by the real Qt
// one, owned by the window; a given seam is not owned and must outlive the window. The folder
// chooser lies above this layer: main() gives the folder chooser dialog; without one the folder
// "Refer" button does nothing.
struct Form1Services {
    MessageBoxes* messages = nullptr;
    SaveFileDialog* saveDialog = nullptr;
    FolderChooser* folderChooser = nullptr;
    std::string executablePath; // the parameter file lies in its directory when the user may
                                // write it there (see parameterFilePath)
    std::vector<std::string> arguments; // command-line arguments without the program name
};

// The main window: four settings edits, the result list box, "Execute" and "Cancel". Showing it
// the first time loads the parameter file and reads the switches, which may start the unattended
// run; closing it, in whichever way, writes the parameter file. A folder dropped onto the window or
// its folder field becomes the folder (a dropped file gives the folder it lies in); a file dropped
// onto the result-list field becomes the result-list file.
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

    void ButtonDirClick();
    void ButtonListFileClick();
    void EditFileListFnameChange(const QString& text);
    void ButtonCancelClick();
    void ButtonOKClick();
    void FormShow();
    void FormClose();

    const Settings& settings() const { return settings_; }
    const ResultListModel& resultList() const { return *resultModel_; }
    // The worst event of this program run so far: the program's exit status.
    ExitStatus exitStatus() const { return exitStatus_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearListBox() override;
    void addListBoxLine(std::string_view line) override;
    void showMessage(MessageKind kind, const std::string& text) override;
    void closeMainWindow() override;

    void buildControls();
    void applySwitches();
    enum class DropTarget { Folder, ListFile };
    // Accepts a drag carrying a local path that suits the target (or refuses it) and, on the
    // drop, puts the path into the target's edit. False when the drag carries no URI list, so
    // that an edit keeps its own handling of dropped text.
    bool handleDrag(DropTarget target, QDropEvent* event, bool dropped);
    bool isOverListFileField(const QDropEvent* event) const;

    Settings settings_;
    Form1Services services_;
    std::unique_ptr<MessageBoxes> ownMessages_;
    std::unique_ptr<SaveFileDialog> ownSaveDialog_;
    ResultListModel* resultModel_; // owned through Qt's parent link
    ExitStatus exitStatus_ = ExitStatus::NormalEnd;
    bool shown_ = false;
    bool inShowHandler_ = false;
    bool closed_ = false;
};

} // namespace extora
