/*
 * Brings up the GPU stage in two steps. init() stops the stage, applies the settings and listens
 * for resizes; a posted task then creates the root object, starts the stage and fits it for the
 * first time. Later resizes pass through the same fit(), which sets the viewport or scales the
 * root and then announces the screen size.
 */
#include "framework/scenixApp/ScenixInitializer.h"

#include "framework/factory/AppFactory.h"
#include "platform/Runtime.h"
#include "platform/io/Tasks.h"

namespace framework {

using namespace platform;

namespace {

ScaleMode scaleModeNamed(std::string_view name) {
    // A name that is neither of the two counts as None.
    return name == "noBorder" ? ScaleMode::NoBorder : name == "showAll" ? ScaleMode::ShowAll : ScaleMode::None;
}

} // namespace

void ScenixInitializer::init() {
    MessageDispatcher::init();
    gpuStage = refTo(&runtime().stage());
    gpuStage->stop();
    gpuStage->setSkipUnchangedFrames(config->skipUnchangedFrames());
    // The captured reference keeps this object alive as long as the listener is held. A resize
    // before the root exists is skipped, since createRoot() does a fit of its own.
    gpuStage->addEventListener(ResizeEvent::RESIZE, {this, [self = refTo(this)](ResizeEvent& event) {
                                                         if (self->hasRoot)
                                                             self->fit({0, 0, event.width, event.height});
                                                     }});
    runtime().tasks().post({this, &ScenixInitializer::createRoot});
}

void ScenixInitializer::dispose() {
    // The exchange lets a second call pass over the stage. An empty sprite takes the place of the
    // application's root.
    if (const auto stage = std::exchange(gpuStage, nullptr)) {
        stage->stop();
        stage->setRoot(make<Sprite>());
    }
    nativeStage = nullptr;
    config = nullptr;
    MessageDispatcher::dispose();
}

void ScenixInitializer::createRoot() {
    gpuStage->setRoot(fromValue<DisplayObjectContainer>(make<AppFactory>()->getInstance(rootClass)));
    hasRoot = true;
    gpuStage->start();

    const WindowSize fullScreen{nativeStage->fullScreenWidth(), nativeStage->fullScreenHeight()};
    fit(runtime().options().isMobile() ? fullScreen.area() : nativeStage->viewport());
    dispatchMessage(ScenixInitializerMessage::SCENIX_INITIALIZED);
}

void ScenixInitializer::fit(const Rectangle& screen) {
    const Rectangle design = WindowSize{config->stageWidth(), config->stageHeight()}.area();
    // Fractions are dropped for the fitting only; the message below carries the screen size as it
    // came.
    const Rectangle wholePixels{0, 0, std::trunc(screen.width), std::trunc(screen.height)};
    const Rectangle fitted = design.fittedInto(wholePixels, scaleModeNamed(config->scaleMode()));
    const bool scales = config->scaleMode() != "none";

    // With a scaled viewport the stage keeps its design units. Otherwise one stage unit is one
    // screen unit, and any scaling is left to the root.
    if (scales && !config->resizeRoot())
        gpuStage->setViewport(fitted, design.width, design.height);
    else
        gpuStage->setViewport(screen, screen.width, screen.height);
    if (scales && config->resizeRoot()) {
        DisplayObject& root = gpuStage->root();
        // A design of 800 by 600 fitted to 1200 by 900 gives 1200 / 800 = 1.5 on both axes.
        root.setScaleX(fitted.width / design.width);
        root.setScaleY(fitted.height / design.height);
        root.setPosition(fitted.x, fitted.y);
    }

    resizeVo->screen = screen;
    dispatchMessage(ScenixInitializerMessage::SCENIX_STAGE_RESIZE, resizeVo);
}

} // namespace framework
