#pragma once

namespace Sdk {

// Whether the remote-configuration service can run on this device.
enum class DependencyStatus {
    Available,
    // A prerequisite is missing; asking for a repair may install it.
    UnavailableMissing,
    // Unavailable for a reason no repair mends.
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

} // namespace Sdk
