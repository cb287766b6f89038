/*
 * Builds an index of the names one level offers and answers whether a given name is among them.
 * The constructor reads the config, the texts and the library, then fills one set of kind and name
 * pairs from them. Questions come in through faultOf, which sends texts to a check per language
 * and the rest to exists. That looks in the set, on the disk or in ClassRegistry, depending on the
 * kind.
 */
#include "levels/LevelNames.h"

#include "platform/io/Files.h"
#include "platform/io/Zip.h"

namespace levels {
namespace {

/// In the order of Kind.
constexpr std::array kindNames{"item",   "animation", "label",    "sound item", "scenario item", "mini-game",
                               "object", "location",  "view",     "symbol",     "close-up",      "picture",
                               "video",  "sound",     "scenario", "text",       "class",         "command alias"};

LibraryDescription readLibrary(const std::filesystem::path& file) {
    const Bytes archive = readFile(file);
    return LibraryDescription::read(parseJson(asFileText(ZipArchive(archive, file).read("library.json"))));
}

bool isAlias(const std::string& alias) {
    return ranges::count(ClassRegistry::instance().records(), alias, &ClassRecord::alias) > 0;
}

} // namespace

Value readJson(const std::filesystem::path& file) {
    return parseJson(asFileText(readFile(file)));
}

// Members are initialized in the order the class declares them, not the order written here. folder
// must come before level, and also before appFolder_, which moves the parameter away; texts_ then
// has to use the member. The gather methods need level and library_ complete.
LevelNames::LevelNames(std::filesystem::path appFolder, const std::string& levelId)
    : folder(appFolder / "levels" / levelId),
      level(make<LevelVo>(readJson(folder / "config.json"))),
      appFolder_(std::move(appFolder)),
      texts_(TextTable::parse(asFileText(readFile(appFolder_ / "locale" / ("Texts_" + levelId + "_texts.csv"))), {})),
      library_(readLibrary(folder / "items.zip")) {
    gatherObjects();
    gatherSymbols();
    gatherCloseUps();
}

// An id is listed under its own kind and again as AnyObject, so a reference that may mean any of
// these lists needs one lookup. Views are listed as views only.
void LevelNames::gatherObjects() {
    for (const auto& [kind, list] : {std::pair(Kind::Item, "itemList"),
                                     {Kind::Animation, "animItemList"},
                                     {Kind::Label, "labelItemList"},
                                     {Kind::SoundItem, "soundItemList"},
                                     {Kind::ScenarioItem, "scenarioItemList"},
                                     {Kind::MiniGame, "miniGameList"},
                                     {Kind::Location, "locationList"}}) {
        for (const Value& record : level->json[list].list()) {
            listed_.emplace(kind, record["id"].toText());
            listed_.emplace(Kind::AnyObject, record["id"].toText());
            for (const Value& view : record["viewList"].list())
                listed_.emplace(Kind::View, view["id"].toText());
        }
    }
}

// A symbol may be either a movie or a region of an atlas, and both go under one kind.
void LevelNames::gatherSymbols() {
    for (const auto& movie : library_.movies)
        listed_.emplace(Kind::Symbol, movie.id);
    for (const auto& atlas : library_.atlasesFor(1))
        for (const auto& region : atlas.textures)
            listed_.emplace(Kind::Symbol, region.symbol);
}

// Searches the atlas as plain text instead of parsing it. The opening quote in the pattern keeps
// "key" from matching "old_key.png". Without the atlas file the text is empty, so no close-up is
// listed.
void LevelNames::gatherCloseUps() {
    const std::string atlasFile = "images/itemsInfo/itemsInfo_atlas.xml";
    const Bytes atlas = hasFile(atlasFile) ? readFile(folder / atlasFile) : Bytes();
    for (const auto& item : level->itemList)
        if (asText(atlas).find(formatText("name=\"{}.png\"", item->id)) != std::string_view::npos)
            listed_.emplace(Kind::CloseUp, item->id);
}

OptionalText LevelNames::faultOf(Kind kind, const std::string& name) const {
    if (kind == Kind::Text)
        return faultOfText(name);
    if (exists(kind, name))
        return std::nullopt;
    // The kind serves as an index into kindNames, so a value added to Kind needs its word at the
    // same position.
    return formatText("no {} '{}'", kindNames.at(static_cast<size_t>(kind)), name);
}

// Sounds are sought in the folder shared by the app, the other files in the level's own. Pictures
// are named with their extension, while the rest get it here: the video "intro" means
// videos/intro.mp4. A kind left to the default must be filled by a gather method, or its names all
// count as missing.
bool LevelNames::exists(Kind kind, const std::string& name) const {
    switch (kind) {
    case Kind::Picture: return hasFile("images/" + name);
    case Kind::Video: return hasFile("videos/" + name + ".mp4");
    case Kind::Scenario: return hasFile("scenarios/" + name + ".json");
    case Kind::Sound: return std::filesystem::exists(appFolder_ / "sounds" / (name + ".mp3"));
    case Kind::Class: return ClassRegistry::instance().find(name);
    // An empty name would match any record whose alias is empty, so it is refused first.
    case Kind::Alias: return !name.empty() && isAlias(name);
    default: return listed_.contains({kind, name});
    }
}

// An empty text counts as missing. Only the first language at fault is named, so others may lack
// the key too.
OptionalText LevelNames::faultOfText(const std::string& key) const {
    for (const std::string& language : languages()) {
        const LocaleMap& texts = texts_.textsByCode.at(language);
        if (!texts.contains(key) || texts.at(key).empty())
            return formatText("no text '{}' in '{}'", key, language);
    }
    return std::nullopt;
}

// An unknown movie gives false, just like a missing layer.
bool LevelNames::hasLayer(const std::string& movie, const std::string& layer) const {
    const auto found = ranges::find(library_.movies, movie, &MovieDescription::id);
    return found != library_.movies.end() && ranges::count(found->layers, layer, &LayerDescription::name) > 0;
}

} // namespace levels
