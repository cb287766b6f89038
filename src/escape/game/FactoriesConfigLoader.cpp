/*
 * Loads two configuration files in turn, first the main one and then the platform's, and asks the
 * static server for a copy of each. Both rounds take the same path, from loadLocalConfig through
 * configLoaded and tryToLoadConfigFromServer to choose, and configSuffix tells which round is
 * running. choose keeps the local file beside the server's copy, if there is one. After the second
 * round configureMappings decides between them, and applies nothing until both files have been
 * checked.
 */
#include "escape/game/FactoriesConfigLoader.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/engine/StartFailure.h"
#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"

#include <set>

namespace escape {
namespace {

constexpr double remoteTimeoutMilliseconds = 3000;
constexpr std::string_view loadingError = "Factories config loading Error!";
constexpr std::string_view usingLocal = "Failed to load remote factoriesConfig...using local...";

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
    // Keys join a kind and a name with '$'. The address comes from the local main file, since it
    // is needed before the server can be asked.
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

// Unlike the local file, a copy that cannot be parsed is logged and given up without an exception,
// because the local file can stand in for it.
std::optional<Value> parseRemoteCopy(const Bytes& file) {
    try {
        return parseJson(asFileText(file));
    } catch (const Error& fault) {
        log(formatText("Cannot read the remote factoriesConfig: {}", fault.what()));
        return std::nullopt;
    }
}

bool isSoundRemoteCopy(const Value& json) {
    try {
        // The object is built and dropped at once: its constructor throws for a malformed node or
        // an unknown class.
        FactoriesConfig{json};
        return true;
    } catch (const Error& fault) {
        log(formatText("Cannot use the remote factoriesConfig: {}", fault.what()));
        return false;
    }
}

constexpr std::array nodeNames{"uiFactory", "viewFactory", "modelFactory", "contextFactory", "engineFactory"};

/// Each entry as "node: key".
std::set<std::string> entriesOf(const Value& file) {
    std::set<std::string> entries;
    for (const char* node : nodeNames)
        for (const auto& [key, entry] : file[node].record())
            entries.insert(formatText("{}: {}", node, key));
    return entries;
}

bool suitsKind(std::string_view kind, const Value& value) {
    if (kind == "int")
        return value.isInt();
    if (kind == "uint")
        return value.isInt() && value.toNumber() >= 0;
    if (kind == "Number")
        return value.isNumber();
    if (kind == "Boolean")
        return value.isBool();
    if (kind == "String")
        return value.isText();
    if (kind == "Array")
        return value.isList();
    if (kind == "Object")
        return value.isRecord();
    return true;
}

/// Every asset is read from below this folder, so one that the game cannot read from stops every start.
bool isReadableAssetFolder(const std::string& path) {
    if (Fetcher::isRemote(path))
        return true;
    try {
        return std::filesystem::is_directory(runtime().fetcher().fileAt(path.empty() ? "." : path));
    } catch (const Error&) {
        return false;
    }
}

/// A value of the wrong kind fails its reader, a stage of no size shows nothing, and assets from nowhere never load.
std::optional<std::string> faultOfValues(const Value& file) {
    // The kind is the part of the key before '$': 'int$clientWidth' with the text "800" as its
    // value is a fault, since text does not suit int. Keys without '$' and entries without a value
    // are passed over.
    for (const char* node : nodeNames)
        for (const auto& [key, entry] : file[node].record())
            if (const size_t mark = key.find('$'); mark != std::string::npos && entry["value"].present() &&
                                                   !suitsKind(std::string_view(key).substr(0, mark), entry["value"]))
                return formatText("its '{}' is {}", key, toJson(entry["value"]));
    // A missing size is no fault here, but 0 and below are. The loop above has already refused a
    // value that is not an integer.
    for (const char* size : {"int$clientWidth", "int$clientHeight"})
        if (const Value& value = file["engineFactory"][size]["value"]; value.present() && value.toNumber() <= 0)
            return formatText("its '{}' is {}", size, toJson(value));
    if (const Value& path = file["engineFactory"]["String$baseAssetsPath"]["value"];
        path.isText() && !isReadableAssetFolder(path.text()))
        return formatText("its 'String$baseAssetsPath' is {}, where the game has no assets", toJson(path));
    return std::nullopt;
}

} // namespace

FactoriesConfigLoader::FactoriesConfigLoader(AppVersion app, Callback<const FactoriesConfig&> apply, Callback<> done)
    : app(std::move(app)), apply(std::move(apply)), done(std::move(done)) {}

void FactoriesConfigLoader::init() {
    // One timer serves both rounds. If it runs out after three seconds, the round goes on as it
    // does after a failed request.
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
        // The platform's file need not give the address: the one from the main file is kept for
        // the second round.
        if (configSuffix.empty())
            staticBaseURL = staticBaseURLOf(localJson);
        tryToLoadConfigFromServer();
    });
}

