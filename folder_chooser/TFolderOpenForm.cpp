#include "folder_chooser/TFolderOpenForm.h"

#include "folder_chooser/UpFolderPicture.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/FileIdentity.h"
#include "platform/layout/DesktopTextSize.h"
#include "platform/layout/ScreenFit.h"
#include "platform/text/WideText.h"
#include "shell_menu/TContextMenuEx.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {

constexpr int clientWidth = 498;
constexpr int clientHeight = 464;
constexpr int designPixels = 12;
// The tree keeps at least this many design pixels when the dialog is made small.
constexpr int smallestTree = 80;

using platform::AnchoredLayout;
constexpr unsigned topLeft = AnchoredLayout::Left | AnchoredLayout::Top;
constexpr unsigned topRight = AnchoredLayout::Right | AnchoredLayout::Top;
constexpr unsigned topWide = AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Top;
constexpr unsigned bottomLeft = AnchoredLayout::Left | AnchoredLayout::Bottom;
constexpr unsigned bottomRight = AnchoredLayout::Right | AnchoredLayout::Bottom;
constexpr unsigned bottomWide =
    AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Bottom;

// "ＭＳ Ｐゴシック" 12 px for Japanese text; where it is not installed, IPA P Gothic (proportional,
// as it is) or else IPA Gothic stands in. Latin text is drawn in DejaVu Sans, the desktop's Latin
// face, listed first: the Japanese faces draw the backslash as a yen sign, which would make a
// path or an escaped byte ("\xE9") read wrong.
QFont dialogFont(int pixels) {
    const QString family = QStringLiteral("ＭＳ Ｐゴシック");
    if (!QFontDatabase::hasFamily(family))
        QFont::insertSubstitutions(family,
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), family});
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

// The declared sizes are the layout at its design font; the layout scales them, and a label grows
// where the font in use needs more room, so that no caption is clipped.
QLabel* makeLabel(QWidget* parent, AnchoredLayout& layout, const QString& caption, QRect geometry,
                  unsigned edges) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.add(label, geometry, edges);
    return label;
}

QPushButton* makeButton(QWidget* parent, AnchoredLayout& layout, const QString& caption,
                        QRect geometry, unsigned edges) {
    auto* button = new QPushButton(caption, parent);
    layout.add(button, geometry, edges);
    return button;
}

// Where "上へ" leads from the folder `selected` once ".." made `parent` the current directory:
// the folder named by `selected` without its last component when that is the same directory, so
// that the way up stays in the branch the path opened under (the home folder's, also when a
// symbolic link leads there); else `parent` as the system reports it.
std::string upOneLevel(const std::string& selected, const std::string& parent) {
    std::string lexical = selected;
    while (lexical.size() > 1 && lexical.back() == '/')
        lexical.pop_back();
    const auto slash = lexical.find_last_of('/');
    lexical = slash == 0 || slash == std::string::npos ? "/" : lexical.substr(0, slash);
    const auto here = platform::FileIdentity::of(parent);
    if (here && platform::FileIdentity::of(lexical) == here)
        return lexical;
    return parent;
}

} // namespace

TFolderOpenForm::TFolderOpenForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      layout_({clientWidth, clientHeight}) {
    setWindowTitle(tr("フォルダーの選択"));
    // The design's 12 px at the desktop's text size; the layout grows with the font's metrics.
    setFont(dialogFont(platform::desktopTextPixels(designPixels)));
    layout_.setScale(platform::layoutScale(font(), designPixels));
    buildControls();
    const QSize design = layout_.scaledDesign();
    setMinimumSize(layout_.scaled(320), design.height() - layout_.scaled(335 - smallestTree));
    resize(design);
    layout_.apply(size());

    // The form's loading: the tree first, then the combo box that shows its selection.
    FolderView1->Loaded();
    ComboView1->Loaded();
}

TFolderOpenForm::~TFolderOpenForm() {
    // The controls go after this body; the edit must not hear of their teardown.
    disconnect(FolderView1, nullptr, this, nullptr);
}

