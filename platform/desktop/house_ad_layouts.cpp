/*
 * Fills the component registry before the template library receives it, and treats an absent
 * folder as a successful load without layouts.
 */
#include "platform/desktop/house_ad_layouts.h"

#include "platform/desktop/house_ad_overlay.h"

namespace quorp {

namespace {
const ComponentRegistry& Registered(ComponentRegistry& registry) {
    RegisterHouseAdComponents(registry);
    return registry;
}
}  // namespace

// This relies on registry_ being declared before templates_, so that it is constructed when
// Registered fills it.
HouseAdLayouts::HouseAdLayouts(std::filesystem::path folder)
    : templates_(std::move(folder), Registered(registry_)) {}

Status HouseAdLayouts::Load() {
    // With an error code, is_directory reports failure as false instead of throwing.
    std::error_code error;
    present_ = std::filesystem::is_directory(templates_.folder(), error);
    return present_ ? templates_.LoadAll() : Status(Ok{});
}

}  // namespace quorp
