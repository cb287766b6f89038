/*
 * Queues the files of the application, the lobby, a level or a mini-game, and files their contents
 * in the model factory once they are loaded. Each execute builds its queue and passes it to load,
 * which adds a ResourceLoad to the resource model with mapLoadedValues as its callback. Queue and
 * mapping must agree: files are queued by path but looked up by bare name, without folder or
 * extension.
 */
#include "escape/commands/common/LoadResourcesCommands.h"

#include "escape/models/commandsData/CommandDataListVo.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/hint/HintVo.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/levelsData/LevelDataVo.h"
#include "escape/models/resources/ResourceLoad.h"
#include "platform/display/TextureAtlas.h"

namespace escape {
namespace {

// For "lobby" this gives Texts_lobby_texts, which is queued as locale/Texts_lobby_texts.csv and
// looked up again without the folder and the ending.
std::string textsAssetName(const std::string& table) {
    return "Texts_" + table + "_texts";
}

// Valid JSON of another kind, such as a list, raises an error here that names the file, before a
// model is built from it.
Value requireObject(const AssetLoader& files, const std::string& name) {
    Value json = files.json(name);
    if (!json.isRecord())
        throw Error("{}.json is not an object", name);
    return json;
}

} // namespace

void AbstractLoadResourcesCommand::load(IModelContainer& resources, const Ref<AssetLoader>& files,
                                        const std::string& archive) {
    // Bound to the virtual method, so this one load ends in the mapping of whichever subclass
    // started it.
    const Callback<AssetLoader&> mapValues(this, &AbstractLoadResourcesCommand::mapLoadedValues);
    resources.addModel(make<ResourceLoad>(modelFactory, files, archive, mapValues));
}

void AbstractLoadResourcesCommand::enqueueTexts(AssetLoader& files, const std::string& table) const {
    files.enqueue(*baseAssetsPath + "locale/" + textsAssetName(table) + ".csv");
}

void AbstractLoadResourcesCommand::mapTexts(const AssetLoader& files, const std::string& table) const {
    // The table has to be in the factory before the locale model is asked for, since the model is
    // built from it. A fault in the table is thrown on with the file's name added.
    modelFactory->mapToValue<std::string>(files.text(textsAssetName(table)), "csv");
    Ref<ILocaleModel> texts;
    try {
        texts = modelFactory->getInstance<ILocaleModel>();
    } catch (const Error& fault) {
        throw Error("locale/{}.csv: {}", textsAssetName(table), fault.what());
    }
    // Set before the model is filed under its name, so whoever takes it from there finds the texts
    // in the settings' language.
    texts->setCurrentLocaleCode(settingsModel->localeCode());
    modelFactory->mapToValue<ILocaleModel>(texts, "localeModel");
}

void LoadMainResourcesCommand::execute() {
    const auto files = make<AssetLoader>();
    files->enqueue(*baseAssetsPath + "lobby/data.json");
    enqueueTexts(*files, "ingame_ui");
    load(*resources, files, *baseAssetsPath + "ingame_ui/ingame_ui.zip");
}

void LoadMainResourcesCommand::mapLoadedValues(AssetLoader& files) {
    mapTexts(files, "ingame_ui");
    modelFactory->mapToValue<CommandDataListVo>(make<CommandDataListVo>(ClassRegistry::instance()),
                                                "commandDataListVo");
    // Filed before the catalogue model is requested on the next line, so that the factory has the
    // level list to give it.
    modelFactory->mapToValue<LevelDataListVo>(make<LevelDataListVo>(requireObject(files, "data")));
    modelFactory->mapToValue<ILevelDataListModel>(modelFactory->getInstance<ILevelDataListModel>(),
                                                  "levelDataListModel");
}

void LoadLobbyResourcesCommand::execute() {
    const auto files = make<AssetLoader>();
    enqueueTexts(*files, "lobby");
    load(*resources, files, *baseAssetsPath + "lobby/lobby.zip");
}

void LoadLobbyResourcesCommand::mapLoadedValues(AssetLoader& files) {
    mapTexts(files, "lobby");
}

void LoadGameResourcesCommand::execute() {
    const auto files = make<AssetLoader>();
    for (const char* file : {"config.json", "hints.json"})
        files->enqueue(levelFolder.pathOf(file));
    // The atlas needs both its description and its picture, and a level may come without them.
    // mapLoadedValues then only logs a warning, whereas config.json and hints.json are required.
    for (const char* extension : {".xml", ".png"})
        files->enqueueOptional(levelFolder.pathOf("images/itemsInfo/itemsInfo_atlas") + extension);
    enqueueTexts(*files, levelId);
    load(*resources, files, levelFolder.pathOf("items.zip"));
}

void LoadGameResourcesCommand::mapLoadedValues(AssetLoader& files) {
    mapTexts(files, levelId);
    // The id names the level's stored records: another level's would be played over that level's progress.
    const Value config = requireObject(files, "config");
    if (config["id"] != Value(*levelId))
        throw Error("levels/{}/config.json gives the level the id {}, not its folder's name", *levelId,
                    toJson(config["id"]));
    modelFactory->mapToValue(classOf<Record>, config, "levelJson");
    // The hint list must be in the factory before the model that works on it is requested.
    modelFactory->mapToValue<HintListVo>(make<HintListVo>(requireObject(files, "hints")));
    modelFactory->mapToValue<IHintListModel>(modelFactory->getInstance<IHintListModel>());
    if (const auto atlas = files.atlas("itemsInfo_atlas"))
        modelFactory->mapToValue<TextureAtlas>(atlas, "itemsInfoAtlas");
    else
        logd("Warning: itemsInfoAtlas is missing!");
}

void LoadMiniGameResourcesCommand::execute() {
    resources->removeAllModels(true); // abandons a load that is still on its way
    if (isLoaded())
        return resources->bubbleMessage(MiniGameResourcesModelMessage::RESOURCES_LOADED);

    // The earlier mini-game's pictures go now, with its files.
    if (const auto previous = resources->assetsBundle())
        previous->dispose();
    // The loader is kept from one mini-game to the next and emptied before the new queue is built,
    // so the earlier files do not pile up in it.
    const auto files = resources->assetManager() ? resources->assetManager() : make<AssetLoader>();
    files->purge();
    files->enqueueOptional(levelFolder.pathOf("minigames/bgs/" + *miniGameId + ".jpg"));
    load(*resources, files, levelFolder.pathOf("minigames/" + *miniGameId + ".zip"));
}

/// An abandoned load leaves the earlier mini-game's id, but neither its files nor its bundle.
bool LoadMiniGameResourcesCommand::isLoaded() const {
    const auto bundle = resources->assetsBundle();
    // If A was loaded and B's load was abandoned, the id still says A, but A's bundle was disposed
    // when B began. Asking for A then loads it again.
    return resources->miniGameId() == *miniGameId && bundle && !bundle->isDisposed();
}

void LoadMiniGameResourcesCommand::mapLoadedValues(AssetLoader&) {
    // Filed only when the files have arrived, so the id that isLoaded compares does not change
    // while a load is under way.
    modelFactory->mapToValue<std::string>(miniGameId, "miniGameId");
}

} // namespace escape
