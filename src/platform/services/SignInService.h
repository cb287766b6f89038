/// The sign-in of Android's game service.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class SignInService : public virtual Object {
public:
    enum class StartStatus { Success = 0, Missing = 1, UpdateRequired = 2, Disabled = 3, Invalid = 9, Updating = 18 };
    enum class LoginFailure { Error, Cancelled, SettingsDismissed };

    struct Player {
        std::string id;
        std::string displayName;
    };

    struct Events {
        Callback<StartStatus> started;
        /// Follows a successful start. When a silent login is possible the service goes on to log in by itself.
        Callback<bool> silentLoginChecked;
        Callback<const Player&> loggedIn;
        Callback<LoginFailure> loginFailed;
        Callback<> loggedOut;
    };

    virtual void start(Events events) = 0;
    /// Shows the service's own login screen.
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
};

} // namespace platform
