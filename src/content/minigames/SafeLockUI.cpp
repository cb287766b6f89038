/*
 * Runs a safe puzzle in which the left button picks the dial's current position as a number and
 * the right button, on coming round to position 0, drops it. Each left turn ends in a listening
 * test that compares the pick with the three answers and the dial with a hidden listening point. A
 * right pick heard at that point goes to a result label, and the third one completes the game. The
 * answers and the listening point come from saved progress or are drawn at random, and must exist
 * before the dial is turned.
 */
#include "content/minigames/SafeLockUI.h"

namespace content {
namespace {

constexpr size_t ANSWER_NUMBERS_COUNT = 3;
/// What the dial reads for each position.
constexpr int FACTOR = 10;
constexpr int FIRST_ADDITIONAL_NUMBER = 2;
/// The listening point is never 0, 1 or the last position.
constexpr int RESTRICTED_ADDITIONAL_NUMBERS_COUNT = 3;

/// With fewer, the answers might leave no place for the listening point.
constexpr int fewestPositions = ANSWER_NUMBERS_COUNT + RESTRICTED_ADDITIONAL_NUMBERS_COUNT + 1;

} // namespace

void SafeLockUI::init() {
    AbstractMiniGameUI::init();
    dial = container->reel("circle_lock");
    // With 7 positions the last is 6, so the listening point is drawn from 2 to 5. Three answers
    // can take at most three of those four places. With 6 positions they could take all of them,
    // and drawPosition() would loop for ever.
    if (dial->numFrames() < fewestPositions)
        throw Error("The dial of mini-game '{}' needs at least {} positions", model->id(), fewestPositions);
    waves = container->reel("waves");
    stethoscope = container->layer("stethoscope");
    stethoscope->setTouchable(false);
    bindButton(container->layer("turn_left_btn"), Press::Shrinks, {this, &SafeLockUI::turnLeft});
    bindButton(container->layer("turn_right_btn"), Press::Shrinks, {this, &SafeLockUI::turnRight});
    for (const auto& reel : numberedReels(*container, "result_number_", 0, ANSWER_NUMBERS_COUNT))
        results.push_back(bind<LabelUI>(reel));
    initAnswers();
    updateProgress();
}

// Each answer joins correctAnswers as soon as it is known, because drawPosition() rejects what is
// already there. That keeps drawn answers distinct, and it is why the listening point comes last.
void SafeLockUI::initAnswers() {
    const int last = dial->numFrames() - 1;
    for (size_t place = 0; place < ANSWER_NUMBERS_COUNT; ++place) {
        const Value& stored = storedProgress["correctAnswers"].at(place);
        correctAnswers.push_back(stored.present() ? stored.toInt() : drawPosition(1, last));
    }
    const Value& stored = storedProgress["correctAdditional"];
    correctAdditional = stored.present() ? stored.toInt() : drawPosition(FIRST_ADDITIONAL_NUMBER, last - 1);
}

// Both bounds can be drawn, hence the + 1. It repeats until it meets a free position, so the
// caller must leave one.
int SafeLockUI::drawPosition(int lowest, int highest) const {
    int position;
    do
        position = lowest + runtime().environment().randomBelow(highest - lowest + 1);
    while (isAnswer(position));
    return position;
}

bool SafeLockUI::isAnswer(int position) const {
    return ranges::count(correctAnswers, position) > 0;
}

// Uses the keys that initAnswers() reads, so a reopened safe keeps its solution. The pick and the
// numbers already found are not saved.
Record SafeLockUI::progressSnapshot() const {
    return {{"correctAdditional", correctAdditional}, {"correctAnswers", correctAnswers}};
}

void SafeLockUI::updateProgress() {
    AbstractMiniGameUI::updateProgress();
    stethoscope->setVisible(!waitsForItem());
    for (const auto& result : results)
        result->setLabel("");
    if (stethoscope->visible())
        reset();
}

void SafeLockUI::reset() {
    picked.reset();
    hear("cut_metal_wire", Wave::Reset);
}

void SafeLockUI::turnRight() {
    hear("jewelry_box_lock_switch", Wave::Quiet);
    // Turning right past the other positions keeps the pick and never listens.
    if (dial->nextFrame().currentFrame() == 0)
        reset();
}

void SafeLockUI::turnLeft() {
    if (picked) {
        hear("jewelry_box_lock_switch", Wave::Quiet);
    } else {
        hear("metal_lock_open", Wave::Picked);
        // The pick is taken before the dial moves: a first left turn at 4 picks 4 and leaves the
        // dial on 3.
        picked = dial->currentFrame();
    }
    dial->prevFrame();
    listen();
}

// Needs a pick, which turnLeft() has made by then. With the listening point at 2, a right pick of
// 4 is heard when the dial reaches 2. A wrong pick of 5 knocks at 3 and again at 1, on either side
// of the point, but not on it.
void SafeLockUI::listen() {
    const int distance = std::abs(dial->currentFrame() - correctAdditional);
    if (isAnswer(*picked) && distance == 0) {
        hear("ctulhu_eye_inserted", Wave::Hit);
        noteFound(*picked);
    } else if (!isAnswer(*picked) && distance == 1) {
        hear("fridge_close", Wave::Knock);
    }
}

void SafeLockUI::noteFound(int number) {
    if (ranges::count(found, number) > 0)
        return;
    // Labels fill in the order of discovery, so the size is read before the number is added.
    // Position 4 is shown as 40.
    results[found.size()]->setLabel(std::to_string(number * FACTOR));
    found.push_back(number);
    if (found.size() == ANSWER_NUMBERS_COUNT)
        complete();
}

void SafeLockUI::hear(const char* soundId, Wave wave) {
    playSound(soundId);
    // The enumerator's value is the frame number, so the order of Wave must match the frames of
    // the reel.
    waves->zelvarStopFrameNumber(static_cast<int>(wave));
}

} // namespace content
