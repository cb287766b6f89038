/*
 * Puts single screens over a white scene and judges them by pixels, taps and messages. A case adds
 * its screens, then changes a model; the context holds the models and the factory maps the same
 * objects for the screens, so a change is both announced and readable. The canvas lies above the
 * scene, so a darker corner pixel means a cover and a missing click means a blocked tap.
 */
#include "escape/views/mediators/common/DisablerViews.h"
#include "escape/views/mediators/common/FadeViews.h"
#include "escape/views/mediators/game/GameMaskView.h"
#include "escape/views/mediators/main/AlertView.h"
#include "escape/views/mediators/main/NetworkStatusView.h"
#include "framework/factory/AppFactory.h"
#include "platform/io/Files.h"
#include "support/Inbox.h"
#include "support/StageTest.h"

namespace {

using namespace escape;
using namespace support;

constexpr Color white = 0xFFFFFF;
constexpr Point corner{20, 20};

/// A context without commands, whose screens draw the game's own art over a white scene.
class CommonScreens : public StageTest {
protected:
    // The scene is shown before the canvas, so screens lie on top of it. Classes are registered
    // before getInstance needs them, and these mappings are complete before a case adds its first
    // screen.
    CommonScreens() {
        for (const auto registerClasses : {registerFrameworkClasses, registerDevkitClasses, registerEscapeClasses})
            registerClasses(ClassRegistry::instance());
        ClassRegistry::instance().package("commonScreens").add<AbstractContext>();
        scene->setAssets(show<Quad>(1920, 1080, white));
        sceneInbox.listen(*scene, {UIMessage::CLICK});
        canvas = show<ContextViewContainer>();

        const auto own = make<AppFactory>();
        // The factory is mapped to itself just while it builds the context; left in place, the
        // mapping would keep a reference from the factory to itself.
        own->mapToValue<IAppFactory>(own);
        context = own->getInstance<AbstractContext>();
        own->unmapValue<IAppFactory>();
        for (const Ref<IModel>& model : std::initializer_list<Ref<IModel>>{state, app, pause, alert})
            context->addModel(model);

        factory->mapToValue<IAppFactoryImmutable>(factory, "uiFactory")
            .mapToValue<IContextViewContainer>(canvas, mainCanvas)
            .mapToValue<IContextViewContainer>(canvas, gameCanvas)
            .mapToValue<Boxed<Rectangle>>(box(Rectangle{0, 0, 1920, 1080}), "constantSize")
            .mapToValue<int>(1920, "clientWidth")
            .mapToValue<int>(1080, "clientHeight")
            .mapToValue<int>(200, "paddingRight")
            .mapToValue<double>(1, "scaleFactor")
            .mapToValue<AssetsQuality>(AssetsQuality::HD)
            .mapToValue<IStateModelImmutable>(state, "gameStateModel")
            .mapToValue<IAppModelImmutable>(app)
            .mapToValue<IPauseModelImmutable>(pause)
            .mapToValue<IAlertModelImmutable>(alert);
    }

    ~CommonScreens() override {
        // A case may have disposed of the context already.
        if (!context->isDisposed())
            context->disposeWithAllChildren();
        factory->dispose();
    }

    template <class Screen>
    void add() {
        context->addView(factory->getInstance<Screen>());
    }

    // The order matters: the CSV is mapped before the locale model is fetched, and the reel bundle
    // and the texts before the alert view is added.
    void addAlert() {
        const auto art = runtime().options().appDir;
        const auto bundle = make<AnimoReelBundle>();
        bundle->loadBundle(std::make_shared<const Bytes>(readFile(art / "ingame_ui/ingame_ui.zip")));
        runFrames(2);
        factory->mapToValue<IReelBundle>(bundle, inGameUIBundle)
            .mapToValue<std::string>(std::string(asText(readFile(art / "locale/Texts_ingame_ui_texts.csv"))), "csv");
        factory->mapToValue<ILocaleModelImmutable>(factory->getInstance<LocaleModel>(), contextTexts);
        add<IAlertView>();
        inbox.listen(*context, {AlertViewMessage::OK, AlertViewMessage::CANCEL, AlertViewMessage::CLOSE});
    }

