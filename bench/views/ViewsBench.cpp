// Times the folder tree's two heavy paths on a real temporary tree, and counts the identifier
// lists the controls make through the shell allocator while doing so (each absolute list is one
// allocation or more), to show that no per-node absolute list is built:
//   expand   expanding a folder holding 10,000 and 100,000 subfolders (filled on that first
//            expansion); the cost per child of both shows whether it grows with the count
//   reread   reading that expanded folder again (F5), nothing changed on disk: every node is
//            matched and kept; then again after 1% of its subfolders were replaced by new ones
//            (nodes deleted, nodes added, children sorted again); measured right after each
//            expansion, so they interleave
//   watch    the same 1% replaced by "another program", seen by the tree's watch: from the change
//            until the tree shows it (the wall time holds the watch's gathering interval, which
//            the process spends idle; the CPU time is the reread's)
//   select   SelectPath to a folder 25 and 50 levels deep, every level unfilled before, with the
//            linked combo box showing the whole chain
// Each is run on a fresh tree and combo box, linked and shown, several times; the median of wall
// and process CPU time is reported, with whether the busy cursor was up while the work ran.

#include "ShellSandbox.h"
#include "platform/com/TaskAllocator.h"
#include "platform/shell/ShellApi.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderView.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int wideCounts[] = {10000, 100000};
constexpr int deepLevels[] = {25, 50};
constexpr int runs = 5;

// Whether the wait cursor was up whenever nodes were inserted since it was cleared.
bool sawBusyCursor = false;

