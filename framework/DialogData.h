#pragma once

namespace Framework {

// Base of the parameter records dialogs are opened with; each dialog casts to its own.
struct DialogData {
    virtual ~DialogData() = default;
};

} // namespace Framework