    void addFade() {
        using enum FadeViewMessage;
        add<IGameFadeView>();
        inbox.listen(*context, {FADE_IN_STARTED, FADE_IN_COMPLETE, FADE_OUT_STARTED, FADE_OUT_COMPLETE});
    }

    // Returns null if no visible object has the name, so callers may dereference the result just
    // for something on screen.
    Ref<DisplayObject> layer(std::string_view name) const {
        const auto shown = visibleObjects();
        const auto found = ranges::find(shown, name, [](const auto& object) { return object->name(); });
        return found == shown.end() ? nullptr : *found;
    }

    // Sends a real tap and empties the scene's inbox, so one call leaves nothing behind for the
    // next. False means that the tap did not reach the scene.
    bool sceneTakesTaps() {
        tap(corner);
        return !sceneInbox.take().empty();
    }

    Color sceneColor() { return pixelAt(20, 20); }

    const Ref<AppFactory> factory = make<AppFactory>();
    const Ref<StateModel> state = make<StateModel>();
    const Ref<AppModel> app = make<AppModel>();
    const Ref<PauseModel> pause = make<PauseModel>();
    const Ref<AlertModel> alert = make<AlertModel>();
    const Ref<ButtonUI> scene = make<ButtonUI>(false, false);
    Ref<ContextViewContainer> canvas;
    Ref<AbstractContext> context;
    Inbox inbox;
    Inbox sceneInbox;
};

TEST_F(CommonScreens, TheSceneStaysCoveredUntilItsBackgroundHasLoaded) {
    addFade();
    state->setCurrentState(GameState::LOAD_VIEW_BG_FADE_STARTED);
    // Two seconds are enough for the fade-in, yet no fade-out starts: the cover waits for the
    // state change.
    wait(2);
    EXPECT_THAT(inbox.take(), ElementsAre("FADE_IN_STARTED", "FADE_IN_COMPLETE"));
    EXPECT_THAT(sceneColor(), isColor(0x000000));
    EXPECT_FALSE(sceneTakesTaps());

    state->setCurrentState(GameState::LOAD_VIEW_BG_FADE_COMPLETE);
    // Taps pass as soon as the state changes, before any time has gone by.
    EXPECT_TRUE(sceneTakesTaps());
    wait(1);
    EXPECT_THAT(inbox.take(), ElementsAre("FADE_OUT_STARTED"));
    EXPECT_THAT(sceneColor(), isColor(white));
}

TEST_F(CommonScreens, AFadeOfNoTimeOvertakesAnotherAndEndsInsideTheCall) {
    addFade();
    state->setCurrentState(GameState::MINIGAME_EXIT);
    wait(0.1);
    // Drops the messages of the first fade, which is still under way after 0.1 seconds.
    inbox.take();
    state->setCurrentState(LobbyState::PAUSE_MENU);
    // No wait comes before this, so the three messages were sent within setCurrentState.
    EXPECT_THAT(inbox.take(), ElementsAre("FADE_IN_STARTED", "FADE_IN_COMPLETE", "FADE_OUT_STARTED"));
    wait(1);
    EXPECT_THAT(inbox.take(), IsEmpty());
    EXPECT_THAT(sceneColor(), isColor(white));
}

TEST_F(CommonScreens, AStateEnteredAtFullCoverGetsItsOwnFadeAndMayEndTheContext) {
    addFade();
    // Runs twice. The first full cover, in HINT_VIDEO, moves the state on from inside the message,
    // which must start a second fade. At that fade's full cover the state is HINT_VIDEO_EXIT, and
    // the context is disposed of while its message is still being delivered.
    const auto goOn = [this] {
        if (state->currentState() == GameState::HINT_VIDEO)
            state->setCurrentState(GameState::HINT_VIDEO_EXIT);
        else
            context->disposeWithAllChildren();
    };
    context->addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, MessageListener::unowned(goOn));
    state->setCurrentState(GameState::HINT_VIDEO);
    wait(1);
    EXPECT_TRUE(context->isDisposed());
    EXPECT_EQ(canvas->numChildren(), 0);
}

