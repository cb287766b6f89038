/*
 * Draws text fields and inputs with real fonts and checks the layout's figures against the pixels.
 * ink finds the rectangle around the bright pixels, so the text has to be light on a dark stage;
 * textBounds and lineHeight give what the layout claims. The last tests send taps and keys to a
 * TextInput, which takes typing only while it has the focus.
 */
#include "platform/text/TextInput.h"
#include "support/StageTest.h"

namespace {

using namespace platform;
using namespace support;

const TextFormat plain{.font = "Open Sans", .size = 40, .color = 0xFFFFFF, .horizontalAlign = TextAlign::Left};
const std::string sentence = "Дверь заперта. Нужен ключ от комнаты доктора.";

class Text : public StageTest {
protected:
    /// The rectangle around all that is drawn.
    Rectangle ink() {
        const Bitmap picture = screenshot();
        std::optional<Rectangle> all;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 1200; ++x) {
                const Rectangle pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                // Faint pixels at the smoothed edges of letters do not count, so the rectangle may
                // be slightly smaller than the drawn glyphs.
                if (picture.at(x, y)[0] > 100)
                    all = all.value_or(pixel).united(pixel);
            }
        }
        return all.value_or(Rectangle{});
    }

    Ref<TextField> field = show<TextField>(400, 300, "", plain);
};

TEST_F(Text, CyrillicIsDrawnWhereItsBoundsSayForEachAlignment) {
    field->setText("ЩИТ");
    for (const auto& [align, share] :
         {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1}}) {
        TextFormat format = plain;
        format.horizontalAlign = align;
        field->setFormat(format);
        const Rectangle drawn = ink();
        // share is the point of the box and of the text that must meet: with 0.5 the middle of the
        // text stands at 200, with 1 its right end at 400.
        EXPECT_NEAR(drawn.x + drawn.width * share, 400 * share, 5);
        EXPECT_NEAR(drawn.width, field->textBounds().width, 6);
        EXPECT_NEAR(drawn.center().y, 150, 8);
    }
}

TEST_F(Text, AnAccentAboveACapitalDoesNotMoveTheLine) {
    runtime().fonts().add({"Heading", "BebasNeue-Regular.otf"});
    field->setFormat({.font = "Heading", .size = 100, .color = 0xFFFFFF});
    field->setText("ИЕ");
    const Rectangle bare = ink();
    field->setText("ЙЁ");
    EXPECT_EQ(ink().bottom(), bare.bottom());
    EXPECT_LT(ink().y, bare.y - 8);
}

TEST_F(Text, EnlargedTextIsAsSharpAsLargeText) {
    field->setText("Ж");
    field->setHeight(60);
    // Drawn once at the small size, so that glyph images made for it cannot simply be stretched
    // afterwards without the comparison failing.
    screenshot();
    field->setScale(4);
    const Bitmap enlarged = screenshot();

    TextFormat large = plain;
    large.size *= 4;
    field->setScale(1);
    field->setHeight(240);
    field->setFormat(large);
    EXPECT_TRUE(enlarged.pixels == screenshot().pixels);
}

TEST_F(Text, TheBoxWrapsGrowsOrShrinksItsText) {
    field->setText(sentence);
    const double line = field->layout().lineHeight();
    EXPECT_DOUBLE_EQ(field->textBounds().height, 3 * line);
    EXPECT_LE(ink().right(), 400);

    field->setAutoSize(TextAutoSize::Vertical);
    field->setWidth(700);
    EXPECT_DOUBLE_EQ(field->height(), 2 * line);
    EXPECT_EQ(field->scaleX(), 1);

    field->setAutoSize(TextAutoSize::Horizontal);
    EXPECT_NEAR(field->width(), ink().right(), 6);
    EXPECT_DOUBLE_EQ(field->textBounds().height, line);

    field->setAutoSize(TextAutoSize::None);
    // A carriage return and line feed count as one break, so with the empty line there are three
    // lines, not five.
    field->setText("one\r\n\r\ntwo");
    EXPECT_DOUBLE_EQ(field->textBounds().height, 3 * line);

    // A single word wider than the box is broken inside, here into three lines; with auto scale it
    // shrinks until it stands on one line.
    field->setText("Достопримечательность");
    field->setWidth(200);
    EXPECT_DOUBLE_EQ(field->textBounds().height, 3 * line);
    field->setAutoScale(true);
    EXPECT_DOUBLE_EQ(field->textBounds().height, field->layout().lineHeight());
    EXPECT_NEAR(field->textBounds().width, 193, 7);
}

