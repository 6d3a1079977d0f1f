#include "app/window/TForm1.h"

#include "app/core/CommandLineSwitches.h"
#include "app/core/DirectoryPart.h"
#include "app/core/MessageTexts.h"
#include "app/core/ParameterFile.h"
#include "app/core/ParameterFileLocation.h"
#include "app/core/RenameRun.h"
#include "app/window/DroppedPaths.h"
#include "app/window/FolderChooser.h"
#include "app/window/NarrowText.h"
#include "app/window/QtMessageBoxes.h"
#include "app/window/QtSaveFileDialog.h"
#include "app/window/ResultListModel.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/DirectoryExists.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace extora {
namespace {

constexpr int clientWidth = 650;
constexpr int clientHeight = 706;

// The declared sizes are the layout at its design font; a label grows where the font in use needs
// more room (a word-wrapped one in height only), so that no caption is clipped.
QLabel* makeLabel(QWidget* parent, const char* caption, QRect geometry, bool wordWrap = false) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    label->setGeometry(geometry);
    if (wordWrap)
        label->resize(geometry.width(),
                      std::max(geometry.height(), label->heightForWidth(geometry.width())));
    else
        label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* text, QRect geometry) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setGeometry(geometry);
    // Settings of any length pass through the parameter file unchanged.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* caption, QRect geometry) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(geometry);
    // Enter and Esc do nothing special in this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// "Calibri" 16 px; where Calibri is not installed its metric twin Carlito keeps the layout.
