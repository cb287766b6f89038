/*
 * Repaints each thing at two sizes, one for its inventory cell and one for its close-up, and packs
 * the close-ups into an atlas. The constructor does the painting in parallel, so closeUpAtlas
 * finds finished bitmaps and only has to place and describe them. Cells and close-ups keep the
 * order of the things.
 */
#include "Belongings.h"

#include "Atlas.h"
#include "Element.h"
#include "Parallel.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// The size of the placeholder in the kit's inventory cell.
constexpr int cellSide = 144;
// Left free on each side, so a thing in a cell measures at most 144 - 2 * 4 = 136.
constexpr double cellMargin = 4;
constexpr double closeUpSide = 620;

// Paints the markup afresh instead of stretching the old bitmap. The resolution brings the longer
// side to `side`: an area of 310 by 155 with side 620 gives 620 / 310 = 2.
std::shared_ptr<Picture> fitted(const LonePicture& thing, double side, const Cache& cache) {
    const Picture& drawn = *thing.picture;
    if (drawn.bitmap.empty())
        throw Mistake(fmt::format("{}: picture '{}': nothing is drawn", drawn.place, thing.id));
    auto picture = std::make_shared<Picture>(
        Picture{drawn.place, drawn.markup, drawn.area, true, side / std::max(drawn.area.width, drawn.area.height)});
    picture->paint(cache);
    return picture;
}

// A bitmap 136 wide is pasted at (144 - 136) / 2 = 4. The area has to grow along with the bitmap,
// so that both describe the whole cell.
void centreInCell(Picture& picture) {
    Bitmap cell(cellSide, cellSide);
    cell.paste(picture.bitmap, (cellSide - picture.bitmap.width) / 2, (cellSide - picture.bitmap.height) / 2);
    picture.bitmap = std::move(cell);
    picture.area = {0, 0, cellSide, cellSide};
}

} // namespace

Belongings::Belongings(const std::vector<LonePicture>& things, const Cache& cache)
    : cells(things.size()), closeUps(things.size()) {
    // Both vectors already have their full size, and each turn writes only its own index, so no
    // lock is needed.
    inParallel(things.size(), [&](size_t i) {
        closeUps[i] = {things[i].id + ".png", fitted(things[i], closeUpSide, cache), {}};
        cells[i] = {cellSymbol(things[i].id), fitted(things[i], cellSide - 2 * cellMargin, cache), {}};
        centreInCell(*cells[i].picture);
    });
}

Files Belongings::closeUpAtlas() const {
    if (closeUps.empty())
        return {};
    std::vector<const Bitmap*> bitmaps;
    for (const auto& closeUp : closeUps)
        bitmaps.push_back(&closeUp.picture->bitmap);
    const Atlas atlas(bitmaps);
    // The description names a single image, so a second page could not be referred to.
    if (atlas.pages.size() > 1)
        throw Mistake(closeUps.back().picture->place + ": the close-ups do not fit one atlas");
    Element description{"TextureAtlas", {{"imagePath", "itemsInfo_atlas.png"}}, {}, "", ""};
    for (size_t i = 0; i < closeUps.size(); ++i) {
        const auto& slot = atlas.slots[i];
        const Attributes region{{"name", closeUps[i].id},
                                {"x", std::to_string(slot.x)},
                                {"y", std::to_string(slot.y)},
                                {"width", std::to_string(slot.width)},
                                {"height", std::to_string(slot.height)}};
        description.children.push_back({"SubTexture", region, {}, "", ""});
    }
    return {{"images/itemsInfo/itemsInfo_atlas.xml", description.xml()},
            {"images/itemsInfo/itemsInfo_atlas.png", atlas.pages[0].png()}};
}

} // namespace bake
