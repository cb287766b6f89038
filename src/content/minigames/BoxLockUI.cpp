/*
 * Runs a lock of six places, each holding a gear with a kind and a turn, in one array that the
 * moves change and draw() shows. Opening binds the places, then restores the stored arrangement or
 * deals a random one. Tapping two gears swaps them, and a place's button turns its gear. Either
 * move redraws, reports progress and compares the array with the six accepted layouts.
 */
#include "content/minigames/BoxLockUI.h"

namespace content {
namespace {

constexpr int degreesPerTurn = 60;

/// The kind of gear at each place, and its angle. The picture counts whichever way up it is, which makes six layouts.
constexpr int CORRECT_GEAR_POSITIONS[][6]{
    {0, 1, 2, 3, 4, 5}, {5, 0, 1, 2, 3, 4}, {4, 5, 0, 1, 2, 3},
    {3, 4, 5, 0, 1, 2}, {2, 3, 4, 5, 0, 1}, {1, 2, 3, 4, 5, 0},
};
// Row n belongs to row n of the positions: each gear has moved on n places and turned n times 60
// degrees. In row 4, place 0 holds kind 2 at -120, the same as four turns, 240.
constexpr int CORRECT_GEAR_ROTATIONS[][6]{
    {0, 0, 0, 0, 0, 0},
    {60, 60, 60, 60, 60, 60},
    {120, 120, 120, 120, 120, 120},
    {180, 180, 180, 180, 180, 180},
    {-120, -120, -120, -120, -120, -120},
    {-60, -60, -60, -60, -60, -60},
};

} // namespace

void BoxLockUI::init() {
    AbstractMiniGameUI::init();
    container->layer("top")->setTouchable(false);
    reels = numberedReels(*container, "gear_", 0, gearCount);
    // Gives each place its own kind, which shuffleGears() relies on and a refused restore leaves
    // untouched.
    for (int place = 0; place < gearCount; ++place)
        bindPlace(place);
    if (!restoreGears())
        shuffleGears();
    draw();
}

Record BoxLockUI::progressSnapshot() const {
    List kinds;
    List turns;
    for (const Gear& gear : gears) {
        kinds.push_back(gear.kind);
        turns.push_back(gear.turns);
    }
    return {{"gearKinds", kinds}, {"gearTurns", turns}};
}

bool BoxLockUI::restoreGears() {
    const Value& kinds = storedProgress["gearKinds"];
    const Value& turns = storedProgress["gearTurns"];
    std::array<Gear, gearCount> stored{};
    std::array<bool, gearCount> seen{};
    for (int place = 0; place < gearCount; ++place) {
        const Value& kind = kinds.at(place);
        const int number = kind.toInt();
        // The range is tested before the number indexes seen. Kinds 0, 1, 1 fail at the third
        // place, so no gear is doubled or lost.
        if (!kind.present() || number < 0 || number >= gearCount || std::exchange(seen[number], true))
            return false;
        // Brings a whole number into 0 to 5: -1 becomes 5 and 7 becomes 1. A missing turn reads as
        // 0.
        stored[place] = {number, ((turns.at(place).toInt() % gearCount) + gearCount) % gearCount};
    }
    gears = stored;
    return true;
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
    for (int place = 0; place < gearCount; ++place) {
        gears[place].turns = chance.randomBelow(gearCount);
        // Only swaps, so there is still one gear of each kind.
        switchGears(place, chance.randomBelow(gearCount));
    }
}

void BoxLockUI::pick(int place) {
    if (!selected) {
        playSound("Tavrosk_switch_2_on");
        selected = place;
        return draw();
    }
    playSound("Tavrosk_switch_2_off");
    // Tapping the selected gear again swaps it with itself, which just drops the selection.
    switchGears(place, *selected);
    selected.reset();
    draw();
    progressChanged();
    checkForComplete();
}

void BoxLockUI::switchGears(int place, int other) {
    std::swap(gears[place], gears[other]);
}

void BoxLockUI::turn(int place) {
    playSound("Tavrosk_switch_1");
    gears[place].turns = (gears[place].turns + 1) % gearCount;
    draw();
    progressChanged();
    checkForComplete();
}

void BoxLockUI::draw() {
    for (int place = 0; place < gearCount; ++place) {
        reels[place]->zelvarStopFrameNumber(gears[place].kind);
        reels[place]->canvas()->setRotation(toRadians(gears[place].turns * degreesPerTurn));
        highlights[place]->setVisible(selected == place);
    }
}

void BoxLockUI::checkForComplete() {
    for (size_t layout = 0; layout < std::size(CORRECT_GEAR_POSITIONS); ++layout) {
        if (showsLayout(layout)) {
            playSound("suitcase_open");
            return complete();
        }
    }
}

bool BoxLockUI::showsLayout(size_t layout) const {
    for (int place = 0; place < gearCount; ++place) {
        // Compared modulo a full circle: 5 turns are 300 degrees, 360 away from the -60 of row 5,
        // and match.
        const int degreesOff = gears[place].turns * degreesPerTurn - CORRECT_GEAR_ROTATIONS[layout][place];
        if (gears[place].kind != CORRECT_GEAR_POSITIONS[layout][place] || degreesOff % 360 != 0)
            return false;
    }
    return true;
}

} // namespace content
