/*
 * Walks the JSON files of each playable level and turns names that lead nowhere into lines of
 * text. For one level, LevelNames first gathers what exists; then config.json, hints.json and the
 * scenarios are taken in turn. A file gets a generic pass, which judges strings by the key they
 * stand under, and then a pass with rules of its own. Both end in one report method that adds the
 * current file's name, so checks must run inside checkFile. An Error met while a file is being
 * checked ends that file only, and the next one still gets its turn.
 */
#include "levels/LevelCheck.h"

#include "app/Prelude.h"
#include "escape/commands/CommandAliases.h"
#include "escape/models/hint/HintVo.h"
#include "escape/models/levelsData/LevelDataVo.h"
#include "levels/LevelNames.h"

namespace levels {
namespace {

/// What the value of a key names, wherever the key stands. A key is known by its ending, the first match winning.
constexpr std::pair<std::string_view, Kind> references[] = {
    {"AnimItems", Kind::Animation},
    {"SoundItems", Kind::SoundItem},
    {"LabelItems", Kind::Label},
    {"Items", Kind::Item},
    {"itemId", Kind::AnyObject},
    {"ItemId", Kind::Item},
    {"withItem", Kind::Item},
    {"resultItem", Kind::Item},
    {"unlockWith", Kind::Item},
    {"isPlaceHolderFor", Kind::Item},
    {"MiniGame", Kind::MiniGame},
    {"miniGameId", Kind::MiniGame},
    {"toLocation", Kind::Location},
    {"setPrevLocation", Kind::Location},
    {"locationId", Kind::Location},
    {"locationIdList", Kind::Location},
    {"viewId", Kind::View},
    {"inView", Kind::View},
    {"ssetId", Kind::Symbol},
    {"bgAssetNameList", Kind::Picture},
    {"videoId", Kind::Video},
    {"SoundId", Kind::Sound},
    {"SoundIdList", Kind::Sound},
    {"musicTheme", Kind::Sound},
    {"showScenario", Kind::ScenarioItem},
    {"ScenarioId", Kind::Scenario},
    {"showText", Kind::Text},
    {"collectStars", Kind::Text},
    {"Class", Kind::Class},
};

// An object serves one level and one run, because the faults pile up in it and are not cleared.
class LevelCheck {
public:
    // Building names reads the level's files, so this throws when one of them cannot be read.
    // Inside the second initializer's brackets the name means the parameter, not the member.
    LevelCheck(const std::filesystem::path& appFolder, const std::string& levelId, std::string miniGamesPackage)
        : names(appFolder, levelId), miniGamesPackage(std::move(miniGamesPackage)) {}

    Texts run() {
        // LevelNames has already parsed this file into names.level, so checkObjects ignores the
        // value it is handed.
        checkFile("config.json", [this](const Value&) { checkObjects(); });
        checkFile("hints.json", [this](const Value& hints) { checkHints(*make<HintListVo>(hints)); });
        for (const std::string& scenario : scenarioFiles())
            checkFile(scenario, [this](const Value& json) { checkScenario(json); });
        return faults;
    }

private:
    // The file name is set before reading, so that even a failure to read is reported under the
    // right name. Faults found before an Error are kept, but if the generic pass throws, checkRest
    // does not run.
    void checkFile(const std::string& name, const std::function<void(const Value&)>& checkRest) {
        file = name;
        try {
            const Value json = readJson(names.folder / name);
            checkReferences({}, json);
            checkRest(json);
        } catch (const Error& error) {
            report(error.what());
        }
    }

    // A level without the folder simply has no scenarios. The names stay relative to the level's
    // folder, as "scenarios/intro.json", to suit both reading and reporting. Sorting is needed
    // because directory_iterator promises no order, and the report would otherwise vary between
    // machines.
    Texts scenarioFiles() const {
        Texts files;
        if (names.hasFile("scenarios"))
            for (const auto& entry : std::filesystem::directory_iterator(names.folder / "scenarios"))
                files.push_back("scenarios" / entry.path().filename());
        ranges::sort(files);
        return files;
    }

