/*
 * Loads small files written to a temporary app folder and checks what the asset loader makes of
 * them. Files are queued first, loadQueue() then starts the work, and progress and failures arrive
 * while frames run. The fixture collects both in lists, so that a test can tell how far a queue
 * got and what ended it.
 */
#include "platform/io/AssetLoader.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Files.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using namespace support;

class Assets : public StageTest {
protected:
    Assets() {
        Options options = testOptions();
        options.appDir = app;
        // Starts the runtime again with the temporary folder as the source of its files.
        restart(options);

        Bitmap page = plainBitmap(40, 20, 0xFF0000);
        // Turns the lower half of the red page white and opaque; the end pointer is one pixel of
        // four bytes past the last. The atlas region "key.png" begins at y = 10 and so lies wholly
        // in the white part.
        std::fill(page.at(0, 10), page.at(39, 19) + 4, 0xFF);
        writeFile(app / "items.png", encodePng(page));
        writeFile(app / "items.xml",
                  R"(<TextureAtlas><SubTexture name="key.png" x="0" y="10" width="30" height="10"/></TextureAtlas>)");
        writeFile(app / "items.zip", "archive");
        // This file and the next begin with a UTF-8 byte order mark, which must not end up in the
        // parsed or returned text.
        writeFile(app / "level/config.json", "\xEF\xBB\xBF{\"id\": \"level_0\"}");
        writeFile(app / "Texts.csv", "\xEF\xBB\xBFКлюч");
    }

    // An empty list starts whatever the test has queued itself, or an empty queue.
    void load(std::initializer_list<const char*> addresses) {
        for (const char* address : addresses)
            loader->enqueue(address);
        loader->loadQueue(Callback<double>::unowned([this](double share) { progress.push_back(share); }),
                          Callback<const std::string&>::unowned([this](auto& why) { failures.push_back(why); }));
    }

    const std::filesystem::path app = dataFolder.path / "app";
    Ref<AssetLoader> loader = make<AssetLoader>();
    std::vector<double> progress;
    std::vector<std::string> failures;
};

TEST_F(Assets, EachKindOfFileIsFoundByItsBareName) {
    // Three files share the name "items", so names have to be kept apart by kind. The atlas comes
    // before the picture it needs.
    load({"./level/config.json", "items.zip", "items.xml", "items.png", "Texts.csv"});
    // Loading reports nothing from within loadQueue(), so a caller can finish its own setup first.
    EXPECT_THAT(progress, IsEmpty());
    runFrames();
    EXPECT_THAT(progress, ElementsAre(0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_EQ(loader->json("config")["id"], "level_0");
    EXPECT_EQ(asText(*loader->bytes("items")), "archive");
    EXPECT_EQ(loader->text("Texts"), "Ключ");
    EXPECT_FALSE(loader->atlas("items")->getTexture("lamp.png"));

    EXPECT_EQ(show<Image>(loader->atlas("items")->getTexture("key.png"))->width(), 30);
    // Red here would mean that the page was drawn from its top and not from the region.
    EXPECT_THAT(pixelAt(5, 5), isColor(0xFFFFFF));
}

TEST_F(Assets, ABadOptionalFileIsPassedOverAndABadRequiredOneEndsTheQueueByName) {
    // This file itself is sound, but the picture it needs is not loaded, so there is no atlas.
    // Both optional files still count as steps, giving 0.5 and 1.
    loader->enqueueOptional("items.xml");
    loader->enqueueOptional("missing/items.png");
    load({});
    runFrames();
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    EXPECT_FALSE(loader->atlas("items"));

    for (const char* file : {"bad.json", "bad.xml", "bad.png"}) {
        writeFile(app / file, "<{");
        // The bad file comes first and ends the queue: "missing.zip" goes unreported, and
        // "items.zip" adds no progress to the two entries from before.
        load({file, "missing.zip", "items.zip"});
        runFrames();
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("bad.json"), HasSubstr("bad.xml"), HasSubstr("bad.png")));
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(Assets, AFailureThatNobodyListensForIsAnUncaughtError) {
    loader->enqueue("missing.zip");
    // With no callback for failures, the error has to surface elsewhere and not get lost.
    loader->loadQueue({});
    runFrames();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr("missing.zip")));
}

TEST_F(Assets, PurgingDropsWhatIsLoadedOrOnItsWayAndTheLoaderGoesOn) {
    load({"items.png"});
    runFrames();
    load({"items.zip"});
    // Comes before any frame has run, so "items.zip" is still on its way.
    loader->purge();
    load({});
    runFrames();
    // The first 1 is from the picture, the second from the empty queue, which completes at once.
    // The purged file reports nothing.
    EXPECT_THAT(progress, ElementsAre(1, 1));
    EXPECT_FALSE(loader->texture("items"));
    EXPECT_FALSE(loader->bytes("items"));
}

} // namespace
} // namespace platform
