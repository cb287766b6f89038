/*
 * Keeps one channel of listeners for each pair of event name and event class. Adding a listener
 * finds its channel or opens one, and dispatching without a channel ends at once.
 */
#include "platform/display/Event.h"

namespace platform {

void EventDispatcher::removeEventListeners() {
    // A listener's captures may hold objects whose end leads back here.
    const auto dropped = std::exchange(channels_, {});
}

void EventDispatcher::dispatchEvent(EventType<Event> type) {
    Event event;
    dispatchEvent(type, event);
}

EventDispatcher::AnyChannel* EventDispatcher::find(std::string_view name, Class eventClass) const {
    for (const auto& channel : channels_)
        if (channel->eventClass == eventClass && channel->name == name)
            return channel.get();
    return nullptr;
}

// Takes ownership of `created` and looks for no duplicate, so find() must have failed first. The
// name is kept as a view: its characters must outlive the channel.
EventDispatcher::AnyChannel* EventDispatcher::open(std::string_view name, Class eventClass, AnyChannel* created) {
    created->name = name;
    created->eventClass = eventClass;
    return channels_.emplace_back(created).get();
}

} // namespace platform
