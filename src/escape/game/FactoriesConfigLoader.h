/// Reads the main configuration file and then the platform's. A sound copy that the static server delivers in time
/// replaces the local file as a whole, unless the two files together would then lack a key that the local ones give,
/// or hold a value that the game cannot start from: one bad answer of the server must not stop every start.
#pragma once

#include "escape/game/AppVersion.h"
#include "escape/game/FactoriesConfig.h"
#include "platform/clock/RealTimer.h"
#include "platform/io/Bytes.h"
#include "platform/io/Tasks.h"

namespace escape {

class FactoriesConfigLoader final : public Object {
public:
    /// Once both files are known, `apply` hears each, and `done` follows. What either throws fails the start.
    FactoriesConfigLoader(AppVersion app, Callback<const FactoriesConfig&> apply, Callback<> done);

    void init() override;

private:
    void loadLocalConfig();
    void configLoaded(Outcome<Bytes>& file);
    void tryToLoadConfigFromServer();
    void remoteConfigLoaded(Outcome<Bytes>& file);
    void remoteConfigLoadError();
    void choose(std::optional<Value> remoteCopy);
    void checkPlatformSpecificConfig();
    void loadPlatformSpecificLocalConfig();
    void configureMappings();

    std::string fileName() const { return "factoriesConfig" + configSuffix + ".json"; }

    const AppVersion app;
    const Callback<const FactoriesConfig&> apply;
    const Callback<> done;

    std::string configSuffix; ///< empty while the main file is loaded
    std::string staticBaseURL;
    Value localJson;
    /// The main file's, then the platform's.
    struct Choice {
        std::string file;
        Value local;
        std::optional<Value> remote;
    };
    std::vector<Choice> choices;
    Job remoteRequest;
    Ref<RealTimer> remoteTimeout;
};

} // namespace escape
