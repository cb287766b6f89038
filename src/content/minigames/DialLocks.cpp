/*
 * Builds locks from dials that the player drags to an angle. The base class makes each dial from
 * the code, a step and its stored angle; whenever a dial comes to rest it plays a sound, reports
 * progress and asks allCirclesCorrect() whether to complete. The second class answers that
 * question differently: it follows one dial through the whole code, number after number, and
 * lights a lamp for each one reached.
 */
#include "content/minigames/DialLocks.h"

#include "content/minigames/Frames.h"

namespace content {
namespace {

// Part of the ids under which angles are stored: place 0 is "circle_2". Another value would no
// longer find angles stored before.
constexpr int firstCircleNumber = 2;

} // namespace

void RotationLockMiniGameUI::init() {
    AbstractMiniGameUI::init();
    code = wholeNumbersOf(*correctValue);
    initCirclesArray();
}

void RotationLockMiniGameUI::initCirclesArray() {
    // A list that is too short gives a step of 0 for the places it lacks.
    const Value steps = roundToAngleList();
    // The first dial ends on top.
    for (size_t place = getCirclesCount(); place-- > 0;)
        initCircle(place, steps.at(place).toInt());
}

// The level's own list, when present, replaces the class's default as a whole.
Value RotationLockMiniGameUI::roundToAngleList() const {
    const Value& custom = (*customData)["roundToAngleList"];
    return custom.present() ? custom : Value(initRoundToAngleList());
}

void RotationLockMiniGameUI::initCircle(size_t place, int step) {
    const int number = firstCircleNumber + static_cast<int>(place);
    const std::string id = formatText("circle_{}", number);
    const auto art = container->layer(formatText("circle_{}", getCircleIndex(number)));
    // The code needs a number for each dial, as this index is not checked. A dial without a stored
    // angle starts from 0.
    const auto dial =
        make<RotationCircle>(id, art, code[place], step, storedProgress[id].toInt(), allowedAngleFunction());
    dial->addEventListener(RotationCircle::ROTATE_COMPLETE, {this, &RotationLockMiniGameUI::rotateComplete});
    // A dial turns only under a dragging finger; a plain touch says so.
    const auto explain = [this] { dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, "dial_drag_message"); };
    dial->addEventListener(RotationCircle::TAPPED, {this, explain});
    container->displayObjectContainer()->addChild(dial);
    // Filled from the last place to the first, so with three dials the front is place 2.
    allCircles.push_back(dial);
}

Record RotationLockMiniGameUI::progressSnapshot() const {
    Record angles;
    for (const auto& dial : allCircles)
        angles.set(dial->id(), dial->angle());
    return angles;
}

void RotationLockMiniGameUI::rotateComplete() {
    playRotationSound();
    progressChanged();
    checkForComplete();
}

void RotationLockMiniGameUI::checkForComplete() {
    // The dials are asked first on purpose: in PurpleRoomLockUI the question also advances the
    // sequence, which would stand still if canComplete were tested before it.
    if (!allCirclesCorrect() || !canComplete)
        return;
    playSound(completeSoundId());
    complete();
}

bool RotationLockMiniGameUI::allCirclesCorrect() {
    return ranges::all_of(allCircles, [this](const auto& dial) { return checkCircleCorrect(*dial); });
}

void PurpleRoomLockUI::init() {
    // Must come first, as it fills the code and the dials used below.
    RotationLockMiniGameUI::init();
    for (size_t light = 0; light < code.size(); ++light)
        allAnswerLights.push_back(container->layer(formatText("answer_light_{}", light)));
    updateProgress();
}

void PurpleRoomLockUI::updateProgress() {
    RotationLockMiniGameUI::updateProgress();
    setRotations(0);
}

/// After a whole sequence that could not complete, the next turn starts a new one.
bool PurpleRoomLockUI::allCirclesCorrect() {
    // The dial is checked against the current target before setRotations() sets the next. With
    // three numbers, hits count 1, 2, 3 and then 1 again; a miss gives 0.
    setRotations(checkCircleCorrect(*allCircles.front()) ? rotations % code.size() + 1 : 0);
    return rotations == code.size();
}

void PurpleRoomLockUI::setRotations(size_t reached) {
    rotations = reached;
    // After the last number the target wraps round to the first, which keeps the index inside the
    // code. The code must not be empty.
    allCircles.front()->setCorrectAngle(code[reached % code.size()]);
    for (size_t place = 0; const auto& light : allAnswerLights)
        light->setVisible(place++ < reached);
}

} // namespace content
