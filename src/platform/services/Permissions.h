/// A phone's run-time permissions.
#pragma once

#include "platform/Prelude.h"

namespace platform {

class Permissions : public virtual Object {
public:
    enum class State { Granted = 1, Denied = 2, Unknown = 3 };

    static constexpr std::string_view camera = "onCameraPermissionState";
    static constexpr std::string_view storage = "onStoragePermissionState";

    virtual void start() = 0;
    virtual State stateOf(std::string_view permission) const = 0;
    /// Asks the player.
    virtual void request(std::string_view permission, Callback<State> answered) = 0;
    /// Opens the system's settings page for the game.
    virtual void openSettings() = 0;
};

} // namespace platform
