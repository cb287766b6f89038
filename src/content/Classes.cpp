/*
 * Adds this game's own views and timer models to the registry under their package names; the
 * minigames' classes come from a function of their own.
 */
#include "content/Prelude.h"

#include "content/gameList/GameListUI.h"
#include "content/levelObjects/TimerItemUI.h"
#include "content/minigames/MiniGameClasses.h"
#include "content/preloader/WendrickPreloaderUI.h"

namespace content {

void registerContentClasses(ClassRegistry& registry) {
    const auto ui = [&](const std::string& name) { return registry.package("com.quorvane.larkmont.views.ui." + name); };

    ui("gameList").add<GameListUI>();
    ui("levelObjects.item").add<TimerItemUI>();
    registerMiniGameClasses(ui("minigames"));
    ui("preloader").add<WendrickPreloaderUI>();

    // TimerItemUI takes its countdown as ITimerItemModelImmutable, one of the types added here.
    registry.package("com.quorvane.larkmont.models.levelObjects.item")
        .add<TimerItemVo, ITimerItemModelImmutable, ITimerItemModel, TimerItemModel>();
}

} // namespace content
