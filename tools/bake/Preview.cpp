/*
 * Turns source drawings into one bitmap to look at. `Preview::draw` gives each source to its own
 * `Studio`, which chooses how to shoot it by the name of the folder that holds it and hands back
 * captioned bitmaps. A single one is returned as it is, while several go through `contactSheet`.
 * In a studio the order of steps matters: pictures and movies are first asked of the cutter, then
 * `cutter.paint` runs, and after that a projector draws them. `plainSvgOf` takes another way and
 * writes markup without painting.
 */
#include "Preview.h"

#include "Belongings.h"
#include "Projector.h"
#include "View.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr uint32_t backdrop = 0xff46505a;
// Sets the stride in `shootMovie`: 100 frames give 1 + 99 / 48 = 3, so frames 0, 3, up to 99 are
// shown, 34 in all.
constexpr int mostFramesShown = 48;

struct Subject {
    std::string caption;
    Bitmap bitmap;
};

// Climbs to the nearest folder called `assets`. The source must be absolute, or the climb may run
// out of folders too early. With no such folder it ends at the root of the file system, which is
// its own parent.
fs::path assetsAbove(const fs::path& source) {
    fs::path folder = source.parent_path();
    while (folder.filename() != "assets" && folder != folder.parent_path())
        folder = folder.parent_path();
    // The game's own folder of loose pictures has the same name as the sources' root.
    return folder.parent_path().filename() == "assets" ? folder.parent_path() : folder;
}

// Shoots one source. It keeps references to the wishes and the cache, so both must outlive it.
class Studio {
public:
    Studio(const Preview& wishes, const Cache& cache, const fs::path& source)
        : wishes(wishes), cache(cache), source(source), drawings(assetsAbove(source)) {}

    std::vector<Subject> subjects() {
        const Element root = drawings.read(source);
        const fs::path folder = source.parent_path().filename();
        if (folder == "views")
            shootView(root);
        else if (folder == "minigames")
            shootMiniGame(MiniGameDrawing(root));
        else
            shootLibrary(root, folder == "inventory");
        // A member is not moved out by a plain return. The move leaves the studio without its
        // subjects, so this is called once for each studio.
        return std::move(shot);
    }

private:
    // The projector draws straight into the bitmap just added to `shot`, so callers finish with
    // one projector before they ask for the next.
    Projector newSubject(std::string caption, const Rect& area) {
        shot.push_back({std::move(caption), Bitmap(int(area.width), int(area.height), backdrop)});
        Projector projector{shot.back().bitmap.pen(), {}, wishes.zones};
        for (const auto& choice : wishes.choices) {
            const auto nameAndValue = split(choice, '=');
            projector.choices[nameAndValue.front()] = nameAndValue.back();
        }
        // Puts the area's top left corner on pixel 0,0: with an area at -50,20, art at -50,20
        // lands in the corner.
        cairo_translate(projector.pen.get(), -area.x, -area.y);
        return projector;
    }

    void shootView(const Element& root) {
        const auto background = cutter.picture(sceneryOf(root), {}, wishes.frame);
        const View view(source.stem(), root, cutter);
        cutter.paint(cache);
        const Projector projector = newSubject(view.id, screen);
        projector.draw(background->bitmap, background->area);
        for (const auto& object : view.objects) {
            if (!projector.shows(object.id, object.element.has("hidden")))
                continue;
            // An object without a movie has the single state 0, which also picks its zones below.
            const int state = object.movie ? projector.frameFor(object.id, *object.movie, 0) : 0;
            if (object.movie)
                projector.draw(*object.movie, state);
            // The zones are worked out even when outlines are off, so a mistake in them is still
            // reported, with the element's place in front.
            if (object.kind != SceneObject::Kind::anim)
                projector.outline(at(object.element.place, [&] { return object.zones(); })[size_t(state)]);
        }
    }

    void shootMiniGame(const MiniGameDrawing& drawing) {
        const auto background = cutter.picture(drawing.background, {});
        const auto controls = cutter.movie("container", drawing.controls, {});
        cutter.paint(cache);
        const Projector projector = newSubject(source.stem(), screen);
        projector.draw(background->bitmap, background->area);
        projector.draw(*controls, 0);
    }

