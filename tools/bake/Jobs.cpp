/*
 * Walks the assets folder, matches each path against an ordered table of patterns and makes a Job
 * of each match that has a bake function. A job builds its own Bench when it runs, so jobs share
 * the cache but not their Drawings. Most results go through Bench::remembered, whose key joins the
 * baker's version with the text of the inputs. File names in a result are relative to the folder
 * that holds the source. Bad input ends a job with a Mistake that says where the trouble is.
 */
#include "Jobs.h"

#include "Archive.h"
#include "BakerVersion.h"
#include "Level.h"
#include "Mix.h"
#include "Parallel.h"
#include "Texts.h"
#include "Video.h"
#include "View.h"

#include <algorithm>
#include <regex>

namespace bake {
namespace {

/// What a job works with.
struct Bench {
    fs::path assets, source;
    // Held by reference, so the cache has to outlive every job made with it.
    const Cache& cache;
    // Built from assets, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    Drawings drawings{assets};

    // Drops the last extension alone: tree.jpg.svg gives tree.jpg, which bakePicture uses both as
    // the output's name and to choose the format.
    std::string stem() const { return source.stem(); }

    // The inputs must hold everything the result depends on, or an outdated result would be found
    // under the same key. Callers begin them with a word such as zip or mp4 to keep kinds of
    // output apart. The cache deals in Files, so the one string travels under the name "file".
    std::string remembered(const std::string& inputs, const std::function<std::string()>& make) const {
        return cache.fetch(bakerVersion + inputs, [&] { return Files{{"file", make()}}; }).at("file");
    }

    std::string picture(const Element& root, bool isJpeg, int frame = 0) const {
        if (!root.has("box"))
            throw Mistake(root.place + ": the picture needs a viewBox");
        Cutter cutter(drawings);
        // Comes before the cache is asked because the key needs the finished markup. Painting, the
        // costly part, waits inside the callback.
        const auto wanted = cutter.picture(root, {}, frame);
        return remembered((isJpeg ? "jpg" : "png") + root.get("box") + wanted->markup, [&] {
            cutter.paint(cache);
            return isJpeg ? wanted->bitmap.jpeg() : wanted->bitmap.png();
        });
    }