    // Goes down the tree with the nearest key. Elements of a list inherit the list's key, so both
    // strings in "locationIdList": ["hall", "attic"] are checked as locations, while members of an
    // object bring their own. The root has an empty key, which matches no row of the table.
    void checkReferences(std::string_view key, const Value& value) {
        // What these hold is a lock's own business; a hint's conditions are checked by the hint.
        if (key == "customData" || key == "progressSnapshot" || key == "conditionList")
            return;
        for (const auto& [memberKey, member] : value.record())
            checkReferences(memberKey, member);
        for (const Value& element : value.list())
            checkReferences(key, element);
        if (!value.text().empty())
            checkName(key, value.text());
    }

    // Commands are told by the exact key and taken apart; other keys go by their ending, and a key
    // that matches no row is left unchecked.
    void checkName(std::string_view key, const std::string& name) {
        if (key == "action" || key == "executeCommandAlias")
            return checkAliasLine(AliasLine::parse(name));
        // The order of rows matters: a key such as "hiddenAnimItems" ends with both "AnimItems"
        // and "Items", and only the earlier row makes it an animation. A longer ending must stay
        // above a shorter one that it contains.
        const auto found = ranges::find_if(references, [&](const auto& row) { return key.ends_with(row.first); });
        if (found != std::end(references))
            require(found->second, name);
    }

    // The parameters go back through checkName, so they follow the same table as JSON keys. A bare
    // "id" would match no row, hence it is looked up as "itemId", which accepts an object of any
    // listed kind. The text "null" counts as no value.
    void checkAliasLine(const AliasLine& line) {
        require(Kind::Alias, line.alias);
        for (const auto& [key, value] : line.data.record())
            if (value.present() && value != "null")
                checkName(key == "id" ? "itemId" : key, value.text());
    }

    /// A condition is of the first kind that it names, and the game passes over a hint whose object is missing.
    void checkHints(const HintListVo& hints) {
        for (const auto& hint : hints.hintListVo)
            for (const auto& condition : hint->conditionList) {
                // A condition with itemId "door" and inView "hall" is checked for the item "door"
                // alone. When none of the four is set, name is empty and there is nothing to
                // report.
                const auto [kind, name] = condition->itemId       ? std::pair(Kind::Item, condition->itemId)
                                          : condition->inView     ? std::pair(Kind::View, condition->inView)
                                          : condition->inMiniGame ? std::pair(Kind::MiniGame, condition->inMiniGame)
                                                                  : std::pair(Kind::MiniGame, condition->miniGameId);
                if (const auto fault = name ? names.faultOf(kind, *name) : std::nullopt)
                    report(formatText("hint {}: {}", hint->id, *fault));
            }
    }

    void checkScenario(const Value& scenario) {
        if (scenario["scenarioActionList"].list().empty())
            report("no steps");
    }

    // Covers what the generic pass cannot see: names that are built from other fields, or things
    // that must exist because an object does.
    void checkObjects() {
        if (names.level->id != names.folder.filename())
            report(formatText("the id '{}' is not the folder's name", names.level->id));
        for (const auto& item : names.level->itemList)
            if (item->collectable)
                checkThingToCarry(*item);
        for (const auto& sound : names.level->soundItemList)
            checkSoundItem(*sound);
        for (const auto& label : names.level->labelItemList)
            require(Kind::Text, label->id);
        for (const auto& scenario : names.level->scenarioItemList)
            require(Kind::Scenario, scenario->id);
        for (const auto& miniGame : names.level->miniGameList)
            checkMiniGame(*miniGame);
        for (const Value& location : names.level->json["locationList"].list())
            for (const Value& view : location["viewList"].list())
                for (const Value& placement : view["itemViewDataList"].list())
                    checkAnswerLayers(placement);
    }

