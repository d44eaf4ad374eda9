/*
 * Turns a status into text; UnavailableOther, like a value outside the enum, falls through to the
 * last return.
 */
#include "sdk/remoteconfig/DependencyStatus.h"

namespace Sdk {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "available";
    case DependencyStatus::UnavailableMissing:
        return "unavailable (missing)";
    case DependencyStatus::UnavailableOther:
        break;
    }
    return "unavailable (other)";
}

} // namespace Sdk