void TFolderOpenForm::buildControls() {
    // Members in declaration order; positions and sizes in pixels at 96 dpi.
    // The tree takes the dialog's extra room; the field and the buttons under it follow the
    // bottom edge, "上へ" the right one.
    AnchoredLayout& at = layout_;
    SelectFilename = new QLineEdit(this);
    at.add(SelectFilename, {4, 408, 490, 20}, bottomWide);
    SelectFilename->setMaxLength(std::numeric_limits<int>::max());
    Label1 = makeLabel(this, at, tr("アドレス："), {8, 10, 46, 12}, topLeft);
    Label4 = makeLabel(this, at, tr("選択フォルダ名："), {3, 391, 85, 12}, bottomLeft);
    ButtonOK = makeButton(this, at, tr("開く"), {309, 436, 75, 25}, bottomRight);
    ButtonOK->setDefault(true);
    ButtonCancel = makeButton(this, at, tr("取消"), {389, 436, 75, 25}, bottomRight);
    ComboView1 = new TComboView(this);
    at.add(ComboView1, {60, 6, 369, 22}, topWide);
    FolderView1 = new TFolderView(this);
    at.add(FolderView1, {4, 48, 487, 335}, topWide | AnchoredLayout::Bottom);
    BitBtn1 = makeButton(this, at, tr("上へ"), {436, 5, 57, 23}, topRight);
    BitBtn1->setIcon(upFolderPicture());
    BitBtn1->setIconSize(QSize(at.scaled(18), at.scaled(16)));
    Panel1 = new QLabel(tr(" フォルダ"), this);
    Panel1->setTextFormat(Qt::PlainText);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    at.add(Panel1, {3, 31, 489, 17}, topWide);
    ContextMenuEx1 = new TContextMenuEx(this);

    ComboView1->SetFolderView(FolderView1);
    ComboView1->SetItemHeight(at.scaled(16));
    FolderView1->SetContextMenu(ContextMenuEx1);
    FolderView1->setRootIsDecorated(false); // no expand sign before the root
    FolderView1->SetRightClickSelect(true);
    FolderView1->setIndentation(19);

    // Names for assistive technology: the labels name the controls beside them (the combo box's
    // drop-down list too), the heading bar the tree.
    Label1->setBuddy(ComboView1);
    Label4->setBuddy(SelectFilename);
    ComboView1->setAccessibleName(Label1->text());
    ComboView1->view()->setAccessibleName(Label1->text());
    FolderView1->setAccessibleName(Panel1->text().trimmed());
    // The style marks a focused tree only by a thin frame round its current row: the tree's own
    // frame shows where the focus is, as the main window's list does.
    FolderView1->setStyleSheet(
        QStringLiteral("TFolderView { border: 1px solid palette(mid); }"
                       " TFolderView:focus { border: 2px solid palette(highlight); }"));
    // The hidden header's one column is still read out by screen readers, by default as "1".
    FolderView1->setHeaderLabel(Panel1->text().trimmed());

    setTabOrder(ButtonOK, ButtonCancel);
    setTabOrder(ButtonCancel, SelectFilename);
    setTabOrder(SelectFilename, ComboView1);
    setTabOrder(ComboView1, FolderView1);
    setTabOrder(FolderView1, BitBtn1);
    ButtonOK->setFocus(); // the first in the tab order has the focus at the first showing

    connect(FolderView1, &TFolderView::OnChange, this, &TFolderOpenForm::FolderView1Change);
    connect(FolderView1, &TFolderView::OnRenamed, this, &TFolderOpenForm::FolderView1Renamed);
    connect(ButtonOK, &QPushButton::clicked, this, &TFolderOpenForm::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFolderOpenForm::ButtonCancelClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFolderOpenForm::BitBtn1Click);
}

void TFolderOpenForm::FormShow() {
    if (!FolderView1->SelectPath(FolderPath.empty() ? platform::currentDirectory() : FolderPath)) {
        // A path the tree cannot select is handed back as it came, so that confirming loses
        // nothing the caller had.
        SelectFilename->setText(platform::toDisplayQString(FolderPath));
        return;
    }
    std::string selected;
    FolderView1->GetSelectedPath(selected);
    SelectFilename->setText(platform::toDisplayQString(selected));
}

void TFolderOpenForm::FolderView1Change(TFolderNode*) {
    std::string selected;
    FolderView1->GetSelectedPath(selected);
    SelectFilename->setText(platform::toDisplayQString(selected));
}