    // A thing to carry needs a picture, a close-up and a text. Without an asset of its own, the
    // item "key" is expected to have the symbol "inventory.key".
    void checkThingToCarry(const ItemVo& item) {
        require(Kind::Symbol, item.inventoryAssetId.value_or("inventory." + item.id));
        require(Kind::CloseUp, item.id);
        require(Kind::Text, item.id);
    }

    // A sound "hello" that depends on the locale needs "hello_en" for the language "en", and so on
    // for the others. Otherwise the same name is asked for once per language, and report drops the
    // repeats.
    void checkSoundItem(const SoundItemVo& sound) {
        for (const std::string& language : names.languages())
            require(Kind::Sound, sound.localeDependant ? sound.fileName + "_" + language : sound.fileName);
    }

    void checkMiniGame(const MiniGameVo& miniGame) {
        require(Kind::Class, miniGamesPackage + "." + miniGame.type);
        if (!names.hasFile("minigames/" + miniGame.id + ".zip"))
            report(formatText("no bundle for the mini-game '{}'", miniGame.id));
    }

    /// An item that shows a lock's drawn answer needs a reel for each of its digits.
    void checkAnswerLayers(const Value& placement) {
        // The lookup by id can miss, so the end must be ruled out before the item is used below.
        const auto item = ranges::find(names.level->itemList, placement["id"].text(), &ItemVo::id);
        if (item == names.level->itemList.end() || placement["assetId"].isNull())
            return;
        for (const auto& miniGame : names.level->miniGameList) {
            if ((*item)->showCorrectResultOfMiniGame != miniGame->id || !miniGame->correctValueIsRandom)
                continue;
            // Digits count from zero: a count of 3 asks for the layers result_0, result_1 and
            // result_2.
            for (int digit = 0; digit < miniGame->correctValueIsRandom->count; ++digit)
                if (const auto layer = formatText("result_{}", digit);
                    !names.hasLayer(placement["assetId"].text(), layer))
                    report(formatText("no layer '{}' in '{}'", layer, placement["assetId"]));
        }
    }

    void require(Kind kind, const std::string& name) {
        if (const auto fault = names.faultOf(kind, name))
            report(*fault);
    }

    // The same name may be reached by both passes or stand in many places, so a line already
    // present is not added again. Lines are compared with the file name included, so the same
    // fault in two files gives two lines.
    void report(const std::string& fault) {
        const std::string line = file + ": " + fault;
        if (ranges::count(faults, line) == 0)
            faults.push_back(line);
    }

    LevelNames names;
    std::string miniGamesPackage;
    // The file being checked, relative to the level's folder; checkFile sets it and report reads
    // it.
    std::string file;
    Texts faults;
};

// The settings are read outside the try, so a failure there leaves checkLevels altogether. An
// Error while the level's names are gathered becomes that level's single line, and the other
// levels go on.
Texts faultsOf(const std::filesystem::path& appFolder, const std::string& levelId) {
    const Value settings = readJson(appFolder / "factoriesConfig.json")["modelFactory"];
    try {
        return LevelCheck(appFolder, levelId, settings["String$engineMiniGamesPackage"]["value"].text()).run();
    } catch (const Error& error) {
        return {std::string("config.json: ") + error.what()};
    }
}

} // namespace

std::vector<std::string> checkLevels(const std::filesystem::path& appFolder) {
    // Has to come before the levels, since class names and command aliases are looked up in
    // ClassRegistry.
    app::registerAllClasses();
    Texts faults;
    const auto catalogue = make<LevelDataListVo>(readJson(appFolder / "lobby/data.json"));
    // Levels under construction are skipped before any of their files is read.
    for (const auto& level : catalogue->items)
        if (!level->underConstruction)
            for (const std::string& fault : faultsOf(appFolder, level->id))
                faults.push_back(formatText("levels/{}/{}", level->id, fault));
    return faults;
}

} // namespace levels