// The task allocator, counting the blocks asked of it through the shell allocator.
class CountingMalloc final : public ComObject<IMalloc> {
public:
    void* Alloc(std::size_t size) override {
        ++allocations;
        return platform::TaskAllocator::instance().Alloc(size);
    }
    void Free(void* block) override { platform::TaskAllocator::instance().Free(block); }
    long allocations = 0;
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Result {
    double ms;
    double cpu = 0;
    long allocations;
    bool busyCursor; // the wait cursor was up when the filling asked the shell for its children
};

// A form as the folder chooser makes it: combo box above the tree, linked, loaded, shown.
struct Form {
    QWidget window;
    TComboView* combo = new TComboView(&window);
    TFolderView* tree = new TFolderView(&window);
    Form() {
        window.resize(400, 600);
        combo->setGeometry(0, 0, 400, 24);
        tree->setGeometry(0, 30, 400, 570);
        combo->SetFolderView(tree);
        tree->Loaded();
        combo->Loaded();
        window.show();
        QApplication::processEvents();
    }
};

// Times `work` on `form` once.
Result once(CountingMalloc& counter, Form& form, const std::function<void(Form&)>& work) {
    QApplication::processEvents();
    const long before = counter.allocations;
    sawBusyCursor = false;
    const QMetaObject::Connection watch =
        QObject::connect(form.tree->model(), &QAbstractItemModel::rowsInserted, [] {
            if (QGuiApplication::overrideCursor() &&
                QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
                sawBusyCursor = true;
        });
    const double cpuStart = cpuMs();
    const auto start = std::chrono::steady_clock::now();
    work(form);
    QApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    const double cpuEnd = cpuMs();
    QObject::disconnect(watch);
    return {std::chrono::duration<double, std::milli>(end - start).count(), cpuEnd - cpuStart,
            counter.allocations - before, sawBusyCursor};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Result measure(CountingMalloc& counter, const std::function<void(Form&)>& prepare,
               const std::function<void(Form&)>& work) {
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i) {
        Form form;
        prepare(form);
        results.push_back(once(counter, form, work));
    }
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.ms < b.ms; });
    return results[runs / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ShellSandbox sandbox{ShellSandbox::desktopBesideHome()};
    const std::filesystem::path root = sandbox.root.path();

    char name[32];
    for (int count : wideCounts)
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "folder %06d", i);
            std::filesystem::create_directories(root / ("wide" + std::to_string(count)) / name);
        }
    std::filesystem::path deep = root / "deep";
    std::vector<std::string> deepPaths;
    for (int i = 1; i <= deepLevels[std::size(deepLevels) - 1]; ++i) {
        // Short names: the whole path must stay within the 259 characters handed to the shell.
        std::snprintf(name, sizeof name, "%02d", i);
        deep /= name;
        if (std::find(std::begin(deepLevels), std::end(deepLevels), i) != std::end(deepLevels))
            deepPaths.push_back(deep.string());
    }
    std::filesystem::create_directories(deep);

    auto* counter = new CountingMalloc;
    ComPtr<IShellFolder> desktop;
    SHGetDesktopFolder(desktop.put());
    ShellState state(counter, desktop.get());
    counter->Release();
    const long liveBefore = platform::TaskAllocator::instance().liveBlocks();

    for (int count : wideCounts) {
        const std::string widePath = (root / ("wide" + std::to_string(count))).string();
        std::vector<double> expandWall, expandCpu, rereadWall, rereadCpu, changedWall, changedCpu,
            watchedWall, watchedCpu;
        Result expand{}, reread{}, changed{}, watched{};
        // Every hundredth folder goes and as many new ones come, between timings.
        const auto swap = [&](bool forth) {
            for (int i = 0; i < count; i += 100) {
                std::snprintf(name, sizeof name, "folder %06d", i);
                const std::filesystem::path old = std::filesystem::path(widePath) / name;
                std::snprintf(name, sizeof name, "new %06d", i);
                const std::filesystem::path made = std::filesystem::path(widePath) / name;
                std::filesystem::remove(forth ? old : made);
                std::filesystem::create_directory(forth ? made : old);
            }
        };
        for (int run = 0; run < runs; ++run) {
            Form form;
            form.tree->SelectPath(widePath);
            TFolderNode* node = form.tree->Selected();
            expand = once(*counter, form, [&](Form& f) { f.tree->Expand(node); });
            if (node->Count() != count)
                std::fprintf(stderr, "expand: %d children, not %d\n", node->Count(), count);
            TFolderNode* first = node->Item(0);
            reread = once(*counter, form, [&](Form& f) { f.tree->Reread(node); });
            if (node->Count() != count || node->Item(0) != first)
                std::fprintf(stderr, "reread: %d children, first node not kept\n", node->Count());
            swap(true);
            watched = once(*counter, form, [&](Form&) {
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                // Waits idle (an event loop, not a polling one) so that the CPU time is the
                // watch's and the reread's.
                while (node->Item(node->Count() - 1)->Text().rfind("new ", 0) != 0 &&
                       std::chrono::steady_clock::now() < limit) {
                    QEventLoop wait;
                    QTimer::singleShot(5, &wait, &QEventLoop::quit);
                    wait.exec();
                }
            });
            if (node->Count() != count || node->Item(node->Count() - 1)->Text().rfind("new ", 0))
                std::fprintf(stderr, "watch: the change was not seen\n");
            swap(false);
            changed = once(*counter, form, [&](Form& f) { f.tree->Reread(node); });
            if (node->Count() != count)
                std::fprintf(stderr, "reread changed: %d children\n", node->Count());
            expandWall.push_back(expand.ms);
            expandCpu.push_back(expand.cpu);
            rereadWall.push_back(reread.ms);
            rereadCpu.push_back(reread.cpu);
            changedWall.push_back(changed.ms);
            changedCpu.push_back(changed.cpu);
            watchedWall.push_back(watched.ms);
            watchedCpu.push_back(watched.cpu);
        }
        const double ew = median(expandWall), ec = median(expandCpu);
        const double rw = median(rereadWall), rc = median(rereadCpu);
        const double cw = median(changedWall), cc = median(changedCpu);
        const double ww = median(watchedWall), wc = median(watchedCpu);
        std::printf("expand a folder of %6d subfolders: wall %9.1f ms, CPU %9.1f ms (%.2f us per "
                    "child), %ld lists made (%.4f per child), busy cursor %s\n",
                    count, ew, ec, ew * 1000 / count, expand.allocations,
                    static_cast<double>(expand.allocations) / count,
                    expand.busyCursor ? "up" : "NOT up");
        std::printf("reread that folder, unchanged:       wall %9.1f ms, CPU %9.1f ms "
                    "(%.2fx / %.2fx the expansion), %ld lists made\n",
                    rw, rc, rw / ew, rc / ec, reread.allocations);
        std::printf("reread that folder, 1%% replaced:     wall %9.1f ms, CPU %9.1f ms "
                    "(%.2fx / %.2fx the expansion)\n",
                    cw, cc, cw / ew, cc / ec);
        std::printf("1%% replaced outside, seen by the watch: wall %9.1f ms, CPU %9.1f ms "
                    "(%.2fx / %.2fx the expansion)\n",
                    ww, wc, ww / ew, wc / ec);
    }
    for (std::size_t i = 0; i < deepPaths.size(); ++i) {
        const Result select = measure(
            *counter, [](Form&) {},
            [&](Form& form) {
                form.tree->SelectPath(deepPaths[i]);
                const int index = form.combo->currentIndex();
                const int level = index < 0 ? -1 : form.combo->Data(index)->Level;
                if (level < deepLevels[i])
                    std::fprintf(stderr, "select: the combo box shows level %d only\n", level);
            });
        std::printf("SelectPath %d levels below the temporary folder, linked combo box: %8.1f ms, "
                    "%ld lists made, busy cursor %s\n",
                    deepLevels[i], select.ms, select.allocations,
                    select.busyCursor ? "up" : "NOT up");
    }
    const long leaked = platform::TaskAllocator::instance().liveBlocks() - liveBefore;
    if (leaked != 0)
        std::printf("lists left unfreed: %ld\n", leaked);
    return leaked == 0 ? 0 : 1;
}
