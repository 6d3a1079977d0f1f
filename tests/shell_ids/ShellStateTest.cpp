/*
 * Checks that a ShellState fills the globals ShellMalloc and DesktopFolder for its lifetime and
 * releases them in a fixed order, using objects that log their own destruction.
 */
#include "shell_ids/ShellState.h"

#include "FakeFolder.h"
#include "platform/com/TaskAllocator.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each destructor appends a letter, so the string gives the order as well as the fact; it outlives
// a test and is cleared before use.
std::string destroyed;

class RecordingMalloc final : public ComObject<IMalloc> {
public:
    void* Alloc(std::size_t) override { return nullptr; }
    void Free(void*) override {}
    ~RecordingMalloc() override { destroyed += "M"; }
};

TEST(ShellState, StartTakesBothAndEndReleasesThem) {
    {
        ShellState state;
        EXPECT_EQ(ShellMalloc.get(), &platform::TaskAllocator::instance());
        EXPECT_TRUE(DesktopFolder);
    }
    EXPECT_FALSE(ShellMalloc);
    EXPECT_FALSE(DesktopFolder);
}

TEST(ShellState, EndReleasesTheAllocatorBeforeTheDesktop) {
    auto* malloc = new RecordingMalloc;
    auto* desktop = new FakeFolder;
    desktop->destroyed = [] { destroyed += "D"; };
    destroyed.clear();
    {
        ShellState state(malloc, desktop);
        // The state now holds the only references.
        malloc->Release();
        desktop->Release();
        // Still empty after both Release calls, which proves that the state took references of its
        // own.
        EXPECT_EQ(destroyed, "");
    }
    EXPECT_EQ(destroyed, "MD");
}

} // namespace
