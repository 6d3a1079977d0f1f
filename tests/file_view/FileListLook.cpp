// The look check: a form with a folder tree and a linked file list on a temporary folder holding a
// subfolder, files of a few types (some with long names), a symbolic link and a link file, saved
// as one PNG image per view style: FORM.png in report view, and FORM-icon.png, FORM-smallicon.png
// and FORM-list.png. Run under a real X server: scripts/render-filelist.sh.

#include "ShellSandbox.h"
#include "file_list/TFileView.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TFolderView.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: filelist_look FORM.png\n");
        return 2;
    }
    const ShellSandbox sandbox{ShellSandbox::desktopBesideHome()};
    const std::filesystem::path root = sandbox.root.path();
    const std::filesystem::path shown = root / "desktop" / "Projects";
    std::filesystem::create_directories(shown / "Sources");
    std::ofstream(shown / "notes.txt") << std::string(1500, 'n');
    std::ofstream(shown / "report.pdf") << std::string(250000, 'p');
    std::ofstream(shown / "photo.png") << std::string(40000, 'i');
    std::ofstream(shown / "写真メモ.txt") << "memo";
    std::ofstream(shown / "Quarterly results 2026 (final, reviewed).ods") << "q";
    std::ofstream(shown / "meeting-minutes-2026-12-15.txt") << "m";
    std::ofstream(shown / "a.c") << "c";
    std::ofstream(shown / "Example.desktop")
        << "[Desktop Entry]\nType=Link\nName=Example site\nURL=https://example.org/\n";
    std::filesystem::create_symlink("report.pdf", shown / "report link");

    ShellState state;
    int result = 0;
    {
        QWidget form;
        form.setWindowTitle("Extora file list");
        form.resize(680, 320);
        form.move(20, 20);
        auto* tree = new TFolderView(&form);
        tree->setGeometry(8, 8, 180, 304);
        auto* list = new TFileView(&form);
        list->setGeometry(196, 8, 476, 304);
        list->SetViewStyle(TFileView::vsReport);
        tree->SetFileView(list);
        list->Loaded();
        tree->Loaded();
        form.show();
        tree->SelectPath(shown.string());

        const QString out = QString::fromLocal8Bit(argv[1]);
        QString base = out;
        if (base.endsWith(QLatin1String(".png")))
            base.chop(4);
        const struct {
            TFileView::TViewStyle style;
            QString file;
        } shots[] = {
            {TFileView::vsReport, out},
            {TFileView::vsIcon, base + QStringLiteral("-icon.png")},
            {TFileView::vsSmallIcon, base + QStringLiteral("-smallicon.png")},
            {TFileView::vsList, base + QStringLiteral("-list.png")},
        };
        for (const auto& shot : shots) {
            list->SetViewStyle(shot.style);
            QTimer::singleShot(500, [&] {
                if (!form.grab().save(shot.file))
                    result = 1;
                QApplication::quit();
            });
            QApplication::exec();
        }
    }
    return result;
}
