/*
 * Brings the game up in steps that wait for each other: being added to the native stage starts the
 * Scenix initializer, and its message leads to scenixReady. There the layers are built and the
 * factories filled before the main context is created, since that context is injected from
 * contextFactory. Disposal runs the other way, from the context to the initializer to the sprite
 * itself.
 */
#include "escape/engine/EscapeEngine.h"

#include "devkit/utils/PlatformUtils.h"
#include "escape/contexts/Contexts.h"
#include "escape/engine/Factories.h"
#include "escape/engine/StartFailure.h"
#include "framework/factory/AppFactory.h"
#include "framework/factory/Boxed.h"
#include "platform/Runtime.h"

namespace escape {
namespace {

/// The width for which every screen is drawn.
constexpr double designWidth = 1920;

} // namespace

void EscapeEngine::init() {
    Sprite::init();
    if (!PlatformUtils::isAndroid())
        useOBB = false;
    addEventListener(Event::ADDED_TO_STAGE, {this, &EscapeEngine::onAddedToStage});
}

void EscapeEngine::dispose() {
    // The field is emptied first, so a repeated call finds null. It is also null if the start
    // never got this far.
    if (const auto context = std::exchange(mainContext, nullptr))
        context->disposeWithAllChildren();
    if (const auto stageInitializer = std::exchange(initializer, nullptr))
        stageInitializer->dispose();
    Sprite::dispose();
}

void EscapeEngine::onAddedToStage() {
    // Being added to the stage again must not start a second initializer.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &EscapeEngine::onAddedToStage});
    startStage();
}

void EscapeEngine::startStage() {
    const ScenixConfigBuilder settings{.stageWidth = clientWidth,
                                       .stageHeight = clientHeight,
                                       .scaleMode = "noBorder",
                                       .rasterProfile = "baseline",
                                       .resizeRoot = true};
    // This factory serves to build the initializer alone and is disposed at the end of the method.
    const auto factory = make<AppFactory>();
    factory->mapToValue<NativeStage>(refTo(&runtime().nativeStage()));
    factory->mapToValue<Class>(classOf<TopViewContainer>);
    factory->mapToValue<ScenixConfig>(settings.build());

    initializer = factory->getInstance<IScenixInitializer>();
    initializer->addMessageListener(ScenixInitializerMessage::SCENIX_INITIALIZED, {this, &EscapeEngine::scenixReady});
    factory->dispose();
}

void EscapeEngine::scenixReady() {
    runStartStep([this] {
        createLayers();
        shareFactories();
        shareGeometry();
        shareSettings();
        mainContext = createContext(classOf<IMainContext>, *contextFactory);
    });
}

void EscapeEngine::createLayers() {
    const auto addLayer = [this] {
        const auto layer = make<ContextViewContainer>();
        initializer->scenix()->root().addChild(layer);
        return layer;
    };
    // Later children are drawn above earlier ones, so the order of these calls puts the lobby over
    // the game and the main layer over both.
    const auto game = addLayer();
    const auto lobby = addLayer();
    const auto main = addLayer();
    game->hide();
    lobby->hide();

    share<IContextViewContainer>(game, {contextFactory, viewFactory}, "gameViewContainer");
    share<IContextViewContainer>(lobby, {contextFactory, viewFactory}, "lobbyViewContainer");
    share<IContextViewContainer>(main, {viewFactory}, "mainViewContainer");
}

void EscapeEngine::shareFactories() {
    // contextFactory is also filed in itself, because the main context needs it to create the
    // lobby and game contexts.
    for (const auto* factory : {&uiFactory, &viewFactory, &modelFactory, &contextFactory})
        handOn(*factory, {contextFactory});
    share<IAppFactoryImmutable>(uiFactory.get(), {viewFactory, uiFactory}, "uiFactory");
    share<IAppFactoryImmutable>(modelFactory.get(), {modelFactory}, "modelFactory");
}

void EscapeEngine::shareGeometry() {
    for (const auto* size : {&clientWidth, &clientHeight, &paddingRight})
        handOn(*size, {viewFactory, uiFactory});
    handOn(paddingBottom, {contextFactory});
    // A client width of 960 gives 960 / 1920 = 0.5. The divisor is a double, so the fraction is
    // kept.
    share<double>(*clientWidth / designWidth, {viewFactory}, "scaleFactor");
    share<Boxed<Rectangle>>(box(WindowSize{clientWidth, clientHeight}.area()), {uiFactory}, "constantSize");

    const auto nativeStage = refTo(&runtime().nativeStage());
    const WindowSize fullScreen{nativeStage->fullScreenWidth(), nativeStage->fullScreenHeight()};
    share<NativeStage>(nativeStage, {contextFactory, modelFactory}, "nativeStage");
    share<Boxed<Rectangle>>(box(fullScreen.area()), {modelFactory}, "stageBounds");
}

/// A switch that the configuration lacks is filed as off.
void EscapeEngine::shareSettings() {
    handOn(baseAssetsPath, {contextFactory, viewFactory, uiFactory});
    // share is used instead of handOn, which would skip an empty switch, whereas MainContext
    // requires clearCacheOnStart.
    for (const auto* flag : {&skipLevelSelector, &clearCacheOnStart, &doNotShowFirstTimeHintPopup, &useOBB})
        share<bool>(*flag, {contextFactory}, flag->injectionName);
    for (const auto* flag : {&skipLevelSelector, &showAllViewContent})
        share<bool>(*flag, {viewFactory}, flag->injectionName);
}

} // namespace escape
