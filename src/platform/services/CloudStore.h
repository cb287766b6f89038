/// The key-value store of iOS's cloud account.
#pragma once

#include "platform/Prelude.h"

#include <optional>

namespace platform {

/// Reads and writes answer at once; only the events come later.
class CloudStore : public virtual Object {
public:
    enum class Event { InitialSync, AccountChanged, ValuesChanged, QuotaExceeded };

    /// Whether the device can run the native extension through which the account is reached.
    virtual bool isCoreSupported() const = 0;
    virtual bool isSupported() const = 0;

    /// An empty listener releases the store.
    virtual void listen(Callback<Event> listener) = 0;
    virtual std::optional<std::string> text(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& text) = 0;
    virtual void synchronize() = 0;
};

} // namespace platform
