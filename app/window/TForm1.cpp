#include "app/window/TForm1.h"

#include "app/core/CommandLine.h"
#include "app/core/DirectoryPart.h"
#include "app/core/MessageTexts.h"
#include "app/core/ResultRecords.h"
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
#include "platform/layout/DesktopTextSize.h"
#include "platform/layout/ScreenFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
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
#include <QWindow>
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <limits>
#include <optional>

namespace extora {
namespace {

constexpr int clientWidth = 650;
constexpr int clientHeight = 706;
constexpr int designPixels = 16;
// The result list keeps at least this many design pixels when the window is made small.
constexpr int smallestList = 40;
// The narrowest design width: "Label3", the widest line that does not wrap, and its margins.
constexpr int narrowestWindow = 625;

using platform::AnchoredLayout;
constexpr unsigned topLeft = AnchoredLayout::Left | AnchoredLayout::Top;
constexpr unsigned topRight = AnchoredLayout::Right | AnchoredLayout::Top;
constexpr unsigned topWide = AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Top;
constexpr unsigned bottomRight = AnchoredLayout::Right | AnchoredLayout::Bottom;
constexpr unsigned bottomWide =
    AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Bottom;
constexpr unsigned everyEdge = topWide | AnchoredLayout::Bottom;

// The declared rectangles are the layout at its design font; the layout scales them and a label
// grows where the font in use needs more room (a word-wrapped one in height only), so that no
// caption is clipped.
QLabel* makeLabel(QWidget* parent, AnchoredLayout& layout, const QString& caption, QRect geometry,
                  unsigned edges = topLeft, bool wordWrap = false) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    layout.add(label, geometry, edges);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, AnchoredLayout& layout, const char* text, QRect geometry,
                    unsigned edges = topLeft) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    layout.add(edit, geometry, edges);
    // Settings of any length pass through the parameter file unchanged.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QPushButton* makeButton(QWidget* parent, AnchoredLayout& layout, const QString& caption,
                        QRect geometry, unsigned edges) {
    auto* button = new QPushButton(caption, parent);
    layout.add(button, geometry, edges);
    // Enter and Esc do nothing special in this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// "Calibri" 16 px; where Calibri is not installed its metric twin Carlito keeps the layout. The
// family is chosen once from the installed ones (a list any text needs read anyway): asking for a
// family that is not there, by hasFamily or by a font of that name, makes Qt ask fontconfig for
// its aliases and fallbacks, which cost a large share of the window's start.
QFont windowFont(int pixels) {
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
    font.setPixelSize(pixels);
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
      services_(std::move(services)), layout_({clientWidth, clientHeight}),
      controller_(services_.controller), resultModel_(new ResultListModel(this)),
      tailModel_(new QStringListModel(this)) {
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
    // The design's 16 px at the desktop's text size; the layout grows with the font's metrics.
    setFont(windowFont(platform::desktopTextPixels(designPixels)));
    layout_.setScale(platform::layoutScale(font(), designPixels));
    buildControls();
    setAcceptDrops(true);
    OutDirEdit->installEventFilter(this);
    EditFileListFname->installEventFilter(this);

    setMinimumSize(minimumClientSize());
    const QSize design = layout_.scaledDesign();
    resize((design + QSize(0, label1Growth(design))).expandedTo(minimumSize()));
    placeControls();
}

QSize TForm1::minimumClientSize() const {
    const QSize design = layout_.scaledDesign();
    // Wide enough for every label that does not wrap, high enough for the controls above and
    // below the list and a little of the list.
    int width = layout_.scaled(narrowestWindow);
    for (const QLabel* label : {Label2, Label3, Label4, Label5, Label6, Label7})
        width = std::max(width, layout_.placement(label, design).right() + layout_.scaled(13));
    const int height = design.height() - layout_.scaled(381 - smallestList) +
                       label1Growth({width, design.height()});
    return {width, height};
}

int TForm1::label1Growth(QSize client) const {
    // Label1 may need more lines than its design box holds (a longer translation, a font with
    // more leading): it first takes the margin above it, then the rows below move down.
    const QRect label1 = layout_.placement(Label1, client);
    const int room = layout_.scaled(56) - layout_.scaled(4);
    return std::max(0, label1.height() - room);
}

void TForm1::placeControls() {
    const int growth = label1Growth(size());
    const QSize client = size() - QSize(0, growth);
    layout_.apply(client);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != Label1 && !control->isWindow())
            control->move(control->x(), control->y() + growth);
    // Label1 ends above Label3, taking the top margin first.
    const QRect label1 = Label1->geometry();
    const int bottomLimit = Label3->y() - 1;
    if (label1.bottom() > bottomLimit)
        Label1->move(label1.x(), std::max(layout_.scaled(4), bottomLimit + 1 - label1.height()));
    // The status line takes a line of the list's room when it shows.
    if (StatusLine->isVisibleTo(this)) {
        const int lineHeight = StatusLine->sizeHint().height();
        QRect list = ListBox2->geometry();
        list.setBottom(list.bottom() - lineHeight);
        ListBox2->setGeometry(list);
        StatusLine->setGeometry(list.left(), list.bottom() + 1, list.width(), lineHeight);
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeControls();
}

TForm1::~TForm1() = default;

void TForm1::buildControls() {
    // Members in declaration order; positions and sizes in pixels at 96 dpi and the design font.
    // Controls keep their place to the left and top; the fields, the list and the status line
    // stretch with the window; the buttons on the right follow its right edge, the bottom row its
    // bottom edge.
    AnchoredLayout& at = layout_;
    Label1 = makeLabel(this, at,
                       tr("Extora is program which moves extension of all file in folder to file "
                          "name end, and applies the specified extension."),
                       {17, 16, 550, 38}, topWide, true);
    Label2 = makeLabel(this, at, tr("Folder in which file exists:"), {17, 90, 168, 19});
    OutDirEdit = makeEdit(this, at, "", {28, 111, 609, 27}, topWide);
    ButtonDir = makeButton(this, at, tr("Refer"), {560, 85, 75, 25}, topRight);
    Label3 = makeLabel(this, at,
                       tr("The specified extension is example of .hgl :  abc.001 --> abc001.hgl,   "
                          "def.002 --> def002.hgl"),
                       {17, 56, 595, 19});
    ButtonOK = makeButton(this, at, tr("Execute"), {458, 674, 75, 25}, bottomRight);
    ButtonCancel = makeButton(this, at, tr("Cancel"), {554, 673, 75, 25}, bottomRight);
    EditNewExt = makeEdit(this, at, "hgl", {465, 178, 70, 27});
    Label4 = makeLabel(this, at, tr("Extension after change (\".\" is not required):"),
                       {17, 182, 281, 19});
    EditFileListFname = makeEdit(this, at, "", {28, 227, 607, 27}, topWide);
    Label5 = makeLabel(this, at,
                       tr("File name which saves processing result file list (don't save, unless "
                          "it has typed):"),
                       {17, 208, 524, 19});
    ButtonListFile = makeButton(this, at, tr("Refer"), {564, 201, 70, 25}, topRight);
    ListBox2 = new QListView(this);
    at.add(ListBox2, {20, 284, 615, 381}, everyEdge);
    ListBox2->setModel(resultModel_);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox2->setUniformItemSizes(true);
    // A failed line's tooltip is its reason, which starts with a name anyone may have chosen.
    ListBox2->setItemDelegate(new PlainToolTipDelegate(ListBox2));
    Label6 = makeLabel(this, at, tr("Processing result file list (* mark is eroor file)"),
                       {22, 264, 294, 19});
    Label7 = makeLabel(
        this, at, tr("Extension before change (\".\" is not required, \"*\" is all extensions):"),
        {17, 152, 429, 19});
    EditOldExt = makeEdit(this, at, "*", {464, 146, 70, 27});
    // The added controls take the free room left of "Execute", so nothing above moves.
    ButtonPreview = makeButton(this, at, tr("Preview"), {370, 674, 75, 25}, bottomRight);
    ButtonUndo = makeButton(this, at, tr("Undo last run"), {250, 674, 110, 25}, bottomRight);
    ButtonUndo->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    at.add(ProgressBar1, {20, 676, 220, 21}, bottomWide);
    ProgressBar1->setFormat(QStringLiteral("%v / %m"));
    ProgressBar1->hide();
    // Placed under the list by placeControls, only while it shows.
    StatusLine = new QLabel(this);
    StatusLine->setTextFormat(Qt::PlainText);
    StatusLine->hide();
    // F8 and Shift+F8 as in the editors and compilers that step through errors with them; the
    // list's arrow keys with Ctrl are taken by its own moving without selecting.
    NextFailed = new QAction(tr("Next failed line"), ListBox2);
    NextFailed->setShortcut(QKeySequence(Qt::Key_F8));
    PreviousFailed = new QAction(tr("Previous failed line"), ListBox2);
    PreviousFailed->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (QAction* action : {NextFailed, PreviousFailed}) {
        action->setShortcutContext(Qt::WindowShortcut);
        ListBox2->addAction(action);
    }
    ListBox2->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(NextFailed, &QAction::triggered, this, [this] { goToFailedLine(true); });
    connect(PreviousFailed, &QAction::triggered, this, [this] { goToFailedLine(false); });
    watchCurrentLine();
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

    stopAction_ = new QAction(this);
    stopAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    stopAction_->setShortcutContext(Qt::WindowShortcut);
    stopAction_->setEnabled(false);
    addAction(stopAction_);
    connect(stopAction_, &QAction::triggered, this, &TForm1::askToStop);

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
    StatusLine->setAccessibleName(tr("Why the current line failed"));
    // The style shows a focused list only by its current row, which an empty list has none of;
    // the frame shows where the focus is instead.
    ListBox2->setStyleSheet(
        QStringLiteral("QListView:focus { border: 1px solid palette(highlight); }"));
}

void TForm1::announceNewModel() {
    // The accessibility layer keeps the rows it handed out, tied to the model they came from;
    // a new model is a reset to it, or its readers would go on reading the old model's rows.
    QAccessibleTableModelChangeEvent reset(ListBox2, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void TForm1::watchCurrentLine() {
    connect(ListBox2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm1::updateStatusLine, Qt::UniqueConnection);
    updateStatusLine();
}

void TForm1::updateStatusLine() {
    // Shown, once some line has a reason, for as long as the list shows all lines: a line that
    // moves from a failed line to another keeps the list where it is.
    const bool show = ListBox2->model() == resultModel_ && resultModel_->hasReasons();
    const QModelIndex current = ListBox2->currentIndex();
    StatusLine->setText(show && current.isValid()
                            ? resultModel_->shownReason(static_cast<std::size_t>(current.row()))
                            : QString());
    if (show != StatusLine->isVisibleTo(this)) {
        StatusLine->setVisible(show);
        placeControls();
    }
}

void TForm1::goToFailedLine(bool forward) {
    if (ListBox2->model() != resultModel_)
        return;
    const int row = resultModel_->nextFailed(ListBox2->currentIndex().row(), forward);
    if (row < 0) {
        QApplication::beep();
        return;
    }
    const QModelIndex index = resultModel_->index(row, 0);
    ListBox2->setCurrentIndex(index);
    ListBox2->scrollTo(index);
    ListBox2->setFocus(Qt::ShortcutFocusReason);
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
    if (running_)
        askToStop();
    else
        close();
}

void TForm1::askToStop() {
    if (!running_ || stopRequested_ || askingToStop_)
        return;
    // The run waits in this question: it goes on, or stops, once the question is answered.
    askingToStop_ = true;
    const bool stop = services_.messages->ask(
        NarrowText::toBytes(tr("Stop the run after the entry being renamed now? What was "
                               "renamed stays renamed and can be undone.")));
    askingToStop_ = false;
    stopRequested_ = stop && running_;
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
    // A preview the user stopped ends with the lines so far and no count of the whole.
    if (!result.stopped && !result.cancelled)
        showMessage(MessageKind::Information, previewEndText(result.entries, result.errors));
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
    if (result.cancelled) {
        closeMainWindow();
        return;
    }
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
    stopRequested_ = false;
    // The focus moves once, to the list where the lines appear, before the other controls are
    // closed to input: a focused control that is disabled hands its focus on along the tab
    // order, and each of those moves would be announced. "Cancel" stays open: it stops the run.
    if (running)
        ListBox2->setFocus(Qt::OtherFocusReason);
    for (QWidget* control : std::initializer_list<QWidget*>{
             OutDirEdit, ButtonDir, ButtonOK, EditNewExt, EditFileListFname, ButtonListFile,
             EditOldExt, ButtonPreview})
        control->setEnabled(!running);
    stopAction_->setEnabled(running);
    NextFailed->setEnabled(!running);
    PreviousFailed->setEnabled(!running);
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
    // The first showing centres the window in the screen's available area, shrunk to fit it.
    if (visible && !shown_ && !isVisible())
        platform::fitIntoScreen(*this, size());
    QWidget::setVisible(visible);
    if (!visible || shown_ || !isVisible())
        return;
    shown_ = true;
    // The frame is known once the window manager has framed the window; a frame larger than
    // the guess may push the window past the screen's edge (see eventFilter).
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    inShowHandler_ = true;
    FormShow();
    inShowHandler_ = false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A run cannot be cancelled; the window closes at its end.
    if (running_) {
        event->ignore();
        askToStop();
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
    // The fields are closed while a run goes on.
    if (running_) {
        event->ignore();
        return true;
    }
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
    if (watched == windowHandle() && event->type() == QEvent::Expose && !framed_) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            framed_ = true;
            windowHandle()->removeEventFilter(this);
            const QScreen* on = screen();
            if (on && !platform::fittingArea(*on).contains(frameGeometry()))
                platform::fitIntoScreen(*this, size());
        }
        return QWidget::eventFilter(watched, event);
    }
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
    updateStatusLine();
}

void TForm1::startLines(std::size_t total) {
    linesAdded_ = 0;
    // Until the run ends the list box shows the newest lines only (see showProgress); the full
    // list takes its place when the window shows a message or stays open. A window that just
    // closes never lays out the full list.
    tailModel_->setStringList({});
    ListBox2->setModel(tailModel_);
    announceNewModel();
    resultModel_->reserve(total);
    ProgressBar1->setRange(0, static_cast<int>(std::min<std::size_t>(total, INT_MAX)));
    ProgressBar1->setValue(0);
    pacer_.start();
}

void TForm1::addListBoxLine(std::string_view line) {
    resultModel_->stage(line);
    ++linesAdded_;
    // With "--json" the record follows in entryRenamed or entryFailed.
    if (services_.lineOutput && !services_.lineOutput->wantsJson())
        services_.lineOutput->writeLine(line);
    if (pacer_.lineAdded())
        showProgress();
}

void TForm1::entryRenamed(std::size_t number, std::string_view from, std::string_view to) {
    if (services_.lineOutput && services_.lineOutput->wantsJson())
        services_.lineOutput->writeRecord(renamedRecord(number, from, to));
}

void TForm1::entryFailed(std::size_t number, std::string_view name, std::string_view reason) {
    // Called right after the entry's failure line: the line's tooltip.
    resultModel_->stageReason(reason);
    if (services_.lineOutput && services_.lineOutput->wantsJson())
        services_.lineOutput->writeRecord(failedRecord(number, name, reason));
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
    // Paints the window and takes the user's input: the controls but "Cancel" are disabled, and
    // Cancel, Escape or the close box may ask to stop the run (askToStop).
    QCoreApplication::processEvents();
}

void TForm1::showAllLines() {
    resultModel_->commit();
    if (ListBox2->model() == resultModel_)
        return;
    ListBox2->setModel(resultModel_);
    announceNewModel();
    watchCurrentLine();
    if (pacer_.showing()) {
        ProgressBar1->setValue(static_cast<int>(std::min<std::size_t>(linesAdded_, INT_MAX)));
        ListBox2->scrollToBottom();
    }
}

void TForm1::showMessage(MessageKind kind, const std::string& text) {
    showAllLines();
    if (services_.lineOutput)
        services_.lineOutput->flush();
    // The window closes after a run's closing report: where failed lines were written to a
    // result list, the report says where they can be read afterwards.
    std::string shown = text;
    if (kind == MessageKind::Confirmation && running_ && resultModel_->hasReasons() &&
        !settings().FileListFname.empty())
        shown += "\n\n" +
                 NarrowText::toBytes(tr("The lines of this run are in %1.")
                                         .arg(NarrowText::toDisplayText(settings().FileListFname)));
    services_.messages->show(kind, shown);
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
