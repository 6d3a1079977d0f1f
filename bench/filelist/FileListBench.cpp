// Fills a file list in report view with one folder (FillList through ShowFolder) and exits; with
// "sort", then sorts the entries by each column (a header click) and prints the times.
// Usage: filelist_bench FOLDER [sort]
#include "platform/text/WideText.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TFileView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "sort") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: filelist_bench FOLDER [sort]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShellState state;
    LPITEMIDLIST parsed = nullptr;
    const std::u16string wide = platform::toShellWide(argv[1]);
    if (FAILED(DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &parsed,
                                               nullptr))) {
        std::fprintf(stderr, "filelist_bench: cannot parse %s\n", argv[1]);
        return 1;
    }
    IdListPtr folder(parsed);
    TFileView list;
    list.SetViewStyle(TFileView::vsReport);
    list.resize(800, 600);
    list.show();
    list.Loaded();
    QElapsedTimer timer;
    timer.start();
    list.ShowFolder(folder.get());
    app.processEvents(); // the first paint of the filled list
    const qint64 fill = timer.elapsed();
    if (argc == 3) {
        std::printf("entries %d, fill %lld ms\n", list.Items()->Count(),
                    static_cast<long long>(fill));
        const char* names[] = {"Name", "Size", "Kind", "UpDate"};
        for (int column = 0; column < 4; ++column) {
            timer.restart();
            list.ColClick(column);
            app.processEvents();
            std::printf("sort by %-6s %lld ms\n", names[column],
                        static_cast<long long>(timer.elapsed()));
        }
    }
    return list.Items()->Count() > 0 ? 0 : 1;
}
