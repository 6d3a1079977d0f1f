/*
 * Keeps the makers in a process-wide list of interface id and function pairs, searched from the
 * front; registering replaces a pair in place, so an id appears once.
 */
#include "platform/shell/UiObjectFactories.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

std::vector<std::pair<IID, UiObjectFactory>>& factories() {
    static std::vector<std::pair<IID, UiObjectFactory>> registered;
    return registered;
}

} // namespace

UiObjectFactory registerUiObjectFactory(REFIID riid, UiObjectFactory factory) {
    for (auto& [iid, maker] : factories()) {
        if (iid == riid)
            return std::exchange(maker, std::move(factory));
    }
    // An empty function is stored like any other, and looking it up gives the same answer as an id
    // that was never registered.
    factories().emplace_back(riid, std::move(factory));
    return {};
}

UiObjectFactory uiObjectFactory(REFIID riid) {
    for (const auto& [iid, maker] : factories()) {
        if (iid == riid)
            return maker;
    }
    return {};
}

} // namespace platform