void TFolderOpenForm::FolderView1Renamed(TFolderNode* node) {
    for (const TFolderNode* p = FolderView1->Selected(); p; p = p->Parent())
        if (p == node) {
            FolderView1Change(FolderView1->Selected());
            return;
        }
}

void TFolderOpenForm::ButtonOKClick() {
    FolderPath = platform::fromDisplayQString(SelectFilename->text());
    done(ResultOk);
}

void TFolderOpenForm::ButtonCancelClick() {
    done(ResultCancel);
}

void TFolderOpenForm::BitBtn1Click() {
    // Without a way back to the current directory nothing is changed.
    const platform::SavedCurrentDirectory saved;
    if (!saved.valid())
        return;
    std::string selected;
    FolderView1->GetSelectedPath(selected);
    // Only an absolute path names a file-system folder; a "::" name is no relative path.
    if (selected.empty() || selected.front() != '/' || !platform::setCurrentDirectory(selected))
        return;
    platform::setCurrentDirectory("..");
    FolderView1->SelectPath(upOneLevel(selected, platform::currentDirectory()));
    saved.restore();
}

void TFolderOpenForm::reject() {
    done(ResultCancel);
}

void TFolderOpenForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centre();
    // The window manager tells the frame by the time the window is first exposed, also where no
    // move follows (see eventFilter).
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    FormShow();
    // Hiding a window lets the toolkit pass its focus on along the tab order, so that each
    // showing would start one control further; the control that had it when the dialog last
    // ended gets it back (the first in the tab order at the first showing).
    (lastFocus_ ? lastFocus_.data() : static_cast<QWidget*>(ButtonOK))->setFocus();
}

void TFolderOpenForm::done(int result) {
    lastFocus_ = focusWidget();
    QDialog::done(result);
}

void TFolderOpenForm::centre() {
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    // The window with its frame is centred. Before the first mapping the frame is not known yet,
    // and the window manager may tell it only after the first exposure: the frame of a window it
    // already decorates stands in for it, and the client is placed inside that frame (a move
    // without a known frame places the client). Once the real frame is known (moveEvent,
    // exposure) and differs, the dialog is centred again, so that the first showing sits where
    // every later one does.
    QRect frame = frameGeometry();
    QMargins margins; // the guessed frame; none where the real one is known
    const bool guessed = frame == geometry();
    if (guessed) {
        margins = frameMarginsOfAnotherWindow();
        frame = frame.marginsAdded(margins);
    }
    // A dialog larger than the screen's room shrinks to it, its tree giving up the room.
    const QRect area = platform::fittingArea(*shownOn);
    const QSize border = frame.size() - size();
    const QSize fitted =
        layout_.scaledDesign().boundedTo(area.size() - border).expandedTo(minimumSize());
    if (fitted != size()) {
        resize(fitted);
        frame.setSize(fitted + border);
    }
    // Over the program's main window where one is shown, so that the dialog opens where the user
    // looks; else on the screen.
    const QWidget* main = shownMainWindow();
    frame.moveCenter(main ? main->frameGeometry().center() : shownOn->availableGeometry().center());
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    move(frame.topLeft() + QPoint(margins.left(), margins.top()));
    centredFrame_ = frameGeometry().marginsAdded(margins).size();
}

const QWidget* TFolderOpenForm::shownMainWindow() const {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->windowType() == Qt::Window && window->isVisible() &&
            !window->isMinimized())
            return window;
    return nullptr;
}

QMargins TFolderOpenForm::frameMarginsOfAnotherWindow() const {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->isMinimized())
            continue;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        if (frame != client)
            return {client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    return {};
}

bool TFolderOpenForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && isVisible() &&
        frameGeometry().size() != centredFrame_)
        centre();
    return QDialog::eventFilter(watched, event);
}

void TFolderOpenForm::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (isVisible() && frameGeometry().size() != centredFrame_)
        centre();
}

void TFolderOpenForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layout_.apply(size());
}

void TFolderOpenForm::keyPressEvent(QKeyEvent* event) {
    // Esc clicks the cancel button, so that it ends the dialog the way the button does.
    if (event->matches(QKeySequence::Cancel)) {
        ButtonCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
