#pragma once

#include <string>

namespace Sdk {

// How an ad SDK stand-in behaves, from the settings (overridable with --settings), each key
// the SDK's prefix followed by the name: "<prefix>LoadSeconds" (game seconds a load takes),
// "<prefix>Fill" ("always", "never", or "every N" for one fill in N loads),
// "<prefix>FailureMessage" (the error of a load without fill), "<prefix>AdapterName" (the
// mediation adapter class name of a served ad), "<prefix>BackgroundCallbacks" (callbacks on a
// thread of their own, as a real SDK may deliver them) and "<prefix>ReportsClose" (false: a
// closed ad never says so, a lost callback). A key that is missing or unreadable keeps its
// default and is logged.
struct StandInBehaviour {
    float loadSeconds = 1;
    // Every fillEvery-th load is filled; 0 never fills.
    int fillEvery = 1;
    std::string failureMessage = "No fill";
    std::string adapterName;
    bool backgroundCallbacks = false;
    bool reportsClose = true;

    static StandInBehaviour FromSettings(const std::string& prefix);
};

} // namespace Sdk
