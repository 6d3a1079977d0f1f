// The look check: the main window and the folder chooser, wired as main() wires them, on a
// temporary tree with Japanese folder names, saved as PNG images: the main window, the chooser
// open on a real folder, the screen with the shell's context menu of the folder's parent node open
// (a right click, the real menu; the clicked node marked beside the selection), and the screen
// with the combo box's list dropped (more than eight entries, so with a scroll bar). Prints the
// chooser's window title as the X server holds it. Run under a real X server:
// scripts/screenshots.sh.

#include "ShellSandbox.h"
#include "app/chooser/FolderOpenFormChooser.h"
#include "app/window/TForm1.h"
#include "app/window/Translations.h"
#include "folder_chooser/TFolderOpenForm.h"
#include "platform/shell/widgets/WidgetShellMessages.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderNode.h"
#include "shell_views/TFolderView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool grabScreen(const QWidget& window, const QRect& area, const char* file) {
    return window.screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Extora")); // as main() does
    // The user's language (LANG), from the catalogues as the build makes them.
    const extora::Translations translations(QLocale(), {QStringLiteral(EXTORA_TRANSLATIONS_DIR)});
    if (argc < 5) {
        std::fprintf(stderr, "usage: chooser_look MAIN.png CHOOSER.png MENU.png COMBO.png\n");
        return 2;
    }
    const ShellSandbox sandbox{{.desktop = "desktop", .configFolder = false}};
    const std::filesystem::path root = sandbox.root.path();
    // The folder opened holds a byte that is not UTF-8: every control shows it as "\xE9".
    const std::filesystem::path work = root / "home" / "写真 2024" / "旅行・京都 caf\xE9";
    for (const std::filesystem::path& dir :
         {work / "サブフォルダ", work / "Café", root / "home" / "ドキュメント",
          root / "desktop" / "プロジェクト", root / "desktop" / "音楽", root / "desktop" / "動画",
          root / "desktop" / "ダウンロード", root / "desktop" / "Archive 2023", root / "data"})
        std::filesystem::create_directories(dir);
    std::ofstream(root / "Extora.par", std::ios::binary) << work.string() << "\r\n*\r\nhgl\r\n\r\n";

    ShellMenuUnit shellMenuUnit;
    ShellState shellState;
    platform::installWidgetShellMessages();
    int result = 0;
    {
        extora::FolderOpenFormChooser chooser;
        extora::Form1Services services;
        services.folderChooser = &chooser;
        services.executablePath = (root / "extora").string();
        extora::TForm1 Form1(std::move(services));
        TFolderOpenForm FolderOpenForm;
        chooser.attach(&FolderOpenForm);
        Form1.show();

        const auto step = [](int ms, auto action) { QTimer::singleShot(ms, action); };
        step(500, [&] {
            if (!Form1.grab().save(argv[1]))
                result = 1;
            // Inside the chooser's modal loop: its picture, then a right click on the folder it
            // opened on, whose menu loop runs until the screen is taken.
            step(500, [&] {
                if (!FolderOpenForm.grab().save(argv[2]))
                    result = 1;
                QProcess xprop;
                xprop.start("xprop",
                            {"-id", QString::number(FolderOpenForm.winId()), "_NET_WM_NAME"});
                if (xprop.waitForFinished(3000))
                    std::printf("chooser title: %s", xprop.readAllStandardOutput().constData());
                TFolderView* tree = FolderOpenForm.FolderView1;
                const QRect node = tree->visualItemRect(tree->Selected()->Parent());
                step(700, [&] {
                    const QRect area = FolderOpenForm.frameGeometry().adjusted(-10, -10, 300, 200);
                    if (!grabScreen(FolderOpenForm, area, argv[3]))
                        result = 1;
                    if (QWidget* menu = QApplication::activePopupWidget())
                        menu->close();
                    else
                        result = 1;
                });
                QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, node.center());
                // Then the combo box's list, dropped, and the chooser cancelled.
                FolderOpenForm.ComboView1->showPopup();
                step(700, [&] {
                    const QRect area = FolderOpenForm.frameGeometry().adjusted(-10, -10, 10, 10);
                    if (!FolderOpenForm.ComboView1->view()->isVisible() ||
                        !grabScreen(FolderOpenForm, area, argv[4]))
                        result = 1;
                    FolderOpenForm.ComboView1->hidePopup();
                    FolderOpenForm.ButtonCancel->click();
                });
            });
            Form1.ButtonDir->click();
            Form1.close();
        });
        QApplication::exec();
    }
    return result;
}
