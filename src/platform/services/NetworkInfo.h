/// What a phone knows of its connection.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class NetworkInfo : public virtual Object {
public:
    virtual bool isSupported() const = 0;
    /// True where the service is not supported.
    virtual bool isConnected() const = 0;
    /// An empty listener stops the notifications.
    virtual void listen(Callback<> changed) = 0;
};

} // namespace platform
