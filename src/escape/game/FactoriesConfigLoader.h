/// Reads the main configuration file and then the platform's. A sound copy that the static server delivers in time
/// replaces the local file as a whole.
#pragma once

#include "escape/game/AppVersion.h"
#include "escape/game/FactoriesConfig.h"
#include "platform/clock/RealTimer.h"
#include "platform/io/Bytes.h"
#include "platform/io/Tasks.h"

namespace escape {

class FactoriesConfigLoader final : public Object {
public:
    /// `apply` hears each of the two files, and `done` follows. What either throws fails the start.
    FactoriesConfigLoader(AppVersion app, Callback<const FactoriesConfig&> apply, Callback<> done);

    void init() override;

private:
    void loadLocalConfig();
    void configLoaded(Outcome<Bytes>& file);
    void tryToLoadConfigFromServer();
    void remoteConfigLoaded(Outcome<Bytes>& file);
    void remoteConfigLoadError();
    void configureMappings(const FactoriesConfig& config);
    void checkPlatformSpecificConfig();
    void loadPlatformSpecificLocalConfig();

    std::string fileName() const { return "factoriesConfig" + configSuffix + ".json"; }

    const AppVersion app;
    const Callback<const FactoriesConfig&> apply;
    const Callback<> done;

    std::string configSuffix; ///< empty while the main file is loaded
    std::string staticBaseURL;
    Value localJson;
    Job remoteRequest;
    Ref<RealTimer> remoteTimeout;
};

} // namespace escape
