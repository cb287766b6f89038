/*
 * Runs a countdown item inside a small level and reads its progress from the actions it triggers:
 * a star "tick" for a second counted and "bang" at the end. Saving and restoring goes through
 * stored() and start(), which builds the level again from the same config.
 */
#include "content/models/TimerItemModel.h"
#include "escape/models/level/SmallLevel.h"

namespace content {
namespace {

class TimerItem : public LevelTest {
protected:
    TimerItem() {
        registerContentClasses(ClassRegistry::instance());
        start(config);
    }

    int secondsLeft() const { return cast<ITimerItemModel>(item("fuse"))->timeSeconds(); }

    // Starts disabled with two seconds on the clock. As a member initialiser it is ready before
    // the constructor's body passes it to start().
    const Value config = smallLevel(R"({"itemList": [{
        "id": "fuse", "enabled": false,
        "qualifiedVoClass": "com.quorvane.larkmont.models.levelObjects.item.TimerItemVo",
        "qualifiedModelClass": "com.quorvane.larkmont.models.levelObjects.item.ITimerItemModel",
        "customData": {"timeSeconds": 2, "onTimerTick": [{"collectStars": ["tick"]}],
                       "onTimerComplete": [{"collectStars": ["bang"]}]}}]})");
};

TEST_F(TimerItem, CountsOnceEnabledAndFromTheStartWhenEnabledAgain) {
    wait(5);
    item("fuse")->setEnabled(true);
    // Two ticks fit into 2.5 seconds; the completion is a separate, later event that the next wait
    // brings.
    wait(2.5);
    EXPECT_THAT(heard(), ElementsAre("ENABLED_CHANGED", "run tick", "run tick"));
    wait(5);
    EXPECT_THAT(heard(), ElementsAre("run bang"));

    // Enabling again begins a full new count, and disabling right after does not stop it: both
    // ticks and the end still come.
    item("fuse")->setEnabled(true).setEnabled(false);
    wait(5);
    EXPECT_THAT(heard(), ElementsAre("ENABLED_CHANGED", "run tick", "run tick", "run bang"));
}

TEST_F(TimerItem, GoesOnFromTheSavedSecondWithOneTimer) {
    item("fuse")->setEnabled(true);
    wait(1.5);
    const Value saved = stored();
    // One tick has passed, so the save holds 1 of the 2 seconds.
    EXPECT_EQ(toJson(saved["itemList"].at(0)["customData"]), R"({"timeSeconds":1})");
    start(config, saved);
    // The snapshot is applied a second time on purpose of the check below: two running timers
    // would give two ticks where one is expected.
    level->setSnapshot(saved);
    heard();
    wait(1.5);
    EXPECT_THAT(heard(), ElementsAre("run tick"));
    EXPECT_EQ(secondsLeft(), 0);
}

TEST_F(TimerItem, ASaveInTheLastSecondStillCompletesAndALaterOneDoesNot) {
    item("fuse")->setEnabled(true);
    // Both seconds are used up but the end has not come, so the restored level still owes the
    // "bang" and no tick.
    wait(2.5);
    start(config, stored());
    wait(5);
    EXPECT_THAT(heard(), ElementsAre("run bang"));

    // This save was made after the end, so restoring it must stay silent.
    start(config, stored());
    wait(5);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TimerItem, NeedsItsCustomData) {
    EXPECT_THAT(errorOf([] {
                    make<TimerItemVo>(Record{{"id", "fuse"}}, "2.0");
                }),
                HasSubstr("'fuse', key 'customData'"));
}

} // namespace
} // namespace content
