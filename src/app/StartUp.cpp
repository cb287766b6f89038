#include "app/StartUp.h"

#include "app/WendrickGame.h"
#include "escape/engine/StartFailure.h"
#include "platform/Runtime.h"

namespace app {

void StartUp::appLoaded() {
    runStartStep([this] {
        registerAllClasses();
        stage()->addChild(make<PreInit>(refTo(&runtime().loaderInfo()), console));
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
