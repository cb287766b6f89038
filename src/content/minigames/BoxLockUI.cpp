#include "content/minigames/BoxLockUI.h"

namespace content {
namespace {

constexpr int degreesPerTurn = 60;

} // namespace

void BoxLockUI::init() {
    AbstractMiniGameUI::init();
    container->layer("top")->setTouchable(false);
    reels = numberedReels(*container, "gear_", 0, gearCount);
    for (int place = 0; place < gearCount; ++place)
        bindPlace(place);
    shuffleGears();
    draw();
}

void BoxLockUI::bindPlace(int place) {
    gears[place].kind = place;
    highlights.push_back(container->layer(formatText("gear_selection_{}", place)));
    bindButton(reels[place]->canvas(), Press::Shrinks, {this, [this, place] { pick(place); }});
    bindButton(container->layer(formatText("rotate_btn_{}", place)), Press::Shrinks,
               {this, [this, place] { turn(place); }});
}

void BoxLockUI::shuffleGears() {
    Environment& chance = runtime().environment();
    for (Gear& gear : gears) {
        gear.turns = chance.randomBelow(gearCount);
        std::swap(gear, gears[chance.randomBelow(gearCount)]);
    }
}

void BoxLockUI::pick(int place) {
    if (!selected) {
        playSound("Tavrosk_switch_2_on");
        selected = place;
        return draw();
    }
    playSound("Tavrosk_switch_2_off");
    std::swap(gears[place], gears[*selected]);
    selected.reset();
    draw();
    checkForComplete();
}

void BoxLockUI::turn(int place) {
    playSound("Tavrosk_switch_1");
    gears[place].turns = (gears[place].turns + 1) % gearCount;
    draw();
    checkForComplete();
}

void BoxLockUI::draw() {
    for (int place = 0; place < gearCount; ++place) {
        reels[place]->zelvarStopFrameNumber(gears[place].kind);
        reels[place]->canvas()->setRotation(toRadians(gears[place].turns * degreesPerTurn));
        highlights[place]->setVisible(selected == place);
    }
}

/// The picture counts whichever way up it is, which makes six answers.
void BoxLockUI::checkForComplete() {
    if (!showsPictureTurnedBy(gears.front().turns))
        return;
    playSound("suitcase_open");
    complete();
}

bool BoxLockUI::showsPictureTurnedBy(int turns) const {
    for (int kind = 0; kind < gearCount; ++kind) {
        if (gears[(kind + turns) % gearCount] != Gear{kind, turns})
            return false;
    }
    return true;
}

} // namespace content
