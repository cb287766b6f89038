/*
 * Opens when two rows of four frames, the disks and the digits, both equal the constants below.
 * init binds the reels and then calls updateProgress, which puts stored frames back and hides the
 * parts that wait for the unlock item. Turns from the buttons go through step, which moves one
 * reel on, reports the progress and then compares both rows.
 */
#include "content/minigames/ExitLockUI.h"

namespace content {
namespace {

constexpr std::array CORRECT_DISK_POSITIONS{3, 1, 2, 1};
constexpr std::array CORRECT_DIGITS{1, 9, 4, 9};

// Counts from 0, so this is the disk in digit_disk_2.
constexpr size_t missingDisk = 1;

} // namespace

void ExitLockUI::init() {
    AbstractMiniGameUI::init();
    for (int number = 1; number <= std::ssize(CORRECT_DIGITS); ++number)
        bindDisk(number);
    indicator = container->reel("indicator");
    updateProgress();
}

// Must run in the order of the numbers, since emplace_back makes disk n the entry n - 1. The
// buttons hold their own copies of the references, which stay good when the vectors grow.
void ExitLockUI::bindDisk(int number) {
    const auto holder = container->reel(formatText("digit_disk_{}", number));
    const auto disk = disks.emplace_back(holder->reel("disk"));
    const auto digit = digits.emplace_back(holder->reel("digit"));
    // Either face turns the digit; the disk turns only by the figure button below.
    for (const auto& face : {disk, digit})
        bindButton(face->canvas(), Press::Still, {this, [this, digit] { step(*digit, "safe_btn_click"); }});
    bindButton(container->layer(formatText("figure_btn_{}", number)), Press::Shrinks,
               {this, [this, disk] { step(*disk, "Tavrosk_switch_1"); }});
}

Record ExitLockUI::progressSnapshot() const {
    return {{"digitDiskStates", List{Value(framesOf(disks)), Value(framesOf(digits))}}};
}

void ExitLockUI::updateProgress() {
    AbstractMiniGameUI::updateProgress();
    restoreFrames();
    const bool isWhole = firstUnlockItemIsUsed();
    indicator->canvas()->setVisible(isWhole);
    disks[missingDisk]->canvas()->setVisible(isWhole);
    for (const auto& digit : digits)
        digit->canvas()->setVisible(isWhole);
}

/// A touch on the lock while it waits for its disk, or a thing that does not fit it, says why nothing turns.
void ExitLockUI::unlockFail() {
    if (!firstUnlockItemIsUsed())
        dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, "missing_disk_message");
}

void ExitLockUI::restoreFrames() {
    // List 0 holds the disks and list 1 the digits. A place that lacks either number keeps the
    // frames it has.
    const Value& states = storedProgress["digitDiskStates"];
    for (size_t place = 0; place < disks.size(); ++place) {
        const Value& position = states.at(0).at(place);
        const Value& digit = states.at(1).at(place);
        if (position.present() && digit.present()) {
            showFrame(*disks[place], position.toInt());
            showFrame(*digits[place], digit.toInt());
        }
    }
}

void ExitLockUI::step(ILumoReel& reel, const char* soundId) {
    reel.nextFrame();
    playSound(soundId);
    progressChanged();
    if (!ranges::equal(framesOf(disks), CORRECT_DISK_POSITIONS) || !ranges::equal(framesOf(digits), CORRECT_DIGITS))
        return;
    playSound("box_metal_open");
    indicator->zelvarStopFrameNumber(1);
    complete();
}

} // namespace content
