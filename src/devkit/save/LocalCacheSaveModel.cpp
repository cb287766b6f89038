#include "devkit/save/LocalCacheSaveModel.h"

#include "platform/Runtime.h"
#include "platform/io/LocalStore.h"

namespace devkit {

namespace {

Value readSnapshot(const std::string& slot) {
    try {
        const Value stored = parseJson(runtime().localStore().read(slot).value_or("{}"))["snapshot"];
        return stored.truthy() ? stored : Value();
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot load snapshot '{}': {}", slot, error.what()));
        return {};
    }
}

} // namespace

ISaveModel& LocalCacheSaveModel::save(const std::string& slot, const Value& snapshot, const Callback<>& done) {
    try {
        runtime().localStore().write(slot, toJson(Record{{"snapshot", snapshot}}));
        log("Snapshot saved!");
    } catch (const std::exception& error) {
        log("Warning: cannot save snapshot for some reasons!");
        log(error.what());
    }
    done();
    return *this;
}

std::vector<std::string> LocalCacheSaveModel::slots() const {
    try {
        return runtime().localStore().slots();
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot list the snapshots: {}", error.what()));
        return {};
    }
}

std::optional<std::string> LocalCacheSaveModel::setAside(const std::string& slot) {
    auto& store = runtime().localStore();
    const auto damaged = store.read(slot);
    if (!damaged)
        return std::nullopt;
    std::string aside = std::string(asidePrefix) + slot;
    for (int number = 2; store.read(aside); ++number)
        aside = formatText("{}{}_{}", asidePrefix, slot, number);
    try {
        store.write(aside, *damaged);
        return aside;
    } catch (const std::exception& error) {
        log(formatText("Warning: cannot keep slot '{}' aside: {}", slot, error.what()));
        return std::nullopt;
    }
}

ISaveModel& LocalCacheSaveModel::load(const std::string& slot, const Callback<>& done) {
    loaded = readSnapshot(slot);
    log(loaded.present() ? "Snapshot loaded!" : "There is no saved snapshot with name '" + slot + "'");
    done();
    return *this;
}

} // namespace devkit