TEST_F(Text, ALineEndsAfterAHyphenOnlyWhenAWholePartOfTheWordFollows) {
    // Each box is a little wider than the text up to its hyphen.
    const struct {
        std::string text, upToHyphen, firstLine, secondLine;
    } cases[] = {
        {"Под маятником что-то лежит", "Под маятником что-", "Под маятником", "что-то лежит"},
        {"Под маятником кое-что лежит", "Под маятником кое-", "Под маятником кое-", "что лежит"},
    };
    for (const auto& [text, upToHyphen, firstLine, secondLine] : cases) {
        field->setText(text);
        field->setWidth(field->layout().widthOf(upToHyphen) + 2);
        const auto& layout = field->layout();
        EXPECT_DOUBLE_EQ(field->textBounds().height, 2 * layout.lineHeight()) << text;
        // Both ways of breaking give two lines, so the height cannot tell them apart; the width of
        // the widest line can.
        EXPECT_DOUBLE_EQ(layout.width(), std::max(layout.widthOf(firstLine), layout.widthOf(secondLine))) << text;
    }
}

TEST_F(Text, StylesAndMissingGlyphsChooseTheFace) {
    Fonts& fonts = runtime().fonts();
    fonts.add({"Heading", "BebasNeue-Regular.otf"});
    EXPECT_TRUE(fonts.hasGlyphs("Heading", "Ключ\n∞"));
    EXPECT_FALSE(fonts.hasGlyphs("Heading", "Ключ ♫"));

    const FontFace* system = &fonts.faceFor("Arial", false, false, "");
    // faceFor returns a reference, so equal addresses mean the same face. A glyph or family that
    // is missing yields the one Arial gets.
    EXPECT_NE(&fonts.faceFor("Heading", false, false, "Ключ"), system);
    EXPECT_EQ(&fonts.faceFor("Heading", false, false, "♫"), system);
    EXPECT_EQ(&fonts.faceFor("Unheard Of", false, false, "a"), system);

    for (const char* family : {"Open Sans", "Heading"}) {
        const double regular = fonts.faceFor(family, false, false, "").widthOf("Key");
        EXPECT_GT(fonts.faceFor(family, true, false, "").widthOf("Key"), regular);
        EXPECT_NE(fonts.faceFor(family, false, true, "").widthOf("Key"), regular);
    }

    // Adding a font whose file is missing does not fail; the error comes at its first use.
    fonts.add({"Lost", "Lost.ttf"});
    EXPECT_EQ(errorOf([&] { fonts.hasGlyphs("Lost", "a"); }), "Cannot find the font Lost.ttf");
}

TEST_F(Text, AnInputHearsTheKeyboardWhileItHasTheFocus) {
    const auto input = show<TextInput>(300, 60, "", plain);
    std::vector<std::string> heard;
    for (const auto type : {Event::FOCUS_IN, Event::CHANGE, Event::FOCUS_OUT})
        input->addEventListener(type, {input.get(), [&heard, type] { heard.emplace_back(type.name); }});

    type("lost");
    tap(*input);
    // The text goes from кот to кт, кит and скит. The line end is dropped, and neither moving the
    // caret nor a backspace at the start is reported, which leaves four changes.
    type("кот\n");
    pressKey(keys::LEFT);
    pressKey(keys::BACKSPACE);
    type("и");
    tap({1, 30});
    pressKey(keys::BACKSPACE);
    type("с");
    tap({900, 900});
    type("lost");

    EXPECT_EQ(input->text(), "скит");
    EXPECT_THAT(heard, ElementsAre("focusIn", "change", "change", "change", "change", "focusOut"));
}

TEST_F(Text, TheCaretBlinksAndALongTextStaysInsideTheInput) {
    const auto input = show<TextInput>(300, 60, "", plain);
    tap(*input);
    EXPECT_FALSE(ink().isEmpty());
    wait(0.5);
    EXPECT_TRUE(ink().isEmpty());

    type(sentence);
    EXPECT_EQ(ink().right(), 300);
    input->removeFromParent();
    EXPECT_FALSE(input->hasFocus());
}

} // namespace
