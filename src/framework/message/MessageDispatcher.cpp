/*
 * Keeps a list of listeners for each message type and runs them on the caller's stack. A dispatch
 * calls the sender's own listeners first. If the message bubbles and the sender is not disposed by
 * then, it climbs from bubbleTarget() through the parents, and last it goes to the extra handlers.
 * Listeners may add, remove, dispose or dispatch again meanwhile, so lists are read through walk()
 * and each climb restores the state of the one around it.
 */
#include "framework/message/MessageDispatcher.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "framework/hierarchy/Hierarchy.h"

#include <utility>

namespace framework {
namespace {

bool isLive(const MessageListener& listener) {
    return static_cast<bool>(listener);
}

void addOnce(LiveList<MessageListener>& list, MessageListener listener) {
    // Dead entries are swept out at each addition, so listeners whose owners are gone do not pile
    // up.
    list.removeIf(std::not_fn(isLive));
    if (!list.contains(listener))
        list.append(std::move(listener));
}

// Registering and unregistering both build their callback here, so the two compare equal and the
// entry can be found again.
MessageListener handlerOf(const Ref<IMessageDispatcher>& dispatcher) {
    return {&*dispatcher, &IMessageDispatcher::handleMessage};
}

} // namespace

/// Each dispatch has its own, on the stack, so a dispatch from inside a listener cannot disturb the one in flight.
class MessageDispatcher::Message final : public IMessage {
public:
    Message(Enum type, const Value& data, bool bubbles, IMessageDispatcher* sender)
        : IMessage(type, data, bubbles, sender) {}

    // The base class holds plain pointers, so the references here keep both targets alive while
    // handlers run. For a sender S with parents A and B, the first call gives current A and
    // previous S, the second current B and previous A.
    void setCurrentTarget(Ref<IMessageDispatcher> handler) {
        previous = std::exchange(current, handler.get());
        heldPrevious = std::exchange(heldCurrent, std::move(handler));
    }

private:
    Ref<IMessageDispatcher> heldCurrent;
    Ref<IMessageDispatcher> heldPrevious;
};

MessageDispatcher::MessageDispatcher() = default;
MessageDispatcher::~MessageDispatcher() = default;

bool MessageDispatcher::hasMessageListener(Enum type) const {
    // A lookup with find() leaves no empty list behind for a type that was only asked about.
    const auto found = listeners.find(type);
    return found != listeners.end() && ranges::any_of(found->second, isLive);
}

void MessageDispatcher::addMessageListener(Enum type, MessageListener listener) {
    addOnce(listeners[type], std::move(listener));
}

void MessageDispatcher::removeMessageListener(Enum type, const MessageListener& listener) {
    if (const auto found = listeners.find(type); found != listeners.end())
        found->second.remove(listener);
}

void MessageDispatcher::removeAllMessageListeners() {
    for (auto& [type, list] : listeners)
        list.clear();
}

void MessageDispatcher::registerExtraMessageHandler(const Ref<IMessageDispatcher>& handler) {
    addOnce(extraHandlers, handlerOf(handler));
}

void MessageDispatcher::unRegisterExtraMessageHandler(const Ref<IMessageDispatcher>& handler) {
    extraHandlers.remove(handlerOf(handler));
}

void MessageDispatcher::handleMessage(const IMessage& message) {
    const auto found = listeners.find(message.type());
    if (found == listeners.end())
        return;
    for (const MessageListener& listener : found->second.walk())
        listener(message);
}

void MessageDispatcher::dispatchMessage(Enum type, const Value& data, bool bubbles) {
    // This is set during a climb only, so a dispatch from one of the sender's own listeners is not
    // logged. The new message is sent in either case.
    if (bubbling)
        log(formatText("WARNING: You try to dispatch '{}' while '{}' is bubbling. Making new instance of IMessage",
                       type, bubbling->type()));

    // A listener may drop the last outside reference to this object, and the message points to it
    // until the climb is over.
    const auto keepAlive = owningPointer();
    Message message(type, data, bubbles, this);
    handleMessage(message);
    if (bubbles && !isDisposed())
        bubble(message);
}

void MessageDispatcher::bubble(Message& message) {
    // Runs on an exception too. After a nested climb it puts back the outer message, not null.
    const ScopeExit restore([this, outer = std::exchange(bubbling, &message)] { bubbling = outer; });
    // The parent is read after the handler has run, so a handler that changes its own parent
    // changes the rest of the path.
    for (auto handler = bubbleTarget(); handler; handler = handler->parent()) {
        message.setCurrentTarget(handler);
        if (!handler->onMessageBubbled(message))
            break;
    }
    // Reached after a break as well: a handler that stops the climb does not keep the message from
    // the extra handlers.
    for (const MessageListener& handler : extraHandlers.walk())
        handler(message);
}

// Without an override there is no climb, and a bubbling message goes straight to the extra
// handlers.
Ref<IHierarchyObjectContainer> MessageDispatcher::bubbleTarget() const {
    return nullptr;
}

void MessageDispatcher::dispose() {
    removeAllMessageListeners();
    extraHandlers.clear();
    AbstractDisposable::dispose();
}

} // namespace framework
