#pragma once

// Counts what a test must give back: the task allocator's live blocks (item-identifier lists and
// other shell allocations) and the live menus, taken when the check is made; expectNone() fails
// the test when either count differs now.
class LeakCheck {
public:
    LeakCheck();
    void expectNone() const;

private:
    long blocks_;
    int menus_;
};