QFont windowFont() {
    if (!QFontDatabase::hasFamily(QStringLiteral("Calibri")))
        QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

TForm1::TForm1(Form1Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)), resultModel_(new ResultListModel(this)) {
    if (!services_.messages) {
        ownMessages_ = std::make_unique<QtMessageBoxes>(this);
        services_.messages = ownMessages_.get();
    }
    if (!services_.saveDialog) {
        ownSaveDialog_ = std::make_unique<QtSaveFileDialog>(this);
        services_.saveDialog = ownSaveDialog_.get();
    }
    SaveDialog1 = services_.saveDialog;

    setWindowTitle(QStringLiteral("Extora"));
    setFont(windowFont());
    setFixedSize(clientWidth, clientHeight);
    buildControls();
    setAcceptDrops(true);
    OutDirEdit->installEventFilter(this);
    EditFileListFname->installEventFilter(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    // Members in declaration order; positions and sizes in pixels at 96 dpi.
    Label1 = makeLabel(this,
                       "Extora is program which moves extension of all file in folder to file "
                       "name end, and applies the specified extension.",
                       {17, 16, 550, 38}, true);
    Label2 = makeLabel(this, "Folder in which file exists:", {17, 90, 168, 19});
    OutDirEdit = makeEdit(this, "", {28, 111, 609, 27});
    ButtonDir = makeButton(this, "Refer", {560, 85, 75, 25});
    Label3 = makeLabel(this,
                       "The specified extension is example of .hgl :  abc.001 --> abc001.hgl,   "
                       "def.002 --> def002.hgl",
                       {17, 56, 595, 19});
    ButtonOK = makeButton(this, "Execute", {458, 674, 75, 25});
    ButtonCancel = makeButton(this, "Cancel", {554, 673, 75, 25});
    EditNewExt = makeEdit(this, "hgl", {465, 178, 70, 27});
    Label4 = makeLabel(this, "Extension after change (\".\" is not required):", {17, 182, 281, 19});
    EditFileListFname = makeEdit(this, "", {28, 227, 607, 27});
    Label5 = makeLabel(this,
                       "File name which saves processing result file list (don't save, unless "
                       "it has typed):",
                       {17, 208, 524, 19});
    ButtonListFile = makeButton(this, "Refer", {564, 201, 70, 25});
    ListBox2 = new QListView(this);
    ListBox2->setGeometry(20, 284, 615, 381);
    ListBox2->setModel(resultModel_);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox2->setUniformItemSizes(true);
    Label6 =
        makeLabel(this, "Processing result file list (* mark is eroor file)", {22, 264, 294, 19});
    Label7 =
        makeLabel(this, "Extension before change (\".\" is not required, \"*\" is all extensions):",
                  {17, 152, 429, 19});
    EditOldExt = makeEdit(this, "*", {464, 146, 70, 27});

    setTabOrder(OutDirEdit, ButtonDir);
    setTabOrder(ButtonDir, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
    setTabOrder(ButtonCancel, EditNewExt);
    setTabOrder(EditNewExt, EditFileListFname);
    setTabOrder(EditFileListFname, ButtonListFile);
    setTabOrder(ButtonListFile, ListBox2);
    setTabOrder(ListBox2, EditOldExt);

    connect(ButtonDir, &QPushButton::clicked, this, &TForm1::ButtonDirClick);
    connect(ButtonListFile, &QPushButton::clicked, this, &TForm1::ButtonListFileClick);
    connect(EditFileListFname, &QLineEdit::textChanged, this, &TForm1::EditFileListFnameChange);
    connect(ButtonCancel, &QPushButton::clicked, this, &TForm1::ButtonCancelClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TForm1::ButtonOKClick);
}

void TForm1::ButtonDirClick() {
    if (!services_.folderChooser)
        return;
    std::string path = NarrowText::toBytes(OutDirEdit->text());
    if (path.empty())
        path = platform::currentDirectory();
    FolderChooser& chooser = *services_.folderChooser;
    chooser.setFolderPath(path);
    if (chooser.showModal() == FolderChooser::ResultOk)
        OutDirEdit->setText(NarrowText::toEditText(chooser.FolderPath()));
}

void TForm1::ButtonListFileClick() {
    SaveDialog1->setInitialDir(directoryPart(NarrowText::toBytes(EditFileListFname->text())));
    if (const std::optional<std::string> chosen = SaveDialog1->execute()) {
        settings_.FileListFname = *chosen;
        EditFileListFname->setText(NarrowText::toEditText(*chosen));
    }
}

void TForm1::EditFileListFnameChange(const QString& text) {
    settings_.FileListFname = NarrowText::toBytes(text);
}

void TForm1::ButtonCancelClick() {
    close();
}

void TForm1::ButtonOKClick() {
    const RunInputs inputs{NarrowText::toBytes(OutDirEdit->text()),
                           NarrowText::toBytes(EditOldExt->text()),
                           NarrowText::toBytes(EditNewExt->text())};
    const RunResult result = runRename(settings_, inputs, *this);
    if (result.outcome == RunOutcome::StoppedAtCheck)
        exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
    if (result.errors > 0)
        exitStatus_ = worse(exitStatus_, ExitStatus::RenamesFailed);
    if (!result.resultListComplete)
        exitStatus_ = worse(exitStatus_, ExitStatus::ResultListIncomplete);
}

void TForm1::FormShow() {
    settings_.ParFileName = parameterFilePath(services_.executablePath);
    const std::optional<ParameterValues> loaded = loadParameterFile(settings_.ParFileName);
    if (!loaded) {
        exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
        services_.messages->show(MessageKind::Warning,
                                 parameterFileFailedText(settings_.ParFileName));
        return;
    }
    settings_.OutDir = loaded->folder;
    settings_.OldExt = loaded->oldExt;
    settings_.NewExt = loaded->newExt;
    settings_.FileListFname = loaded->fileListFname;
    OutDirEdit->setText(NarrowText::toEditText(settings_.OutDir));
    EditOldExt->setText(NarrowText::toEditText(settings_.OldExt));
    EditNewExt->setText(NarrowText::toEditText(settings_.NewExt));
    EditFileListFname->setText(NarrowText::toEditText(settings_.FileListFname));

    applySwitches();
    if (settings_.AutoRun)
        ButtonOKClick();
}

void TForm1::applySwitches() {
    settings_.AutoRun = false;
    const SwitchValues values = walkSwitches(services_.arguments);
    if (values.folder) {
        settings_.OutDir = *values.folder;
        OutDirEdit->setText(NarrowText::toEditText(settings_.OutDir));
    }
    if (values.newExt) {
        settings_.NewExt = *values.newExt;
        EditNewExt->setText(NarrowText::toEditText(settings_.NewExt));
    }
    if (values.fileListFname) {
        settings_.FileListFname = *values.fileListFname;
        EditFileListFname->setText(NarrowText::toEditText(settings_.FileListFname));
    }
    if (values.oldExt) {
        settings_.OldExt = *values.oldExt;
        EditOldExt->setText(NarrowText::toEditText(settings_.OldExt));
    }
    settings_.AutoRun = values.AutoRun;
}

void TForm1::FormClose() {
    const ParameterValues values{NarrowText::toBytes(OutDirEdit->text()),
                                 NarrowText::toBytes(EditOldExt->text()),
                                 NarrowText::toBytes(EditNewExt->text()), settings_.FileListFname};
    if (!saveParameterFile(settings_.ParFileName, values)) {
        exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
        services_.messages->show(MessageKind::Warning,
                                 parameterFileFailedText(settings_.ParFileName));
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    inShowHandler_ = true;
    FormShow();
    inShowHandler_ = false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

bool TForm1::handleDrag(DropTarget target, QDropEvent* event, bool dropped) {
    if (!event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        return false;
    std::optional<std::string> path = DroppedPaths::firstOf(event->mimeData());
    if (path && target == DropTarget::ListFile && platform::directoryExists(*path))
        path.reset();
    // Only a copy or a link leaves the dragged item where it is; a source offering nothing but
    // a move would take the drop as leave to delete its item.
    const Qt::DropActions offered = event->possibleActions();
    const Qt::DropAction action = offered & Qt::CopyAction   ? Qt::CopyAction
                                  : offered & Qt::LinkAction ? Qt::LinkAction
                                                             : Qt::IgnoreAction;
    if (!path || action == Qt::IgnoreAction) {
        event->ignore();
        return true;
    }
    event->setDropAction(action);
    event->accept();
    if (!dropped)
        return true;
    if (target == DropTarget::Folder)
        OutDirEdit->setText(NarrowText::toEditText(DroppedPaths::folderFor(*path)));
    else
        EditFileListFname->setText(NarrowText::toEditText(*path));
    return true;
}

// A drag that a child refuses is offered to the window next. The result-list field refuses a
// folder, which must then not land in the folder field instead.
bool TForm1::isOverListFileField(const QDropEvent* event) const {
    const QWidget* child = childAt(event->position().toPoint());
    return child && (child == EditFileListFname || EditFileListFname->isAncestorOf(child));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (isOverListFileField(event) || !handleDrag(DropTarget::Folder, event, false))
        event->ignore();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (isOverListFileField(event) || !handleDrag(DropTarget::Folder, event, false))
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    if (isOverListFileField(event) || !handleDrag(DropTarget::Folder, event, true))
        event->ignore();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool dropped = event->type() == QEvent::Drop;
    if (!dropped && event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove)
        return QWidget::eventFilter(watched, event);
    if (watched == OutDirEdit)
        return handleDrag(DropTarget::Folder, static_cast<QDropEvent*>(event), dropped);
    if (watched == EditFileListFname)
        return handleDrag(DropTarget::ListFile, static_cast<QDropEvent*>(event), dropped);
    return QWidget::eventFilter(watched, event);
}

void TForm1::clearListBox() {
    resultModel_->clear();
}

void TForm1::addListBoxLine(std::string_view line) {
    resultModel_->stage(line);
}

void TForm1::showMessage(MessageKind kind, const std::string& text) {
    resultModel_->commit();
    services_.messages->show(kind, text);
}

void TForm1::closeMainWindow() {
    resultModel_->commit();
    // Closing a window from inside its own show event would hide it half shown: the unattended
    // run, started from the show handler, closes it right after the show has finished.
    if (inShowHandler_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else
        close();
}

} // namespace extora
