// The types by which a dialog could send the engine a message. There is no kind of message yet.
#pragma once

#include <functional>

class Component;

namespace ScriptEngine {

struct DialogMessage {
    struct IMessage {
        virtual ~IMessage() = default;
    };
    using ReceiveMessageHandler = std::function<void(Component& sender, const IMessage& message)>;
};

}  // namespace ScriptEngine