    std::string bundle(const std::vector<Element>& roots) const {
        std::string inputs = "zip";
        for (const auto& root : roots)
            inputs += root.xml();
        return remembered(inputs, [&] {
            Cutter cutter(drawings);
            Library library;
            for (const auto& root : roots) {
                if (!root.holdsAny({"movie", "picture"}))
                    throw Mistake(root.place + ": the file has no movie and no picture");
                cutter.collect(root, library);
            }
            // Painting has to follow the last collect and precede the archive, which needs the
            // pixels.
            cutter.paint(cache);
            return archiveOf(library);
        });
    }
};

Files bakeBundle(Bench& bench) {
    return {{bench.stem() + ".zip", bench.bundle(bench.drawings.readFolder(bench.source))}};
}

Files bakePicture(Bench& bench) {
    return {{bench.stem(), bench.picture(bench.drawings.read(bench.source), bench.stem().ends_with(".jpg"))}};
}

Files bakeBackgrounds(Bench& bench) {
    const Element root = bench.drawings.read(bench.source);
    Files files;
    // Counts along with the names, so the first background shows frame 0, the second frame 1.
    int frame = 0;
    // The source lies in the level's views folder, so ../images/ leads to a folder beside it.
    for (const auto& name : backgroundNames(bench.stem(), root))
        files["../images/" + name] = bench.picture(sceneryOf(root), true, frame++);
    return files;
}

Files bakeMiniGame(Bench& bench) {
    const MiniGameDrawing drawing(bench.drawings.read(bench.source));
    return {{bench.stem() + ".zip", bench.bundle({drawing.controls})},
            {"bgs/" + bench.stem() + ".jpg", bench.picture(drawing.background, true)}};
}

Files bakeLevel(Bench& bench) {
    const LevelSources level(bench.source, bench.drawings);
    if (level.config.empty() && level.views.empty() && level.bundle.empty())
        return {};
    Files files;
    // Several files come back here, so this asks the cache directly instead of through remembered.
    // Names from the level's folder get that folder in front: for levels/one, items.zip becomes
    // one/items.zip.
    for (auto& [name, bytes] :
         bench.cache.fetch(bakerVersion + level.fingerprint(), [&] { return level.bake(bench.drawings, bench.cache); }))
        files[bench.source.filename() / name] = std::move(bytes);
    return files;
}

// Reads the .sound files in turn and returns the first recipe with this id.
Recipe recipeNamed(const std::string& id, const fs::path& assets) {
    for (const auto& path : filesIn(assets / "sounds", ".sound"))
        for (const auto& recipe : Recipe::read(path))
            if (recipe.id == id)
                return recipe;
    throw Mistake("there is no sound '" + id + "'");
}

Files bakeVideo(Bench& bench) {
    const Element root = bench.drawings.read(bench.source);
    std::optional<Recipe> sound;
    if (root.has("sound"))
        sound = at(root.place, [&] { return recipeNamed(root.get("sound"), bench.assets); });
    // The recipe's text is part of the key, so a changed sound gives a new video even when the
    // drawing stays the same.
    return {{bench.stem(), bench.remembered("mp4" + root.xml() + (sound ? sound->text : ""), [&] {
                 Cutter cutter(bench.drawings);
                 const auto movie = cutter.movie(bench.stem(), root, {});
                 cutter.paint(bench.cache);
                 return videoOf(*movie, Surroundings().boxOf(root).value_or(screen), sound ? &*sound : nullptr);
             })}};
}

// Each recipe is cached by its own text, so editing one leaves the keys of its neighbours alone.
// Every index writes its own slot in sounds, which needs no lock.
Files bakeSounds(Bench& bench) {
    const auto recipes = Recipe::read(bench.source);
    std::vector<std::string> sounds(recipes.size());
    inParallel(recipes.size(), [&](size_t i) {
        sounds[i] = at(recipes[i].place,
                       [&] { return bench.remembered(recipes[i].text, [&] { return Mix(recipes[i]).mp3(); }); });
    });
    Files files;
    // Runs after the parallel part and in recipe order, so of two equal ids it is the later one
    // that gets reported.
    for (size_t i = 0; i < recipes.size(); ++i)
        if (!files.emplace(recipes[i].id + ".mp3", std::move(sounds[i])).second)
            throw Mistake(recipes[i].place + ": there is already such a sound");
    return files;
}

Files bakeTexts(Bench& bench) {
    return {{"Texts_" + bench.stem() + "_texts.csv", textTableOf(bench.source)}};
}

Files gatherFonts(Bench& bench) {
    std::map<std::string, fs::path> installed;
    // Indexed by bare file name: if two folders hold the same name, the path visited last stays.
    for (const auto& entry : fs::recursive_directory_iterator("/usr/share/fonts"))
        installed[entry.path().filename()] = entry.path();
    Files files;
    for (const auto& [place, name] : readLines(bench.source)) {
        if (!installed.contains(name))
            throw Mistake(place + ": the font " + name + " is not installed");
        files["fonts/" + name] = readFile(installed.at(name));
    }
    return files;
}

Files refuseStrayDrawing(Bench& bench) {
    throw Mistake(bench.source.string() + ": name it .jpg.svg or .png.svg, or move it to a bundle or a kit");
}

Files copy(Bench& bench) {
    const std::string bytes = readFile(bench.source);
    // JSON is parsed just to check it; the bytes go out unchanged.
    if (bench.source.extension() == ".json")
        checkJson(bench.source, bytes);
    return {{bench.source.filename(), bytes}};
}

struct Rule {
    /// Matches a path from the assets' folder; a folder's ends in a slash.
    std::regex pattern;
    /// Null for a source that another job reads.
    Files (*bake)(Bench&);
    // Whether the walk enters the folder; without meaning for a file.
    bool looksInside = false;
};

// The first full match wins, so narrow patterns have to stand above wide ones. For example,
// levels/one/views/hall.svg meets bakeBackgrounds before it could reach refuseStrayDrawing. The
// last pattern matches any text, line breaks included, so the search cannot run off the end.
const Rule& ruleFor(const std::string& path) {
    using std::regex;
    // Static because the jobs keep references to these rules after this function has returned.
    static const Rule rules[]{
        {regex(R"((.*/)?(kit/|\.[^/]*/?))"), nullptr},
        {regex(R"(levels/[^/]+/)"), bakeLevel, true},
        {regex(R"(levels/[^/]+/(config\.json|inventory/|items\.bundle/))"), nullptr},
        {regex(R"(levels/[^/]+/views/[^/]+\.svg)"), bakeBackgrounds},
        {regex(R"(levels/[^/]+/minigames/[^/]+\.svg)"), bakeMiniGame},
        {regex(R"(.*\.bundle/)"), bakeBundle},
        {regex(R"(locale/[^/]+/)"), bakeTexts},
        {regex(R"(.*/)"), nullptr, true},
        {regex(R"(.*\.(jpg|png)\.svg)"), bakePicture},
        {regex(R"(.*\.mp4\.svg)"), bakeVideo},
        {regex(R"(.*\.svg)"), refuseStrayDrawing},
        {regex(R"(.*\.sound)"), bakeSounds},
        {regex(R"(fonts\.list)"), gatherFonts},
        {regex(R"([^]*)"), copy},
    };
    return *std::ranges::find_if(rules, [&](const Rule& rule) { return std::regex_match(path, rule.pattern); });
}

} // namespace

std::vector<Job> jobsFor(const fs::path& assets, const Cache& cache) {
    std::vector<Job> jobs;
    for (fs::recursive_directory_iterator entry(assets), end; entry != end; ++entry) {
        const fs::path source = entry->path();
        // The slash added to folders lets the patterns tell them from files.
        const Rule& rule = ruleFor(source.lexically_relative(assets).string() + (entry->is_directory() ? "/" : ""));
        // A bundle is read whole by its own job, so the walk stays out. A level's folder is both
        // baked and entered, since its views and mini-games get jobs of their own.
        if (!rule.looksInside)
            entry.disable_recursion_pending();
        if (rule.bake) {
            // Paths are copied into the closure because the iterator moves on; the rule and the
            // cache are captured by reference.
            jobs.push_back({source, [=, &rule, &cache] {
                                Bench bench{assets, source, cache};
                                return rule.bake(bench);
                            }});
        }
    }
    // The order of directory iteration is unspecified, so sorting makes the list repeatable.
    std::ranges::sort(jobs, {}, &Job::source);
    return jobs;
}

} // namespace bake
