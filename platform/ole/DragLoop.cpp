#include "platform/ole/DragLoop.h"

#include "platform/ole/QtDragLoop.h"

namespace platform {
namespace {

DragLoop* installed = nullptr;

} // namespace

DragLoop& dragLoop() {
    static QtDragLoop real;
    return installed ? *installed : real;
}

DragLoop* setDragLoop(DragLoop* replacement) {
    DragLoop* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform
