/// The fixture of the service models' tests: a device with its stand-ins, and a parent that hears every model.
#pragma once

#include "devkit/network/NetworkMonitorModel.h"
#include "devkit/permission/PermissionCheckerModel.h"
#include "framework/factory/AppFactory.h"
#include "platform/services/standins/StandIns.h"
#include "support/StageTest.h"

namespace devkit {

using namespace support;

class Phone : public StageTest {
protected:
    Phone() { switchOn(PlatformKind::Android); }

    /// Starts the game anew on one of the player's devices, which all share one cloud.
    void switchOn(PlatformKind kind, const std::string& device = "first") {
        Options options = testOptions();
        options.platform = kind;
        options.appDir = app;
        options.dataDir = dataFolder.path / device;
        options.cloudDir = cloud;
        restart(options);
        registerServiceClasses(ClassRegistry::instance());
        factory = make<AppFactory>();
        parent = make<Parent>();
    }

    void configure(const Record& values) {
        for (const auto& [name, value] : values) {
            const Class type = value.isBool() ? classOf<bool> : value.isText() ? classOf<std::string> : classOf<int>;
            factory->mapToValue(type, value, name);
        }
    }

    /// Makes a model, and files it under the interfaces by which others ask for it.
    template <class Model, class... Interfaces>
    Ref<Model> create() {
        const auto model = factory->getInstance<Model>();
        (factory->mapToValue<Interfaces>(model), ...);
        parent->addModel(model);
        return model;
    }

    Ref<NetworkMonitorModel> createMonitor() { return create<NetworkMonitorModel, INetworkMonitorModelImmutable>(); }

    Ref<PermissionCheckerModel> createChecker(bool enabled) {
        configure({{"permissionCheckerModelEnabled", enabled}});
        return create<PermissionCheckerModel, IPermissionCheckerModel>();
    }

    static void service(std::string_view name, std::string_view answer) {
        setStandInAnswer(runtime().services(), name, answer);
    }

    /// The messages that have bubbled since the last asking, once some more time has passed.
    std::string heardAfter(double seconds = 0.05) {
        wait(seconds);
        return heard();
    }

    std::string heard() { return join(std::exchange(parent->heard, {}), " "); }

    const std::filesystem::path app = dataFolder.path / "app";
    const std::filesystem::path cloud = dataFolder.path / "cloud";
    CapturedLog logged;
    Ref<AppFactory> factory;

private:
    struct Parent final : ModelContainer {
        bool onMessageBubbled(const IMessage& message) override {
            heard.emplace_back(message.type().name());
            return false;
        }

        std::vector<std::string> heard;
    };

    Ref<Parent> parent;
};

} // namespace devkit
