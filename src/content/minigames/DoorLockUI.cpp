#include "content/minigames/DoorLockUI.h"

namespace content {
namespace {

/// The keys are covered unless this item is in its working state.
constexpr const char* ITEM_ID = "electric_tube_working";
constexpr int workingState = 1;

constexpr int keyCount = 10;

/// The frames of an entry lamp.
enum Lamp { dark, lit, refusal };

} // namespace

void DoorLockUI::init() {
    AbstractMiniGameUI::init();
    for (const char* name : {"starBtn", "grilleBtn"})
        bindButton(container->layer(name), Press::Shrinks, {this, &DoorLockUI::click});
    const Reels keypad = numberedReels(*container, "digit_", 1, keyCount);
    for (int digit = 0; digit < keyCount; ++digit) {
        keypad[digit]->zelvarStopFrameNumber(digit);
        bindButton(keypad[digit]->canvas(), Press::Shrinks, {this, [this, digit] { press(digit); }});
    }
    lockOpen = hiddenLayer("lockOpen");
    lockBlock = container->layer("lockBlock");
    if (const auto remark = container->getImageByName("remark_keypad_shutter"))
        lockBlockRemark = remark->canvas();
    code = wholeNumbersOf(*correctValue);
    for (int place = 1; place <= std::ssize(code); ++place) {
        if (const auto lamp = container->getReelByName(formatText("entry_lamp_{}", place)))
            lamps.push_back(lamp);
    }
    updateProgress();
}

void DoorLockUI::updateProgress() {
    AbstractMiniGameUI::updateProgress();
    lockBlock->setVisible(item(ITEM_ID)->currentState() != workingState);
    if (lockBlockRemark)
        lockBlockRemark->setVisible(lockBlock->visible());
    enteredDigits.clear();
    showEntry(false);
}

void DoorLockUI::press(int digit) {
    click();
    const bool refused = !continuesEntry(digit);
    updateEnteredDigits(digit);
    showEntry(refused);
    if (refused)
        playSound("lock_code_wrong");
    if (enteredDigits.size() < code.size())
        return;
    playSound("safe_open");
    lockOpen->setVisible(true);
    complete();
}

/// A digit that spoils an attempt may still begin the next.
void DoorLockUI::updateEnteredDigits(int digit) {
    if (!continuesEntry(digit))
        enteredDigits.clear();
    if (continuesEntry(digit))
        enteredDigits.push_back(digit);
}

/// A lamp lights for each digit taken; a key that spoils the attempt turns the others red until the next one is taken.
void DoorLockUI::showEntry(bool refused) {
    for (size_t place = 0; place < lamps.size(); ++place)
        showFrame(*lamps[place], place < enteredDigits.size() ? lit : refused ? refusal : dark);
}

bool DoorLockUI::continuesEntry(int digit) const {
    return ranges::count(code, digit) > 0 && ranges::count(enteredDigits, digit) == 0;
}

} // namespace content
