/*
 * Passes a rename to the previewed plan together with the folder's identity for the old name.
 */
#include "app/core/PreviewedFolder.h"

#include "app/core/PreviewedPlan.h"

namespace extora {

std::optional<std::string> PreviewedFolder::refusal(const std::string& from,
                                                    const std::string& to) {
    return plan_.refusal(from, to, folder_.identity(from));
}

} // namespace extora
