/// Commands change models in answer to messages; guards decide whether they may.
///
/// Each is one object per context, injected anew before every run with the factory's values and the message's data.
#pragma once

#include "framework/factory/Autowired.h"

namespace framework {

class ICommand : public virtual Object {
public:
    virtual void execute() = 0;
};

class AbstractCommand : public Injectable, public ICommand {
public:
    void execute() override {}
};

class IGuards : public virtual Object {
public:
    virtual bool allows() const = 0;
};

class AbstractGuards : public Injectable, public IGuards {
public:
    bool allows() const override { return false; }
};

} // namespace framework
