/// Whether the player is signed in to the platform's game service.
#pragma once

#include "devkit/Prelude.h"

namespace devkit {

LARKMONT_ENUM(SignInModelMessage, SIGN_IN_STARTED, SIGN_OUT_STARTED, SIGN_IN_SUCCESS, SIGN_IN_FAIL, SIGN_OUT_SUCCESS,
              SIGN_OUT_FAIL);

class ISignInModelImmutable : public virtual IModel {
public:
    virtual bool enabled() const = 0;
    /// Whether the model starts its service by itself.
    virtual bool autoLogin() const = 0;
    /// Whether the service has started.
    virtual bool initialized() const = 0;
    /// Whether a request is running; another one made meanwhile is dropped.
    virtual bool isPending() const = 0;
    virtual bool signedIn() const = 0;

    virtual std::optional<std::string> userId() const { return {}; }
    virtual std::optional<std::string> nickname() const { return {}; }
    virtual std::optional<std::string> email() const { return {}; }

    /// Of the last failure.
    virtual std::string errorType() const = 0;
    virtual std::optional<std::string> errorReason() const = 0;
};

class ISignInModel : public virtual ISignInModelImmutable {
public:
    /// Starts the platform's service.
    virtual ISignInModel& initialize() = 0;
    /// SIGN_IN_STARTED, then SIGN_IN_SUCCESS or SIGN_IN_FAIL.
    virtual ISignInModel& signIn() = 0;
    /// SIGN_OUT_STARTED, then SIGN_OUT_SUCCESS.
    virtual ISignInModel& signOut() = 0;
};

/// On a desktop nobody is ever signed in.
class DesktopSignInModel final : public AbstractModel, public virtual ISignInModel {
public:
    bool enabled() const override { return false; }
    bool autoLogin() const override { return true; }
    bool initialized() const override { return false; }
    bool isPending() const override { return false; }
    bool signedIn() const override { return false; }
    std::optional<std::string> nickname() const override { return ""; }
    std::string errorType() const override { return ""; }
    std::optional<std::string> errorReason() const override { return {}; }

    ISignInModel& initialize() override { return *this; }
    ISignInModel& signIn() override { return *this; }
    ISignInModel& signOut() override { return *this; }
};

} // namespace devkit
