/// The camera's bar-code scanner.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class BarCodeScanner : public virtual Object {
public:
    virtual bool isSupported() const = 0;
    /// Exactly one of the two is called, later.
    virtual void open(Callback<const std::string&> scanned, Callback<> cancelled) = 0;
};

} // namespace platform
