/// Events of the display list and the application, and the object that sends them to its listeners.
#pragma once

#include "platform/Prelude.h"

#include <string_view>
#include <vector>

namespace platform {

class EventDispatcher;

/// Names an event, and the class in which its listeners receive it.
template <class EventClass>
struct EventType {
    std::string_view name;
};

class Event {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    /// Sent to a parent before its children, while they are all still attached.
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};

    /// The object whose listeners are being called.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// No further listener hears the event.
    void stopImmediatePropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    friend EventDispatcher;

    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
};

/// `{this, &Dial::onTouch}`; the operation takes the event or nothing.
template <class EventClass>
using EventListener = std::type_identity_t<Callback<EventClass&>>;

class EventDispatcher : public virtual Object {
public:
    /// Higher priorities hear first, equal ones in the order of adding. Adding a listener again changes nothing.
    template <class E>
    void addEventListener(EventType<E> type, EventListener<E> listener, int priority = 0) {
        Channel<E>* channel = find(type);
        if (!channel)
            channel = static_cast<Channel<E>*>(open(type.name, classOf<E>, new Channel<E>));
        channel->add(std::move(listener), priority);
    }

    template <class E>
    void removeEventListener(EventType<E> type, const EventListener<E>& listener) {
        if (Channel<E>* channel = find(type))
            channel->listeners.removeIf([&](const auto& entry) { return entry.callback == listener; });
    }

    void removeEventListeners();

    template <class E>
    void dispatchEvent(EventType<E> type, E& event) {
        const Channel<E>* channel = find(type);
        if (!channel)
            return;
        const auto keepAlive = owningPointer();
        for (const auto entry : channel->listeners.walk()) {
            if (event.isStopped())
                break;
            static_cast<Event&>(event).currentTarget_ = this;
            entry.callback(event);
        }
    }

    void dispatchEvent(EventType<Event> type);

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;

        std::string_view name;
        Class eventClass;
    };

    template <class E>
    struct Channel final : AnyChannel {
        struct Entry {
            Callback<E&> callback;
            int priority;
        };

        void add(Callback<E&> callback, int priority) {
            listeners.removeIf([](const Entry& entry) { return !entry.callback; });
            std::size_t place = 0;
            for (const Entry& entry : listeners) {
                if (entry.callback == callback)
                    return;
                place += entry.priority >= priority;
            }
            listeners.insert(place, {std::move(callback), priority});
        }

        LiveList<Entry> listeners;
    };

    template <class E>
    Channel<E>* find(EventType<E> type) const {
        return static_cast<Channel<E>*>(find(type.name, classOf<E>));
    }

    AnyChannel* find(std::string_view name, Class eventClass) const;
    AnyChannel* open(std::string_view name, Class eventClass, AnyChannel* created);

    std::vector<std::unique_ptr<AnyChannel>> channels_;
};

} // namespace platform
