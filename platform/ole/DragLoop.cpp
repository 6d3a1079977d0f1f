/*
 * Supplies the default drag loop, built on first use.
 */
#include "platform/ole/DragLoop.h"

#include "platform/ole/QtDragLoop.h"

namespace platform {

template <> DragLoop& Service<DragLoop>::standard() {
    static QtDragLoop real;
    return real;
}

} // namespace platform
