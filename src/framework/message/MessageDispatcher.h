/// Typed messages, and the objects that send them to their listeners and up their parent chain.
#pragma once

#include "base/Callback.h"
#include "base/LiveList.h"
#include "framework/common/Disposable.h"

#include <unordered_map>

namespace framework {

class IMessageDispatcher;
class IHierarchyObjectContainer;

/// One message in flight. It lives only while it is handled: copy what is needed later.
class IMessage {
public:
    IMessage(const IMessage&) = delete;
    IMessage& operator=(const IMessage&) = delete;

    Enum type() const { return messageType; }
    const Value& data() const { return payload; }
    bool bubbles() const { return climbs; }

    /// The sender.
    IMessageDispatcher* target() const { return sender; }
    IMessageDispatcher* currentTarget() const { return current; }
    /// The object from which the message came up to the current one, or none.
    IMessageDispatcher* previousTarget() const { return previous; }

    /// The sender as a T, or empty when it is none.
    template <class T>
    Ref<T> targetAs() const {
        return refTo(dynamic_cast<T*>(sender));
    }

protected:
    IMessage(Enum type, const Value& data, bool bubbles, IMessageDispatcher* sender)
        : messageType(type), payload(data), climbs(bubbles), sender(sender), current(sender) {}
    ~IMessage() = default;

    Enum messageType;
    Value payload;
    bool climbs;
    IMessageDispatcher* sender;
    IMessageDispatcher* current;
    IMessageDispatcher* previous = nullptr;
};

/// `{this, &View::onChange}`; the operation takes the message or nothing.
using MessageListener = Callback<const IMessage&>;
// Complete before any table of virtual functions names those below: clang for WebAssembly would otherwise type such a
// name loosely, and a call through it would trap.
static_assert(sizeof(MessageListener) > 0);

class IMessageDispatcherImmutable : public virtual IDisposableImmutable {
public:
    virtual bool hasMessageListener(Enum type) const = 0;
    /// A listener is registered once. One whose owner is disposed or destroyed drops out by itself.
    virtual void addMessageListener(Enum type, MessageListener listener) = 0;
    virtual void removeMessageListener(Enum type, const MessageListener& listener) = 0;
    virtual void removeAllMessageListeners() = 0;

    /// Synchronous: every listener and command has run when it returns.
    virtual void dispatchMessage(Enum type, const Value& data = {}, bool bubbles = false) = 0;

    /// Sends a message up to the context, as models and views do.
    void bubbleMessage(Enum type, const Value& data = {}) { dispatchMessage(type, data, true); }

    /// An extra handler gets every bubbling message of this dispatcher after its climb. It is not kept alive.
    virtual void registerExtraMessageHandler(const Ref<IMessageDispatcher>& handler) = 0;
    virtual void unRegisterExtraMessageHandler(const Ref<IMessageDispatcher>& handler) = 0;
};

class IMessageDispatcher : public virtual IMessageDispatcherImmutable, public virtual IDisposable {
public:
    /// Calls this object's listeners for the message's type.
    virtual void handleMessage(const IMessage& message) = 0;

    /// What a context takes the sender for when it forwards a message.
    virtual bool isModel() const { return false; }
    virtual bool isView() const { return false; }
};

class IBubbleMessageHandler : public virtual Object {
public:
    /// True lets the message climb on.
    virtual bool onMessageBubbled(const IMessage& message) = 0;
};

class MessageDispatcher : public AbstractDisposable, public virtual IMessageDispatcher {
public:
    MessageDispatcher();
    ~MessageDispatcher() override;

    bool hasMessageListener(Enum type) const final;
    // Not final: clang 14 compiles a call that this would devirtualize in a template as a trap in WebAssembly.
    void addMessageListener(Enum type, MessageListener listener) override;
    void removeMessageListener(Enum type, const MessageListener& listener) final;
    void removeAllMessageListeners() final;
    void dispatchMessage(Enum type, const Value& data = {}, bool bubbles = false) final;
    void registerExtraMessageHandler(const Ref<IMessageDispatcher>& handler) final;
    void unRegisterExtraMessageHandler(const Ref<IMessageDispatcher>& handler) final;
    void handleMessage(const IMessage& message) override;
    void dispose() override;

protected:
    /// The usual setter: stores the value and, when it differs from the old one, bubbles the message.
    template <class T>
    bool change(T& field, const std::type_identity_t<T>& value, Enum message, const Value& data = {}) {
        if (field == value)
            return false;
        field = value;
        bubbleMessage(message, data);
        return true;
    }

private:
    class Message;

    /// Where a bubbling message goes first.
    virtual Ref<IHierarchyObjectContainer> bubbleTarget() const;
    void bubble(Message& message);

    /// A type's list stays in the table once made, since a run may be walking it.
    std::unordered_map<Enum, LiveList<MessageListener>> listeners;
    LiveList<MessageListener> extraHandlers;
    const IMessage* bubbling = nullptr;
};

} // namespace framework
