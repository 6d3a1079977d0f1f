// The look check: a form with the folder combo box above the folder tree, linked, on a temporary
// tree with Japanese and other non-ASCII folder names, saved as two PNG images: the form with a
// folder four levels deep selected, and the screen with the combo box's list dropped down.
// Run under a real X server: scripts/render-views.sh.

#include "ShellSandbox.h"
#include "platform/shell/ShellPaths.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderView.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: views_look FORM.png DROPPED.png\n");
        return 2;
    }
    const ShellSandbox sandbox{ShellSandbox::desktopBesideHome()};
    const std::filesystem::path root = sandbox.root.path();
    const std::filesystem::path deep =
        root / "写真 2024" / "旅行・京都" / "Café Ünïcödé" / "Ελληνικά";
    for (const std::filesystem::path& dir :
         {root / "desktop" / "ドキュメント", root / "desktop" / "Résumé",
          root / "desktop" / ".hidden", root / "desktop" / "Control Panel",
          root / "desktop" / "Проекты" / "sub", deep / "サブフォルダ", root / "写真 2024" / "音楽"})
        std::filesystem::create_directories(dir);

    ShellState state;
    int result = 0;
    {
        QWidget form;
        form.setWindowTitle("Extora views");
        form.resize(360, 420);
        form.move(20, 20);
        auto* combo = new TComboView(&form);
        combo->setGeometry(8, 8, 344, 24);
        combo->SetItemHeight(16);
        auto* tree = new TFolderView(&form);
        tree->setGeometry(8, 40, 344, 372);
        combo->SetFolderView(tree);
        tree->Loaded();
        combo->Loaded();
        form.show();
        tree->SelectPath(deep.string());
        tree->setFocus();

        QTimer::singleShot(500, [&] {
            if (!form.grab().save(argv[1]))
                result = 1;
            combo->showPopup();
            QTimer::singleShot(500, [&] {
                const QRect area(0, 0, 500, 700);
                if (!form.screen()
                         ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                         .save(argv[2]))
                    result = 1;
                combo->hidePopup();
                QApplication::quit();
            });
        });
        QApplication::exec();
    }
    return result;
}
