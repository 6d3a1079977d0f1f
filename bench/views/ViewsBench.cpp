// Times the folder tree's two heavy paths on a real temporary tree, and counts the identifier
// lists the controls make through the shell allocator while doing so (each absolute list is one
// allocation or more), to show that no per-node absolute list is built:
//   expand   expanding a folder holding 10,000 subfolders (filled on that first expansion)
//   select   SelectPath to a folder 20 levels deep, every level unfilled before
// Each is run on a fresh tree and combo box, linked and shown, five times; the median is reported.

#include "platform/com/TaskAllocator.h"
#include "platform/shell/ShellApi.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int wideCount = 10000;
constexpr int deepLevels = 20;
constexpr int runs = 5;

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

struct Result {
    double ms;
    long allocations;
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

Result measure(CountingMalloc& counter, const std::function<void(Form&)>& prepare,
               const std::function<void(Form&)>& work) {
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i) {
        Form form;
        prepare(form);
        QApplication::processEvents();
        const long before = counter.allocations;
        const auto start = std::chrono::steady_clock::now();
        work(form);
        QApplication::processEvents(); // layout and painting of what changed
        const auto end = std::chrono::steady_clock::now();
        results.push_back({std::chrono::duration<double, std::milli>(end - start).count(),
                           counter.allocations - before});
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
    QTemporaryDir temp;
    const std::filesystem::path root = temp.path().toStdString();
    std::filesystem::create_directories(root / "home");
    std::filesystem::create_directories(root / "desktop");
    qputenv("HOME", QByteArray::fromStdString((root / "home").string()));
    qputenv("XDG_DESKTOP_DIR", QByteArray::fromStdString((root / "desktop").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));

    char name[32];
    for (int i = 0; i < wideCount; ++i) {
        std::snprintf(name, sizeof name, "folder %05d", i);
        std::filesystem::create_directories(root / "wide" / name);
    }
    std::filesystem::path deep = root / "deep";
    for (int i = 1; i <= deepLevels; ++i) {
        std::snprintf(name, sizeof name, "level %02d", i);
        deep /= name;
    }
    std::filesystem::create_directories(deep);

    auto* counter = new CountingMalloc;
    ComPtr<IShellFolder> desktop;
    SHGetDesktopFolder(desktop.put());
    ShellState state(counter, desktop.get());
    counter->Release();
    const long liveBefore = platform::TaskAllocator::instance().liveBlocks();

    const std::string widePath = (root / "wide").string();
    const Result expand = measure(
        *counter, [&](Form& form) { form.tree->SelectPath(widePath); },
        [&](Form& form) {
            TFolderNode* node = form.tree->Selected();
            form.tree->Expand(node);
            if (node->Count() != wideCount)
                std::fprintf(stderr, "expand: %d children, not %d\n", node->Count(), wideCount);
        });
    const Result select = measure(
        *counter, [](Form&) {}, [&](Form& form) { form.tree->SelectPath(deep.string()); });

    std::printf("expand a folder of %d subfolders: %8.1f ms, %ld lists made (%.4f per child)\n",
                wideCount, expand.ms, expand.allocations,
                static_cast<double>(expand.allocations) / wideCount);
    std::printf("SelectPath %d levels below the temporary folder: %8.1f ms, %ld lists made\n",
                deepLevels, select.ms, select.allocations);
    const long leaked = platform::TaskAllocator::instance().liveBlocks() - liveBefore;
    if (leaked != 0)
        std::printf("lists left unfreed: %ld\n", leaked);
    return leaked == 0 ? 0 : 1;
}
