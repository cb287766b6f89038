/*
 * Feeds foreign text to the parsers of four kinds of game data, then uses what they accepted. The
 * cloud and configuration readers do that later work under mustNotThrow, where an Error is a
 * finding. The readers of texts and libraries let an Error at any point count as a refusal. Player
 * stands for the progress held locally, with which a cloud record is compared and merged.
 * gameReaders pairs each reader with a function that makes its seeds.
 */
#include "devkit/assets/reels/library/Library.h"
#include "devkit/assets/reels/library/QXMovie.h"
#include "escape/game/FactoriesConfig.h"
#include "escape/models/cloud/CloudSnapshot.h"
#include "escape/models/levelsData/ILevelDataListModel.h"
#include "escape/models/levelsData/LevelDataVo.h"
#include "escape/models/locale/TextTable.h"
#include "escape/models/user/IUserModel.h"
#include "fuzz/Models.h"
#include "platform/io/Zip.h"

namespace fuzz {
namespace {

class Player {
public:
    Player() {
        // Parsed once and shared by all later players, since a new one is made for each cloud
        // record that is accepted.
        static const auto levels = make<LevelDataListVo>(parseJson(bakedFiles("lobby/data.json").at(0)));
        // Mapped before the user model is created, so that the factory has these values when it
        // builds it.
        models.factory->mapToValue<int>(3, "userModelInitialCoins");
        models.factory->mapToValue<int>(180, "addCoinsInterval");
        user = models.create<IUserModel>();
        catalogue = models.create<ILevelDataListModel>(levels);
    }

    Value cloudRecord() const {
        // The list ends in a null, so the record holds an absent slot beside a filled one.
        const Record slot{{"id", "level_0"}, {"progress", 0.5}, {"hints", Record{{"hintList", List()}}}};
        return Record{{"user", user->snapshot()}, {"game", catalogue->snapshot()}, {"levels", List{slot, nullptr}}};
    }

    void takeOver(const Value& cloud) {
        // Taken before the user changes, so that every merge below sees the local side as it was.
        const Value local = cloudRecord();
        if (merge::takesCloudProfile(cloud["user"], local["user"]))
            user->setSnapshot(cloud["user"]);
        // From here the merged values are put to use, so that one which was accepted but cannot be
        // worked with shows itself.
        user->setCoins(user->coins() + 1).increaseTotalRewardedAdsWatched();
        catalogue->setSnapshot(merge::games(cloud["game"], local["game"]));
        merge::slots(cloud["levels"], local["levels"]);
        catalogue->currentLevel()->setComplete(true, 1);
        catalogue->getTotalCollectedStarsCount(catalogue->currentLevel()->chapter());
    }

private:
    Models models;
    Ref<IUserModel> user;
    Ref<ILevelDataListModel> catalogue;
};

void readCloudRecord(std::string_view input) {
    const Value cloud = parseJson(input);
    // Refused by a plain return. Whatever passes this check must go through all that follows
    // without an Error.
    if (!isWellFormedCloudSnapshot(cloud))
        return;
    mustNotThrow([&] {
        Player player;
        // The comparison runs in both directions, before and after the takeover. Its answers are
        // dropped, since only a throw matters.
        isCloudAhead(cloud, player.cloudRecord());
        player.takeOver(cloud);
        isCloudAhead(player.cloudRecord(), cloud);
    });
}

void readConfiguration(std::string_view input) {
    const FactoriesConfig config(parseJson(input));
    // Each node gets a factory of its own, so the mappings of one cannot clash with those of
    // another.
    for (const auto* node :
         {&config.uiFactory, &config.viewFactory, &config.modelFactory, &config.contextFactory, &config.engineFactory})
        mustNotThrow([&] { Models().factory->appendMappingConfig(*node); });
}

void readTexts(std::string_view input) {
    TextTable::parse(input, {"de"});
}

/// Hardly a change to an archive survives its checksums, so a bare description is taken too, with blank atlases.
LibraryArchive archiveOf(std::string_view input) {
    if (input.starts_with("PK"))
        return LibraryArchive::read(toBytes(input), 1);
    LibraryArchive archive{LibraryDescription::read(parseJson(input))};
    // One bitmap of 4 by 4 for each atlas of the description at scale 1, the scale at which a real
    // archive is read above.
    for (const AtlasDescription& atlas : archive.description.atlasesFor(1))
        archive.atlases.push_back({atlas, Bitmap(4, 4)});
    return archive;
}

void playMovie(const Ref<QXMovie>& movie) {
    // The movie is disposed of even when a step below throws.
    const ScopeExit disposal([&] { movie->dispose(); });
    // Steps from a fiftieth of a second to a minute, so both small moves and long leaps along the
    // timeline are tried.
    for (const double seconds : {0.02, 0.5, 60.0})
        movie->advanceTime(seconds);
    movie->boundsUnder({});
    movie->playOnce();
    movie->advanceTime(1);
}

void readLibrary(std::string_view input) {
    const LibraryArchive archive = archiveOf(input);
    const Library library(archive, archive.description.frameRate);
    for (const MovieDescription& movie : archive.description.movies)
        playMovie(library.createMovie(movie.id));
}

Texts libraries() {
    constexpr size_t largestSeed = 100'000;
    Texts seeds;
    for (const std::string& zip : bakedFiles(".*[.]zip")) {
        // The description alone is a seed for archiveOf's second way. The whole archive joins it
        // only up to 100000 bytes: one of 250000 gives a single seed.
        seeds.emplace_back(asText(ZipArchive(toBytes(zip), "a seed").read("library.json")));
        if (zip.size() <= largestSeed)
            seeds.push_back(zip);
    }
    return seeds;
}

} // namespace

std::vector<Reader> gameReaders() {
    // Seeds are given as functions, so the assets are read only for the reader that is chosen.
    return {
        {"cloud", [] { return Texts{toJson(Player().cloudRecord())}; }, readCloudRecord},
        {"configuration", [] { return bakedFiles("factoriesConfig.*"); }, readConfiguration},
        {"texts", [] { return bakedFiles("locale/.*[.]csv"); }, readTexts},
        {"library", libraries, readLibrary},
    };
}

} // namespace fuzz