void FactoriesConfigLoader::tryToLoadConfigFromServer() {
    // Version "1.2.5" looks in the folder "1.2", so versions with the same first three characters
    // share a copy.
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
    // A copy that parses but names an unknown class, for example, falls back to the local file at
    // once, without waiting for the timer.
    if (isSoundRemoteCopy(*json))
        choose(*json);
    else
        remoteConfigLoadError();
}

void FactoriesConfigLoader::remoteConfigLoadError() {
    log(usingLocal);
    choose(std::nullopt);
}

void FactoriesConfigLoader::choose(std::optional<Value> remoteCopy) {
    // Both the request and the timer are stopped, as either one left running could make a second
    // choice for the same file.
    remoteRequest.cancel();
    remoteTimeout->reset();
    // The name and the local content are stored by value, because the next round changes both.
    choices.push_back({fileName(), localJson, std::move(remoteCopy)});
    checkPlatformSpecificConfig();
}

void FactoriesConfigLoader::checkPlatformSpecificConfig() {
    // An empty suffix means that the main file has just been settled; otherwise both files have.
    configSuffix.empty() ? loadPlatformSpecificLocalConfig() : configureMappings();
}

/// A copy may change any value and add keys, but not leave out a key that neither local file would have given.
void FactoriesConfigLoader::configureMappings() {
    const auto setAside = [](Choice& choice, const std::string& fault) {
        logFailure(formatText("Cannot start from the remote {}: {}. It is set aside.", choice.file, fault));
        log(usingLocal);
        choice.remote.reset();
    };
    // Copies with bad values are dropped first, so that the keys gathered next come from the local
    // file in their place.
    for (auto& choice : choices)
        if (const auto fault = choice.remote ? faultOfValues(*choice.remote) : std::nullopt; fault)
            setAside(choice, *fault);

    // Keys are gathered over both files, so a copy may leave out a key that the other chosen file
    // gives under the same node.
    std::set<std::string> given;
    for (const auto& choice : choices)
        given.merge(entriesOf(choice.remote ? *choice.remote : choice.local));
    for (auto& choice : choices) {
        if (!choice.remote)
            continue;
        const auto entries = entriesOf(choice.local);
        if (const auto lacked = ranges::find_if(entries, [&](const auto& entry) { return !given.contains(entry); });
            lacked != entries.end())
            setAside(choice, formatText("it lacks '{}', which the local file gives", *lacked));
    }
    runStartStep([this] {
        for (const auto& choice : choices)
            apply(FactoriesConfig(choice.remote ? *choice.remote : choice.local));
        done();
    });
}

void FactoriesConfigLoader::loadPlatformSpecificLocalConfig() {
    // Once set, the suffix changes fileName(), for instance from factoriesConfig.json to
    // factoriesConfig_web.json, and marks the second round.
    configSuffix = platformSuffix();
    log("Loading platform specific config. Current platform is: " + configSuffix);
    loadLocalConfig();
}

} // namespace escape
