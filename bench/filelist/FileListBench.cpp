// Fills a file list in report view with one folder (FillList through ShowFolder) and exits.
// With "sort", then sorts the entries by each column (a header click) and prints the times; with
// "styles", fills once in each view style instead. Every step is timed in two parts: the call
// itself and the paint after it, each with whether the busy cursor was up during it.
// Usage: filelist_bench FOLDER [sort|styles]
#include "file_list/TFileView.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Runs `step`, then the event loop's pending work (the paint), and prints both times.
void timed(QApplication& app, const char* name, const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    const qint64 call = timer.elapsed();
    const bool busyAfter = QGuiApplication::overrideCursor() != nullptr;
    timer.restart();
    app.processEvents();
    const qint64 paint = timer.elapsed();
    std::printf("%-16s %6lld ms, then paint %5lld ms%s\n", name, static_cast<long long>(call),
                static_cast<long long>(paint), busyAfter ? " (busy cursor still up)" : "");
}

} // namespace

int main(int argc, char** argv) {
    const bool sort = argc == 3 && std::strcmp(argv[2], "sort") == 0;
    const bool styles = argc == 3 && std::strcmp(argv[2], "styles") == 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !sort && !styles)) {
        std::fprintf(stderr, "usage: filelist_bench FOLDER [sort|styles]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShellState state;
    LPITEMIDLIST parsed = nullptr;
    const std::u16string wide = platform::toWide(argv[1]);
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
    bool busyDuringSort = false;
    QObject::connect(list.Items(), &QAbstractItemModel::layoutAboutToBeChanged, &list,
                     [&] { busyDuringSort = QGuiApplication::overrideCursor() != nullptr; });
    if (styles) {
        const char* names[] = {"fill vsIcon", "fill vsSmallIcon", "fill vsList", "fill vsReport"};
        for (int style = TFileView::vsIcon; style <= TFileView::vsReport; ++style) {
            list.SetViewStyle(static_cast<TFileView::TViewStyle>(style));
            app.processEvents();
            timed(app, names[style], [&] { list.ShowFolder(folder.get()); });
        }
        return list.Items()->Count() > 0 ? 0 : 1;
    }
    QElapsedTimer timer;
    timer.start();
    list.ShowFolder(folder.get());
    app.processEvents(); // the first paint of the filled list
    const qint64 fill = timer.elapsed();
    if (sort) {
        std::printf("entries %d, fill %lld ms\n", list.Items()->Count(),
                    static_cast<long long>(fill));
        const char* names[] = {"sort by Name", "sort by Size", "sort by Kind", "sort by UpDate"};
        for (int column = 0; column < 4; ++column) {
            timed(app, names[column], [&] { list.ColClick(column); });
            std::printf("%-16s busy cursor during the sort: %s\n", "",
                        busyDuringSort ? "yes" : "no");
        }
    }
    return list.Items()->Count() > 0 ? 0 : 1;
}
