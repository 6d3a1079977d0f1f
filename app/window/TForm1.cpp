#include "app/window/TForm1.h"

#include "app/core/CommandLine.h"
#include "app/core/DirectoryPart.h"
#include "app/core/MessageTexts.h"
#include "app/core/StdoutLines.h"
#include "app/window/DroppedPaths.h"
#include "app/window/FolderChooser.h"
#include "app/window/NarrowText.h"
#include "app/window/PlainToolTipDelegate.h"
#include "app/window/QtMessageBoxes.h"
#include "app/window/QtSaveFileDialog.h"
#include "app/window/ResultListModel.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/DirectoryExists.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <limits>
#include <optional>

namespace extora {
namespace {

constexpr int clientWidth = 650;
constexpr int clientHeight = 706;

// The declared sizes are the layout at its design font; a label grows where the font in use needs
// more room (a word-wrapped one in height only), so that no caption is clipped.
QLabel* makeLabel(QWidget* parent, const QString& caption, QRect geometry, bool wordWrap = false) {
    auto* label = new QLabel(caption, parent);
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

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Enter and Esc do nothing special in this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// "Calibri" 16 px; where Calibri is not installed its metric twin Carlito keeps the layout. The
// family is chosen once from the installed ones (a list any text needs read anyway): asking for a
// family that is not there, by hasFamily or by a font of that name, makes Qt ask fontconfig for
// its aliases and fallbacks, which cost a large share of the window's start.
QFont windowFont() {
    const QStringList installed = QFontDatabase::families();
    const QString calibri = QStringLiteral("Calibri");
    const QString carlito = QStringLiteral("Carlito");
    QString family = calibri;
    if (!installed.contains(calibri, Qt::CaseInsensitive)) {
        if (installed.contains(carlito, Qt::CaseInsensitive))
            family = carlito;
        else
            QFont::insertSubstitution(calibri, carlito);
    }
    QFont font(family);
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

// The main window is a plain widget, which Qt's accessibility layer presents as a pane; screen
// readers announce a window by the window role.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("extora::TForm1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(Form1Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)), controller_(services_.controller),
      resultModel_(new ResultListModel(this)), tailModel_(new QStringListModel(this)) {
    if (!controller_) {
        ownController_ = std::make_unique<RunController>(services_.executablePath,
                                                         parseCommandLine(services_.arguments),
                                                         services_.journalFolder);
        controller_ = ownController_.get();
    }
    if (!services_.messages) {
        ownMessages_ = std::make_unique<QtMessageBoxes>(this);
        services_.messages = ownMessages_.get();
    }
    if (!services_.saveDialog) {
        ownSaveDialog_ = std::make_unique<QtSaveFileDialog>(this);
        services_.saveDialog = ownSaveDialog_.get();
    }
    SaveDialog1 = services_.saveDialog;

    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsWindow);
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
                       tr("Extora is program which moves extension of all file in folder to file "
                          "name end, and applies the specified extension."),
                       {17, 16, 550, 38}, true);
    Label2 = makeLabel(this, tr("Folder in which file exists:"), {17, 90, 168, 19});
    OutDirEdit = makeEdit(this, "", {28, 111, 609, 27});
    ButtonDir = makeButton(this, tr("Refer"), {560, 85, 75, 25});
    Label3 = makeLabel(this,
                       tr("The specified extension is example of .hgl :  abc.001 --> abc001.hgl,   "
                          "def.002 --> def002.hgl"),
                       {17, 56, 595, 19});
    ButtonOK = makeButton(this, tr("Execute"), {458, 674, 75, 25});
    ButtonCancel = makeButton(this, tr("Cancel"), {554, 673, 75, 25});
    EditNewExt = makeEdit(this, "hgl", {465, 178, 70, 27});
    Label4 =
        makeLabel(this, tr("Extension after change (\".\" is not required):"), {17, 182, 281, 19});
    EditFileListFname = makeEdit(this, "", {28, 227, 607, 27});
    Label5 = makeLabel(this,
                       tr("File name which saves processing result file list (don't save, unless "
                          "it has typed):"),
                       {17, 208, 524, 19});
    ButtonListFile = makeButton(this, tr("Refer"), {564, 201, 70, 25});
    ListBox2 = new QListView(this);
    ListBox2->setGeometry(20, 284, 615, 381);
    ListBox2->setModel(resultModel_);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox2->setUniformItemSizes(true);
    // A failed line's tooltip is its reason, which starts with a name anyone may have chosen.
    ListBox2->setItemDelegate(new PlainToolTipDelegate(ListBox2));
    Label6 = makeLabel(this, tr("Processing result file list (* mark is eroor file)"),
                       {22, 264, 294, 19});
    Label7 = makeLabel(
        this, tr("Extension before change (\".\" is not required, \"*\" is all extensions):"),
        {17, 152, 429, 19});
    EditOldExt = makeEdit(this, "*", {464, 146, 70, 27});
    // The added controls take the free room left of "Execute", so nothing above moves.
    ButtonPreview = makeButton(this, tr("Preview"), {370, 674, 75, 25});
    ButtonUndo = makeButton(this, tr("Undo last run"), {250, 674, 110, 25});
    ButtonUndo->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(20, 676, 220, 21);
    ProgressBar1->setFormat(QStringLiteral("%v / %m"));
    ProgressBar1->hide();
    describeControls();

    setTabOrder(OutDirEdit, ButtonDir);
    setTabOrder(ButtonDir, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
    setTabOrder(ButtonCancel, EditNewExt);
    setTabOrder(EditNewExt, EditFileListFname);
    setTabOrder(EditFileListFname, ButtonListFile);
    setTabOrder(ButtonListFile, ListBox2);
    setTabOrder(ListBox2, EditOldExt);
    setTabOrder(EditOldExt, ButtonUndo);
    setTabOrder(ButtonUndo, ButtonPreview);

    connect(ButtonDir, &QPushButton::clicked, this, &TForm1::ButtonDirClick);
    connect(ButtonListFile, &QPushButton::clicked, this, &TForm1::ButtonListFileClick);
    connect(EditFileListFname, &QLineEdit::textChanged, this, &TForm1::EditFileListFnameChange);
    connect(ButtonCancel, &QPushButton::clicked, this, &TForm1::ButtonCancelClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TForm1::ButtonOKClick);
    connect(ButtonPreview, &QPushButton::clicked, this, &TForm1::ButtonPreviewClick);
    connect(ButtonUndo, &QPushButton::clicked, this, &TForm1::ButtonUndoClick);
}

void TForm1::describeControls() {
    // A label beside a control names it, for assistive technology and as its mnemonic's target.
    Label2->setBuddy(OutDirEdit);
    Label7->setBuddy(EditOldExt);
    Label4->setBuddy(EditNewExt);
    Label5->setBuddy(EditFileListFname);
    Label6->setBuddy(ListBox2);
    ListBox2->setAccessibleName(Label6->text());
    // The two "Refer" buttons say what they choose.
    ButtonDir->setAccessibleName(tr("Refer: folder in which file exists"));
    ButtonListFile->setAccessibleName(tr("Refer: file which saves processing result file list"));
    ButtonDir->setToolTip(ButtonDir->accessibleName());
    ButtonListFile->setToolTip(ButtonListFile->accessibleName());
    ProgressBar1->setAccessibleName(tr("Progress"));
    // The style shows a focused list only by its current row, which an empty list has none of;
    // the frame shows where the focus is instead.
    ListBox2->setStyleSheet(
        QStringLiteral("QListView:focus { border: 1px solid palette(highlight); }"));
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
        controller_->settings().FileListFname = *chosen;
        EditFileListFname->setText(NarrowText::toEditText(*chosen));
    }
}

void TForm1::EditFileListFnameChange(const QString& text) {
    controller_->settings().FileListFname = NarrowText::toBytes(text);
}

void TForm1::ButtonCancelClick() {
    close();
}

RunInputs TForm1::inputs() const {
    return {NarrowText::toBytes(OutDirEdit->text()), NarrowText::toBytes(EditOldExt->text()),
            NarrowText::toBytes(EditNewExt->text())};
}

void TForm1::ButtonOKClick() {
    setRunning(true);
    RunInputs run = inputs();
    if (previewed_ && previewed_->folderText == run.folder)
        run.previewedFolder = previewed_->folder;
    const RunResult result = controller_->run(std::move(run), *this);
    if (result.outcome == RunOutcome::StoppedAtCheck)
        setRunning(false);
}

void TForm1::ButtonPreviewClick() {
    setRunning(true);
    const RunInputs previewedInputs = inputs();
    const PreviewResult result = controller_->preview(previewedInputs, *this);
    previewed_.reset();
    if (result.folder)
        previewed_ = Previewed{previewedInputs.folder, *result.folder};
    setRunning(false);
    if (!result.stopped)
        showMessage(MessageKind::Confirmation, previewEndText(result.entries, result.errors));
}

void TForm1::ButtonUndoClick() {
    // A run whose folder is gone is passed over, so that it never keeps older runs from the undo;
    // a run still going (another program's) is passed over with a word.
    const JournalStore store = controller_->journals();
    const std::optional<JournalContents> journal = store.newestNotUndone(
        [](const JournalContents& run) { return openRunFolder(run).valid(); },
        [&](const std::string& path) {
            const std::vector<std::string> kept = store.journals();
            const auto at = std::find(kept.begin(), kept.end(), path);
            showMessage(MessageKind::Warning,
                        runStillGoingText(static_cast<std::size_t>(at - kept.begin()) + 1));
        });
    if (!journal) {
        showMessage(MessageKind::Warning, nothingToUndoText());
        updateUndoButton();
        return;
    }
    // A journal that cannot be read is refused by the undo itself, without a question.
    if (journal->readError == 0 &&
        !services_.messages->ask(undoQuestionText(journal->folder, entriesToPutBack(*journal))))
        return;
    setRunning(true);
    const UndoResult result = controller_->undo(*journal, *this);
    if (result.stopped) {
        setRunning(false);
        return;
    }
    // Ends like a run: the closing report, then the window closes.
    if (!settings().AutoRun)
        showMessage(MessageKind::Confirmation,
                    result.errors == 0 ? normalEndText() : errorCountText(result.errors));
    closeMainWindow();
}

void TForm1::updateUndoButton() {
    ButtonUndo->setEnabled(controller_->journals().hasRunToUndo());
}

void TForm1::setRunning(bool running) {
    running_ = running;
    for (QWidget* control : std::initializer_list<QWidget*>{
             OutDirEdit, ButtonDir, ButtonOK, ButtonCancel, EditNewExt, EditFileListFname,
             ButtonListFile, EditOldExt, ButtonPreview})
        control->setEnabled(!running);
    if (running) {
        ButtonUndo->setEnabled(false);
    } else {
        showAllLines();
        ProgressBar1->hide();
        updateUndoButton();
    }
}

void TForm1::FormShow() {
    // Without a readable parameter file the edits keep their initial texts (but for a folder
    // given by "--folder") and the switches are not read.
    const bool loaded = controller_->loadSettings(*services_.messages);
    const ParameterValues& values = controller_->loadedValues();
    OutDirEdit->setText(NarrowText::toEditText(values.folder));
    if (!loaded)
        return;
    EditOldExt->setText(NarrowText::toEditText(values.oldExt));
    EditNewExt->setText(NarrowText::toEditText(values.newExt));
    EditFileListFname->setText(NarrowText::toEditText(values.fileListFname));
    updateUndoButton();
    if (settings().AutoRun)
        ButtonOKClick();
}

void TForm1::FormClose() {
    const ParameterValues values{NarrowText::toBytes(OutDirEdit->text()),
                                 NarrowText::toBytes(EditOldExt->text()),
                                 NarrowText::toBytes(EditNewExt->text()), settings().FileListFname};
    controller_->saveSettings(values, *services_.messages);
}

void TForm1::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || shown_ || !isVisible())
        return;
    shown_ = true;
    inShowHandler_ = true;
    FormShow();
    inShowHandler_ = false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A run cannot be cancelled; the window closes at its end.
    if (running_) {
        event->ignore();
        return;
    }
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

void TForm1::startLines(std::size_t total) {
    linesAdded_ = 0;
    // Until the run ends the list box shows the newest lines only (see showProgress); the full
    // list takes its place when the window shows a message or stays open. A window that just
    // closes never lays out the full list.
    tailModel_->setStringList({});
    ListBox2->setModel(tailModel_);
    resultModel_->reserve(total);
    ProgressBar1->setRange(0, static_cast<int>(std::min<std::size_t>(total, INT_MAX)));
    ProgressBar1->setValue(0);
    pacer_.start();
}

void TForm1::addListBoxLine(std::string_view line) {
    resultModel_->stage(line);
    ++linesAdded_;
    if (services_.lineOutput)
        services_.lineOutput->writeLine(line);
    if (pacer_.lineAdded())
        showProgress();
}

void TForm1::entryFailed(std::size_t, std::string_view, std::string_view reason) {
    // Called right after the entry's failure line: the line's tooltip.
    resultModel_->stageReason(reason);
}

void TForm1::showProgress() {
    ProgressBar1->setValue(static_cast<int>(std::min<std::size_t>(linesAdded_, INT_MAX)));
    ProgressBar1->show();
    // A screenful and some: the list box is closed to input, so nobody scrolls further up.
    constexpr std::size_t tailLines = 32;
    const std::size_t count = resultModel_->lineCount();
    QStringList tail;
    for (std::size_t row = count > tailLines ? count - tailLines : 0; row < count; ++row)
        tail.append(NarrowText::toDisplayText(resultModel_->line(row)));
    tailModel_->setStringList(tail);
    ListBox2->scrollToBottom();
    if (services_.lineOutput)
        services_.lineOutput->flush();
    // Paints the window; the user's input waits (and meets disabled controls) until the run ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::showAllLines() {
    resultModel_->commit();
    if (ListBox2->model() == resultModel_)
        return;
    ListBox2->setModel(resultModel_);
    if (pacer_.showing()) {
        ProgressBar1->setValue(static_cast<int>(std::min<std::size_t>(linesAdded_, INT_MAX)));
        ListBox2->scrollToBottom();
    }
}

void TForm1::showMessage(MessageKind kind, const std::string& text) {
    showAllLines();
    if (services_.lineOutput)
        services_.lineOutput->flush();
    services_.messages->show(kind, text);
}

void TForm1::closeMainWindow() {
    resultModel_->commit();
    if (services_.lineOutput)
        services_.lineOutput->flush();
    running_ = false;
    // Closing a window from inside its own show event would hide it half shown: the unattended
    // run, started from the show handler, closes it right after the show has finished.
    if (inShowHandler_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else
        close();
}

} // namespace extora
