/*
 * Passes the stage from the loading bar to the game root in two steps: StartUp creates PreInit
 * from its registered class and removes itself, then PreInit, once on the stage, adds WendrickGame
 * and removes itself.
 */
#include "app/StartUp.h"

#include "app/WendrickGame.h"
#include "escape/engine/StartFailure.h"
#include "framework/factory/AppFactory.h"
#include "platform/Runtime.h"

namespace app {

void StartUp::appLoaded() {
    runStartStep([this] {
        registerAllClasses();
        // The lookup goes by name, so registration has to come first.
        const Class starter = ClassRegistry::instance().lookUp("PreInit").type;
        const List arguments{refTo(&runtime().loaderInfo()), console};
        stage()->addChild(fromValue<DisplayObject>(make<AppFactory>()->getInstance(starter, arguments)));
        removeFromParent(true);
    });
}

void PreInit::init() {
    Sprite::init();
    addEventListener(Event::ADDED_TO_STAGE, {this, &PreInit::startGame});
}

void PreInit::startGame() {
    stage()->addChild(make<WendrickGame>(loaderInfo, console));
    removeFromParent(true);
}

} // namespace app
