#pragma once

#include <string>

namespace Engine {

// A component that takes texts sent to its node by name (see Messages).
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void onMessage(const std::string& method, const std::string& text) = 0;
};

// Messaging by object name, the way a platform plug-in talks to the game: a text sent to a name
// reaches every MessageReceiver component of every active node of that name, on the frame loop
// (at the end of the next frame). Callable from any thread; a name nobody has is dropped.
class Messages {
public:
    static void Send(const std::string& objectName, const std::string& method, const std::string& text);
};

} // namespace Engine
