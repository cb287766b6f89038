#include "escape/game/FactoriesConfigLoader.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/engine/StartFailure.h"
#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"

namespace escape {
namespace {

constexpr double remoteTimeoutMilliseconds = 3000;
constexpr std::string_view loadingError = "Factories config loading Error!";

std::string platformSuffix() {
    if (PlatformUtils::isAndroid())
        return "_android";
    if (PlatformUtils::isIOS())
        return "_ios";
    return PlatformUtils::isInstalled() ? "_desktop" : "_web";
}

void logVersion(const AppVersion& app) {
    if (!PlatformUtils::isInstalled())
        return;
    log("App version: " + app.getShortVersion());
    log("App long version: " + app.getLongVersion());
}

std::string staticBaseURLOf(const Value& mainFile) {
    const Value& address = mainFile["modelFactory"]["String$engineStaticBaseURL"]["value"];
    if (!address.truthy())
        throw Error("'String$engineStaticBaseURL' should ne defined in factoriesConfig.json in 'modelFactory' node!");
    return address.toText();
}

Value parseLocalFile(const Bytes& file, const std::string& name) {
    try {
        return parseJson(asFileText(file));
    } catch (const Error& fault) {
        throw Error("Cannot read {}: {}", name, fault.what());
    }
}

std::optional<Value> parseRemoteCopy(const Bytes& file) {
    try {
        return parseJson(asFileText(file));
    } catch (const Error& fault) {
        log(formatText("Cannot read the remote factoriesConfig: {}", fault.what()));
        return std::nullopt;
    }
}

std::optional<FactoriesConfig> readRemoteCopy(const Value& json) {
    try {
        return FactoriesConfig(json);
    } catch (const Error& fault) {
        log(formatText("Cannot use the remote factoriesConfig: {}", fault.what()));
        return std::nullopt;
    }
}

} // namespace

FactoriesConfigLoader::FactoriesConfigLoader(AppVersion app, Callback<const FactoriesConfig&> apply, Callback<> done)
    : app(std::move(app)), apply(std::move(apply)), done(std::move(done)) {}

void FactoriesConfigLoader::init() {
    remoteTimeout =
        make<RealTimer>(remoteTimeoutMilliseconds, 1, Callback<>(this, &FactoriesConfigLoader::remoteConfigLoadError));
    loadLocalConfig();
}

void FactoriesConfigLoader::loadLocalConfig() {
    runtime().fetcher().fetch("./" + fileName(), {this, &FactoriesConfigLoader::configLoaded});
}

void FactoriesConfigLoader::configLoaded(Outcome<Bytes>& file) {
    if (!file) {
        log(loadingError);
        return failStart(file.error);
    }
    runStartStep([&] {
        localJson = parseLocalFile(*file, fileName());
        logVersion(app);
        if (configSuffix.empty())
            staticBaseURL = staticBaseURLOf(localJson);
        tryToLoadConfigFromServer();
    });
}

void FactoriesConfigLoader::tryToLoadConfigFromServer() {
    const std::string address = formatText("{}/static/config/{}/{}", staticBaseURL, app.getShortVersion(), fileName());
    log("Config URL: " + address);
    log("Trying to load latest config from server...");
    remoteTimeout->start();
    remoteRequest =
        runtime().fetcher().fetch(address, {this, &FactoriesConfigLoader::remoteConfigLoaded}, {.trustedOnly = true});
}

void FactoriesConfigLoader::remoteConfigLoaded(Outcome<Bytes>& file) {
    if (!file) {
        log(loadingError);
        return remoteConfigLoadError();
    }
    log("Remote factoriesConfig successfully loaded!");
    // A garbled answer counts as none, so the local file waits for the time-out as it would for a silent server.
    const auto json = parseRemoteCopy(*file);
    if (!json)
        return;
    if (const auto copy = readRemoteCopy(*json))
        runStartStep([&] { configureMappings(*copy); });
    else
        remoteConfigLoadError();
}

void FactoriesConfigLoader::remoteConfigLoadError() {
    log("Failed to load remote factoriesConfig...using local...");
    runStartStep([this] { configureMappings(FactoriesConfig(localJson)); });
}

void FactoriesConfigLoader::configureMappings(const FactoriesConfig& config) {
    remoteRequest.cancel();
    remoteTimeout->reset();
    apply(config);
    checkPlatformSpecificConfig();
}

void FactoriesConfigLoader::checkPlatformSpecificConfig() {
    configSuffix.empty() ? loadPlatformSpecificLocalConfig() : done();
}

void FactoriesConfigLoader::loadPlatformSpecificLocalConfig() {
    configSuffix = platformSuffix();
    log("Loading platform specific config. Current platform is: " + configSuffix);
    loadLocalConfig();
}

} // namespace escape
