/// A study and a cellar to play the level model in, and a witness of what its models announce.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/models/level/LevelVo.h"
#include "framework/factory/AppFactory.h"
#include "support/StageTest.h"

namespace escape {

using namespace support;

/// An action that the witness can tell from others: it collects a star of that name.
inline Value marked(const std::string& name) {
    return List{Record{{"collectStars", Texts{name}}}};
}

/// The record with the members of a JSON text put into it.
inline Value with(const Value& record, std::string_view members) {
    const Value changes = parseJson(members);
    Record changed = record.record();
    for (const auto& [key, value] : changes.record())
        changed.set(key, value);
    return changed;
}

inline Value smallLevel(std::string_view changes = "{}") {
    static const Value level = parseJson(R"({
        "apiVersion": "2.0", "id": "study", "currentLocationId": "study", "movementHistory": {"locationIdList": []},
        "locationList": [
            {"id": "study", "viewList": [
                {"id": "study_0", "onViewEnter": [{"collectStars": ["enter"]}]}, {"id": "study_1"}, {"id": "study_2"}]},
            {"id": "cellar", "defaultViewIndex": 1, "viewList": [{"id": "cellar_0"}, {"id": "cellar_1"}]}],
        "itemList": [
            {"id": "key", "collectable": true},
            {"id": "candle", "collectable": true},
            {"id": "note", "collectable": true, "consumeAffectsProgress": false, "showCorrectResultOfMiniGame": "safe"},
            {"id": "drawer", "locked": true, "stateCount": 3, "placedOnView": "study_0"}],
        "soundItemList": [{"id": "rain", "loop": true}],
        "animItemList": [{"id": "moth"}],
        "labelItemList": [{"id": "plate"}],
        "miniGameList": [{"id": "safe", "correctValueIsRandom": {"type": "digit", "count": 12}}]
    })");
    return with(level, changes);
}

/// Notes each message by its name, and an action as "run NAME" or "run NAME on TARGET".
class Witness final : public ModelContainer {
public:
    bool onMessageBubbled(const IMessage& message) override {
        const auto action = message.data()["actionVo"].as<ActionVo>();
        const std::string& target = message.data()["targetItemId"].text();
        heard.push_back(action ? "run " + nameOf(*action) + (target.empty() ? "" : " on " + target)
                               : std::string(message.type().name()));
        return ModelContainer::onMessageBubbled(message);
    }

    Texts heard;

private:
    static std::string nameOf(const ActionVo& action) {
        return join(action.actionUnitList ? action.actionUnitList->at(0).ids : action.flat("collectStars").ids, ",");
    }
};

class LevelTest : public StageTest {
protected:
    LevelTest() {
        registerEscapeClasses(ClassRegistry::instance());
        factory->mapToValue<IAppFactoryImmutable>(factory, "modelFactory");
    }

    ~LevelTest() override {
        witness->disposeWithAllChildren();
        factory->dispose();
    }

    template <class Model>
    Ref<Model> watch() {
        const auto model = factory->getInstance<Model>();
        witness->addModel(model);
        return model;
    }

    /// Replaces the level, as starting it again does, from its configuration or from a stored snapshot.
    void start(const Value& config = smallLevel(), const Value& saved = {}) {
        if (const auto played = std::exchange(level, nullptr)) {
            witness->removeModel(played);
            played->disposeWithAllChildren();
        }
        factory->mapToValue<LevelVo>(make<LevelVo>(config));
        level = watch<ILevelModel>();
        if (saved.present())
            level->setSnapshot(saved);
        else
            level->resetToInitial();
        heard();
    }

    /// Starts the level with this as its only item.
    Ref<IItemModel> startWithItem(const Value& record, const std::string& apiVersion = "2.0") {
        start(Record(smallLevel().record()).set("itemList", List{record}).set("apiVersion", apiVersion));
        return level->itemList().front();
    }

    Ref<IItemModel> item(const std::string& id) const { return level->getItemById(id); }
    std::string shownView() const { return level->currentLocation()->currentView()->id(); }
    Value stored() const { return parseJson(toJson(level->snapshot())); }

    Texts inventory() const {
        Texts ids;
        for (const auto& held : level->collectedItemsImmutable())
            ids.push_back(held->id());
        return ids;
    }

    /// What was announced since the last call.
    Texts heard() { return std::exchange(witness->heard, {}); }

    CapturedLog log;
    Ref<AppFactory> factory = make<AppFactory>();
    Ref<Witness> witness = make<Witness>();
    Ref<ILevelModel> level;
};

} // namespace escape
