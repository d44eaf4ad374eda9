#pragma once

namespace C {

// Display names of the modes; also part of the stage resource names.
struct StageModeName {
    static constexpr const char* Beginner = "Beginner";
    static constexpr const char* Expert = "Expert";
    static constexpr const char* Professional = "Professional";
    static constexpr const char* Master = "Master";
};

} // namespace C
