/// Android's expansion file: level data that is delivered beside the game and mounted as a folder.
#pragma once

#include "platform/Prelude.h"

#include <optional>

namespace platform {

class ExpansionFiles : public virtual Object {
public:
    struct Descriptor {
        std::string kind;
        int version = 0;
        int size = 0;
    };

    /// The service reports every mount state from this one on for a mount that has failed.
    static constexpr int firstMountError = 20;
    static constexpr int mounted = 1;

    struct Events {
        Callback<> connected;
        Callback<int> downloadStateChanged;
        Callback<double> downloadProgressed;
        Callback<> downloadCompleted;
        Callback<int> mountStateChanged;
    };

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;

    /// Names the file that the other calls are about.
    virtual void registerFile(const Descriptor& file, Events events) = 0;
    virtual std::string fileName() const = 0;
    /// Where the service keeps expansion files.
    virtual std::string folder() const = 0;

    virtual bool isDelivered() const = 0;
    virtual void download() = 0;
    virtual void mount() = 0;
    /// None until the file is mounted.
    virtual std::optional<std::string> mountedFolder() const = 0;
};

} // namespace platform
