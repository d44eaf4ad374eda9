#pragma once

namespace Sdk {

// How an asynchronous request of the remote-configuration service ended.
enum class TaskOutcome { Canceled, Faulted, Completed };

} // namespace Sdk
