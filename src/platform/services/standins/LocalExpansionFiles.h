/// An expansion file whose download links the game's own levels into the data folder.
#pragma once

#include "platform/services/ExpansionFiles.h"
#include "platform/services/standins/StandIn.h"

namespace platform {

class LocalExpansionFiles final : public ExpansionFiles, public StandIn {
public:
    /// "fail" ends the download and "unmountable" the mounting.
    LocalExpansionFiles() : StandIn({"ok", "fail", "unmountable", "unsupported"}) {}

    bool isSupported() const override { return !answers("unsupported"); }
    std::string version() const override { return "local"; }

    void registerFile(const Descriptor& file, Events events) override;
    std::string fileName() const override;
    std::string folder() const override;

    bool isDelivered() const override;
    void download() override;
    void mount() override;
    std::optional<std::string> mountedFolder() const override { return mountPoint; }

private:
    std::filesystem::path location() const;
    bool deliver() const;

    Descriptor file;
    Events events;
    std::optional<std::string> mountPoint;
};

} // namespace platform
