/// The disposal contract. Disposal is not destruction: it releases what an object holds, and the memory goes with the
/// last reference.
#pragma once

#include "framework/factory/Autowired.h"

namespace framework {

class IDisposableImmutable : public virtual Object {
public:
    virtual bool isDisposed() const = 0;
};

class IDisposable : public virtual IDisposableImmutable {
public:
    /// An override releases its own state first and calls its base last. A second call throws.
    virtual void dispose() = 0;
};

class AbstractDisposable : public Injectable, public virtual IDisposable {
public:
    bool isDisposed() const final { return disposed; }
    void dispose() override;

    /// Whatever a disposed object still listens to or waits for no longer reaches it.
    bool isGone() const final { return disposed; }

private:
    bool disposed = false;
};

} // namespace framework