    void shootLibrary(const Element& root, bool isInventory) {
        Library library;
        cutter.collect(root, library);
        // A drawing from which nothing was collected is shot whole, as one movie named after its
        // file.
        if (library.movies.empty() && library.pictures.empty())
            library.movies.push_back(cutter.movie(source.stem(), root, {}));
        cutter.paint(cache);
        if (isInventory) {
            const Belongings belongings(library.pictures, cache);
            library.pictures = belongings.closeUps;
            std::ranges::copy(belongings.cells, std::back_inserter(library.pictures));
        }
        for (const auto& movie : library.movies)
            if (wishes.only.empty() || wishes.only == movie->id)
                shootMovie(*movie);
        // The name may be given with or without its extension: `key` finds the id `key.png`.
        for (const auto& [id, picture, pivot] : library.pictures)
            if (wishes.only.empty() || wishes.only == id || wishes.only + ".png" == id)
                shot.push_back({id, picture->bitmap});
    }

    void shootMovie(const Movie& movie) {
        // A first layer with a blank rectangle that is no placeholder sets the frame of the shot;
        // otherwise the movie's own area does.
        const bool isBoxed = !movie.layers.empty() && !movie.layers[0].blank.empty() && !movie.layers[0].placeholder;
        const Rect area = (isBoxed ? movie.layers[0].blank : movie.area()).whole();
        // A wish past the end shows the last frame: 99 becomes 9 in a movie of ten. The movie must
        // have at least one frame.
        const int first = wishes.everyFrame ? 0 : std::clamp(wishes.frame, 0, movie.frames - 1);
        const int last = wishes.everyFrame ? movie.frames - 1 : first;
        for (int frame = first; frame <= last; frame += 1 + (last - first) / mostFramesShown)
            newSubject(fmt::format("{} {}", movie.id, frame), area).draw(movie, frame, frame);
    }

    const Preview& wishes;
    const Cache& cache;
    fs::path source;
    Drawings drawings;
    // Built from `drawings`, so it must stay declared after it.
    Cutter cutter{drawings};
    std::vector<Subject> shot;
};

Bitmap contactSheet(const std::vector<Subject>& subjects) {
    constexpr double sheetWidth = 1980, gap = 12, captionHeight = 26, narrowest = 150;
    // Two columns, or three for more than six subjects: (1980 - 12) / 2 - 12 = 972 or (1980 - 12)
    // / 3 - 12 = 644.
    const double widest = (sheetWidth - gap) / (subjects.size() > 6 ? 3 : 2) - gap;
    std::vector<Rect> places;
    Point next{gap, gap};
    double bottom = 0;
    for (const auto& [caption, bitmap] : subjects) {
        // Shrinks the longer side to fit but enlarges nothing. The 1 keeps an empty bitmap from
        // dividing by zero.
        const double scale = std::min(1.0, widest / std::max({bitmap.width, bitmap.height, 1}));
        const double cellWidth = std::max(narrowest, bitmap.width * scale);
        // `bottom` is the lowest edge placed so far, so a new row clears the tallest picture above
        // it.
        if (next.x + cellWidth > sheetWidth)
            next = {gap, bottom + gap};
        places.push_back(Rect{next.x, next.y + captionHeight, bitmap.width * scale, bitmap.height * scale}.whole());
        next.x += cellWidth + gap;
        bottom = std::max(bottom, places.back().bottom());
    }
    Bitmap sheet(int(sheetWidth), int(bottom + gap), backdrop);
    const Projector projector{sheet.pen()};
    for (size_t i = 0; i < subjects.size(); ++i) {
        projector.draw(subjects[i].bitmap, places[i]);
        Placeholder caption;
        caption.align = "left";
        caption.sample = subjects[i].caption;
        caption.size = 15;
        caption.colour = 0xffffff;
        projector.write(caption, {places[i].x, places[i].y - captionHeight, sheetWidth, captionHeight});
    }
    return sheet;
}

} // namespace

Bitmap Preview::draw(const Cache& cache) const {
    std::vector<Subject> subjects;
    for (const auto& source : sources)
        std::ranges::move(Studio(*this, cache, fs::absolute(source)).subjects(), std::back_inserter(subjects));
    // Empty bitmaps go before the count, so that one remaining subject is still shown at its true
    // size.
    std::erase_if(subjects, [](const Subject& subject) { return subject.bitmap.empty(); });
    if (subjects.empty())
        throw Mistake("there is nothing to show");
    return subjects.size() == 1 ? subjects[0].bitmap : contactSheet(subjects);
}

std::string plainSvgOf(const fs::path& source) {
    Drawings drawings(assetsAbove(fs::absolute(source)));
    const Element root = drawings.read(fs::absolute(source));
    const Rect box = Surroundings().boxOf(root).value_or(screen);
    return svgDocument(drawings.withDefinitions(root.still(0).value_or(root).xml()), box, int(box.width),
                       int(box.height));
}

} // namespace bake
