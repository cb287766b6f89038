/*
 * Reads back a level baked from the "bake/cellar" fixture and compares its config, archives,
 * pictures and text table with literal values. The path goes from the config's first view to an
 * object's placement, and from its assetId into the baked bundle, so a test can follow one object
 * from its position to its art. The preview test stands apart from the fixture class and draws the
 * SVG source straight to a bitmap.
 */
#include "bake/Baked.h"
#include "bake/Preview.h"
#include "support/BakedFixture.h"

using namespace support;
using base::parseJson;

namespace {

class BakedLevel : public testing::Test {
protected:
    // Must stay the first member: the level path, the config and the view are each initialised
    // from the one declared before.
    BakedFixture app{"bake/cellar"};
    std::filesystem::path level = app.path / "levels/cellar";
    base::Value config = parseJson(bake::readFile(level / "config.json"));
    base::Value view = config["locationList"].at(0)["viewList"].at(0);

    // Searches just the view held above, so an id placed on another view is not found here.
    base::Value placement(const char* id) const { return entryOf(view["itemViewDataList"], "id", id); }
};

} // namespace

TEST_F(BakedLevel, PlacesObjectsWhereTheViewDrawsThem) {
    const auto door = placement("door");
    EXPECT_EQ(door["transform"]["x"], 200);
    EXPECT_EQ(door["transform"]["vertexList"].at(6), parseJson(R"({"x":100,"y":400,"state":1})"));
    EXPECT_EQ(door["onStateChangeAnimation"]["toY"], 330);
    // The assetId from the config is the key into items.zip, so this also proves that the two
    // outputs agree on names.
    const auto art = BakedBundle(level / "items.zip").layers(door["assetId"]).at(0)["keyframes"];
    EXPECT_EQ(art.list().size(), 2);
    EXPECT_TRUE(art.at(0)["loc"].isNull());

    // The corner is negative, so vertices are measured from a point of the object's own and not
    // from the corner of the view.
    EXPECT_EQ(placement("key")["transform"]["vertexList"].at(0), parseJson(R"({"x":-25,"y":-35,"state":0})"));
    EXPECT_EQ(placement("key")["listenOverlapClick"], true);
    // Compares the whole record, so an extra key, such as an animation or a click flag on this
    // plain object, fails the test too.
    EXPECT_EQ(placement("window"),
              parseJson(R"({"id":"window","depth":3,"transform":{"x":700,"y":200,"width":420,"height":380}})"));
    EXPECT_EQ(view["labelItemViewDataList"].at(0)["transform"]["width"], 300);
    EXPECT_EQ(config["itemList"].at(1),
              parseJson(R"({"id":"key","placedOnView":"main_0","inventoryAssetId":"inventory.key"})"));
}

TEST_F(BakedLevel, HasBackgroundsCloseUpsMiniGamesAndTexts) {
    ASSERT_THAT(view["bgAssetNameList"].toTexts(), ElementsAre("main_0.jpg", "main_0.1.jpg"));
    // JPEG is lossy, hence a bound near 255 on one channel instead of an exact colour.
    EXPECT_GT(pictureAt(level / "images/main_0.jpg").at(250, 400)[2], 250) << "the wall, without the door";
    EXPECT_GT(pictureAt(level / "images/main_0.1.jpg").at(250, 400)[1], 250);

    EXPECT_THAT(bake::readFile(level / "images/itemsInfo/itemsInfo_atlas.xml"),
                HasSubstr(R"(height="310" name="key.png" width="620")"));
    const BakedBundle items(level / "items.zip");
    // Entry 2 of a rect is its width: the inventory picture must be as wide as the placeholder it
    // goes into.
    EXPECT_EQ(items.rect("inventory.key").at(2),
              items.rect(items.keyframes("invitem", "placeHolder").at(0)["ref"]).at(2));

    const BakedBundle safe(level / "minigames/safe.zip");
    EXPECT_EQ(safe.library["movies"].list().size(), 2) << "the four wheels are one movie";
    EXPECT_GT(pictureAt(level / "minigames/bgs/safe.jpg").at(700, 500)[2], 250);

    // The exact text pins the header row, the quoting, the order of the rows, the line break
    // written as <br> and the final newline.
    EXPECT_EQ(bake::readFile(app.path / "locale/Texts_cellar_texts.csv"),
              "\"\";\"en\";\"ru\"\n\"note\";\"Up<br>stairs\";\"На<br>верх\"\n\"key\";\"A small key\";\"Ключик\"\n");
}

TEST(Preview, ShowsAViewWithItsObjectsPosed) {
    const TemporaryFolder cache;
    const bake::Preview preview{.sources = {testSource("bake/cellar/levels/cellar/views/main_0.svg")},
                                .choices = {"door=1", "key=off"}};
    const bake::Bitmap picture = preview.draw(bake::Cache(cache.path));
    // This point and the next lie on one row, so with these choices an edge must fall between x
    // 250 and x 350.
    EXPECT_EQ(picture.at(250, 400), 0xffff0000);
    EXPECT_EQ(picture.at(350, 400), 0xff0000ff);
    EXPECT_EQ(picture.at(1010, 610), 0xff0000ff);
}
