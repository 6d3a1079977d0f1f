/*
 * Exercises the replacement of a process-wide service object, using a small interface made for the
 * purpose. `current()` is expected to give the object from `standard()` until an `Override` or
 * `exchange()` puts another in its place. The installed object is state shared by these tests, so
 * whatever a test installs is taken out again before it ends.
 */
#include "platform/seam/Service.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A service of its own, so that no real implementation is involved.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string greet() const = 0;
};

class NamedGreeter final : public Greeter {
public:
    explicit NamedGreeter(std::string name) : name_(std::move(name)) {}
    std::string greet() const override { return name_; }

private:
    std::string name_;
};

using GreeterService = platform::Service<Greeter>;

} // namespace

// This specialisation has to stand before the first use of `current()`. The function-local static
// gives one object with a lasting address, which the identity check relies on.
template <> Greeter& platform::Service<Greeter>::standard() {
    static NamedGreeter real("standard");
    return real;
}

namespace {

TEST(Service, TheStandardOneServesWhileNothingIsInstalled) {
    EXPECT_EQ(GreeterService::current().greet(), "standard");
    EXPECT_EQ(&GreeterService::current(), &GreeterService::current()) << "one standard object";
}

TEST(Service, NestedOverridesEndInReverseOrderAndRestoreEachStep) {
    NamedGreeter outer("outer"), inner("inner");
    {
        GreeterService::Override outerInstalled(outer);
        EXPECT_EQ(&GreeterService::current(), &outer);
        {
            GreeterService::Override innerInstalled(inner);
            EXPECT_EQ(&GreeterService::current(), &inner);
        }
        EXPECT_EQ(&GreeterService::current(), &outer) << "the inner override put the outer back";
    }
    EXPECT_EQ(GreeterService::current().greet(), "standard");
}

TEST(Service, AnOverrideEndsEvenWhenItsScopeIsLeftEarly) {
    NamedGreeter fake("fake");
    // The early return still runs the destructor of `installed`, and that alone must put the
    // standard object back.
    const auto leaveEarly = [&] {
        GreeterService::Override installed(fake);
        if (GreeterService::current().greet() == "fake")
            return;
        ADD_FAILURE() << "the override was not in use";
    };
    leaveEarly();
    EXPECT_EQ(GreeterService::current().greet(), "standard");
}

TEST(Service, ExchangeInstallsForGoodAndNullRestoresTheStandardOne) {
    NamedGreeter lasting("lasting"), fake("fake");
    EXPECT_EQ(GreeterService::exchange(&lasting), nullptr) << "null stands for the standard one";
    {
        GreeterService::Override installed(fake);
        EXPECT_EQ(GreeterService::current().greet(), "fake");
    }
    EXPECT_EQ(&GreeterService::current(), &lasting) << "an override puts back any installed one";
    // Besides being checked, this call keeps the address of the local `lasting` from staying
    // installed after the test.
    EXPECT_EQ(GreeterService::exchange(nullptr), &lasting);
    EXPECT_EQ(GreeterService::current().greet(), "standard");
}

} // namespace
