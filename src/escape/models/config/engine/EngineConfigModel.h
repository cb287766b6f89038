/// Where the engine finds a game's mini-game screens and its static server.
#pragma once

#include "escape/Prelude.h"

namespace escape {

class IEngineConfigModelImmutable : public virtual IModelImmutable {
public:
    virtual const std::string& miniGamesPackage() const = 0;
    virtual std::optional<std::string> staticBaseURL() const = 0;
};

class IEngineConfigModel : public virtual IEngineConfigModelImmutable, public virtual IModel {};

// Derives from AbstractModel rather than the snapshot base, so both values come from injection by
// name and are neither saved nor restored.
class EngineConfigModel final : public AbstractModel, public virtual IEngineConfigModel {
public:
    const std::string& miniGamesPackage() const override { return package; }
    // Reads the field's raw value, so that an address left out of the configuration comes back as
    // none.
    std::optional<std::string> staticBaseURL() const override { return baseURL.value().optionalText(); }

private:
    Autowired<std::string> package{this, "engineMiniGamesPackage"};
    // Marked Optional, unlike the package above, so a game can be configured without it.
    Autowired<std::string> baseURL{this, "engineStaticBaseURL", Optional};
};

} // namespace escape
