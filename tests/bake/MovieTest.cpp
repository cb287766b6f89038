/*
 * Bakes short inline SVG texts with a Workshop and inspects the bundle that comes out. A lookup
 * starts with keyframes(movie, layer); the "ref" of a keyframe then leads to a rect and pixels in
 * the atlas, or to the layers of a nested movie. The last test bakes a shared kit first, because
 * the drawing after it refers to ids defined there.
 */
#include "bake/Baked.h"

using namespace support;
using base::parseJson;

TEST(BakedMovie, CutsLayersOutWhereTheyWereDrawnAndRepeatsTheirEdges) {
    const auto bundle = Workshop().bundleOf(R"svg(<svg viewBox="0 0 1920 1080" movie="menu">
        <rect width="1920" height="1080" opacity=".5"/>
        <g transform="translate(100 50)" fill="#f00">
          <rect image="close" x="10" y="20" width="30" height="40"/>
          <g reel="dial" pivot="300 300"><rect x="280" y="270" width="40" height="60" fill="#00f"/></g>
        </g>
        <rect image="wide" x="1900" width="500" height="10"/></svg>)svg");

    const auto close = bundle.keyframes("menu", "close").at(0);
    // The group's translation is added to the rectangle's own place: 100 + 10 and 50 + 20.
    EXPECT_EQ(close["loc"], parseJson("[110,70]"));
    EXPECT_TRUE(close["pivot"].isNull());
    EXPECT_EQ(bundle.rect(close["ref"]).at(2), 30);
    // The picture is 30 by 40, so column -2 and row 41 lie outside it and must repeat the edge
    // colour. Pixels read as red, green, blue, alpha.
    EXPECT_EQ(bundle.pixel(close["ref"], -2, 41), 0xff0000ff);

    const auto dial = bundle.keyframes("menu", "dial").at(0);
    // A reel is placed by its pivot: 300 + 100 and 300 + 50. Its content is then measured from
    // that pivot, so x 280 becomes -20 and y 270 becomes -30.
    EXPECT_EQ(dial["loc"], parseJson("[400,350]"));
    EXPECT_EQ(bundle.layers(dial["ref"]).at(0)["keyframes"].at(0)["loc"], parseJson("[-20,-30]"));

    // The rectangle starts at 1900 on a screen 1920 wide, which leaves 20 of its 500 units.
    EXPECT_EQ(bundle.rect(bundle.keyframes("menu", "wide").at(0)["ref"]).at(2), 20) << "cut at the screen's edge";
    // The backdrop alone would take over two million pixels at full size, so the bound fails if a
    // plain fill is stored as drawn.
    EXPECT_LT(bundle.atlas.width * bundle.atlas.height, 10000) << "one colour needs no room";
}

TEST(BakedMovie, HasFramesLabelsTweensAndPlaceholders) {
    const auto bundle = Workshop().bundleOf(R"svg(<svg>
        <g movie="switch" frames="off on">
          <g image="face"><rect for="n: tint in #f00 #0f0" frame="{n}" width="9" height="9" fill="{tint}"/></g>
          <rect text="tf" x="5" width="200" height="40" size="30" fill="#abc" font="book" align="left"/>
        </g>
        <g movie="swing"><rect image="bob" width="20" height="10" keys="0 ease=out; 10 x=50 rotate=180; 14"/></g></svg>)svg");

    const auto face = bundle.keyframes("switch", "face");
    // The loop counts n from 0 alongside the tints, so frame 1 gets the second one, #0f0.
    EXPECT_EQ(bundle.pixel(face.at(1)["ref"], 4, 4), 0x00ff00ff);
    EXPECT_EQ(bundle.keyframes("switch", "~labels").at(1), parseJson(R"({"index":1,"duration":1,"label":"on"})"));
    // The layer's name is the text field's whole description as JSON, so the order of its keys
    // matters. The drawing's #abc is widened to 0xAABBCC, and the style and the empty text are
    // filled in as defaults.
    const auto text =
        bundle
            .keyframes("switch",
                       R"(@tf|{"n":"tf","s":30,"c":"0xAABBCC","fn":"Bitter","a":"left","st":"regular","t":""})")
            .at(0);
    // The placeholder's picture may have another size than the field; width times scale must still
    // give the 200 that was drawn.
    EXPECT_EQ(bundle.rect(text["ref"]).at(2).toNumber() * text["scale"].at(0).toNumber(), 200);

    const auto bob = bundle.keyframes("swing", "bob");
    ASSERT_EQ(bob.list().size(), 3);
    // Keys stand at frames 0, 10 and 14, so the first one lasts 10 frames.
    EXPECT_EQ(bob.at(0)["duration"], 10);
    EXPECT_EQ(bob.at(0)["ease"], -1);
    EXPECT_EQ(bob.at(0)["tweened"], true);
    // The last key states no values and keeps those of frame 10. The pivot is the centre of the 20
    // by 10 picture, (10,5), and x=50 moves it to (60,5).
    EXPECT_EQ(bob.at(2)["loc"], parseJson("[60,5]"));
    EXPECT_EQ(bob.at(2)["pivot"], parseJson("[10,5]"));
    // The 180 degrees of the source are stored as pi radians.
    EXPECT_NEAR(bob.at(2)["skew"].at(1).toNumber(), 3.1416, 0.001);
}

TEST(BakedMovie, TemplatesTakeParamsAndKeepTheirOwnDefinitions) {
    const Workshop shop;
    shop.bake({{"kit/shared.svg", R"svg(<svg params="unit=10">
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <use id="ink" href="#paint"/>
        <g id="bar" params="w=1 half={w*unit/2} end=#fff">
          <linearGradient id="own"><stop stop-color="{end}"/></linearGradient>
          <rect width="{half}" height="4" fill="url(#paint)"/><rect x="{half}" width="{half}" height="4" fill="url(#own)"/>
        </g></svg>)svg"}});
    // This drawing reuses the ids "paint" and "bar" for materials of its own. The kit's bar must
    // still fill from the kit's paint, and the href must still find the kit's bar.
    const auto bundle = shop.bundleOf(R"svg(<svg>
        <linearGradient id="paint"><stop stop-color="#000"/></linearGradient>
        <linearGradient id="bar"/>
        <rect id="ink" picture="blot" width="4" height="4" fill="url(#ink)"/>
        <use for="n,tint in 2,#f00 3,#0f0 4,#000" if="{n<4}" picture="bar{n}" href="#bar" w="{(n+1)*2}" end="{tint}"/></svg>)svg");

    // For n=3, w is (3+1)*2 = 8 and half is 8*10/2 = 40; the two halves make 80.
    EXPECT_EQ(bundle.rect("bar3").at(2), 80);
    EXPECT_EQ(bundle.pixel("bar2", 1, 1), 0x0000ffff);
    // Bar 2 is 60 wide, so column 58 falls in its second half, which is filled from the "end"
    // given by this use. Bar 3 has to show its own tint at the same place.
    EXPECT_EQ(bundle.pixel("bar2", 58, 1), 0xff0000ff);
    EXPECT_EQ(bundle.pixel("bar3", 78, 1), 0x00ff00ff);
    EXPECT_EQ(bundle.pixel("blot", 1, 1), 0x0000ffff) << "a drawing does not hide a material of its name";
    // The condition n<4 drops the last pair of the loop, so no picture of that name is baked.
    EXPECT_TRUE(bundle.rect("bar4").isNull());
}