TEST_F(CommonScreens, ALockSwallowsTapsAndASilentOneIsNotSeen) {
    add<IGameDisablerView>();
    // Black at half strength turns 0xFF into 0x80; a silent lock leaves the color alone but still
    // takes the taps.
    for (const auto& [silent, color] : {std::pair<bool, Color>{true, white}, {false, 0x808080}}) {
        app->setLocked(true, silent);
        EXPECT_FALSE(sceneTakesTaps());
        EXPECT_THAT(sceneColor(), isColor(color));
        app->setLocked(false);
        EXPECT_TRUE(sceneTakesTaps());
    }
}

TEST_F(CommonScreens, TheMaskCountsARefilledPopupOnceAndThePauseApart) {
    add<IGameMaskView>();
    addAlert();
    alert->show(AlertVoBuilder{.text = "First"}.build());
    alert->show(AlertVoBuilder{.text = "Second"}.build());
    pause->setPaused(true);
    // Both shows fill the same popup, so one hide ends its share of the mask and the pause's
    // remains: 0x40 is about a quarter of 0xFF. Counted twice, the popup would still block the
    // scene after the pause ends.
    alert->hide();
    EXPECT_THAT(sceneColor(), isColor(0x404040));
    pause->setPaused(false);
    EXPECT_TRUE(sceneTakesTaps());
}

TEST_F(CommonScreens, AnAlertBlocksTheSceneAndReportsEachAnswer) {
    addAlert();
    alert->show(AlertVoBuilder{.title = "Leave?", .text = "Really?", .okLabel = "Yes", .cancelLabel = "No"}.build());
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("Leave?", "Really?", "Yes", "No"));
    EXPECT_FALSE(sceneTakesTaps());

    // The view reports an answer but does not close itself, so the cancel button can be tapped
    // next; alert->hide() takes it away.
    tap(*layer("okBtn"));
    EXPECT_THAT(inbox.take(), ElementsAre("OK", "CLOSE"));
    tap(*layer("cancelBtn"));
    EXPECT_THAT(inbox.take(), ElementsAre("CANCEL", "CLOSE"));
    pressKey(keys::ESCAPE);
    EXPECT_THAT(inbox.take(), ElementsAre("CLOSE"));

    alert->hide();
    pressKey(keys::ESCAPE);
    EXPECT_THAT(inbox.take(), IsEmpty());
}

TEST_F(CommonScreens, TheNextAlertKeepsNothingOfTheLast) {
    addAlert();
    const auto question = AlertVoBuilder{.title = "Leave?", .text = "Really?", .cancelLabel = "No"}.build();
    alert->show(question);
    // Beside a cancel button the OK button sits off centre; alone, it is centred at 960, half of
    // 1920. Showing the question again must restore the first place exactly.
    const Rectangle besideCancel = layer("okBtn")->globalBounds();

    alert->show(AlertVoBuilder{.text = "", .okLabel = "Fine"}.build());
    EXPECT_FALSE(seesText("Leave?") || seesText("Really?") || seesText("No"));
    EXPECT_NEAR(layer("okBtn")->globalBounds().center().x, 960, 2);

    alert->show(question);
    EXPECT_EQ(layer("okBtn")->globalBounds(), besideCancel);
}

TEST_F(CommonScreens, OnlyACriticalDisconnectionAsksForAWarning) {
    addAlert();
    const auto network = make<NetworkMonitorModel>();
    context->addModel(network);
    factory->mapToValue<INetworkMonitorModelImmutable>(network);
    add<INetworkStatusView>();
    // The view just asks for the warning; this listener shows it, as the context has no commands.
    const auto warn = [this](const IMessage& request) { alert->show(request.data()["vo"].as<AlertVo>()); };
    context->addMessageListener(NetworkStatusViewMessage::SHOW_DISCONNECTION_MESSAGE, MessageListener::unowned(warn));

    // The disconnection is not critical yet, so no alert appears. The connection then returns, so
    // that it can be lost again, now as critical.
    network->setForceStatusChange(false);
    EXPECT_FALSE(alert->isShown());
    network->setForceStatusChange(true);
    network->setCriticalDisconnection(true);
    network->setForceStatusChange(false);
    EXPECT_THAT(visibleTexts(),
                testing::UnorderedElementsAre("Warning!", "You were disconnected from Internet.", "OK"));
}

} // namespace
