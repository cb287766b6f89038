/// Collects the names of the messages that reach it, in order.
#pragma once

#include "framework/message/MessageDispatcher.h"
#include "support/Prelude.h"

namespace support {

class Inbox {
public:
    void listen(framework::IMessageDispatcherImmutable& sender, std::initializer_list<base::Enum> types) {
        const auto note = [names = names_](const framework::IMessage& message) {
            names->emplace_back(message.type().name());
        };
        for (const base::Enum type : types)
            sender.addMessageListener(type, framework::MessageListener::unowned(note));
    }

    /// What has arrived since the last call.
    std::vector<std::string> take() { return std::exchange(*names_, {}); }

private:
    std::shared_ptr<std::vector<std::string>> names_ = std::make_shared<std::vector<std::string>>();
};

} // namespace support
