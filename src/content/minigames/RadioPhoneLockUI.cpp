/*
 * Dials digits in pairs and tries the number once the last pair is full. A released key goes
 * through releaseKey to write, which shows the digit and then moves to the next pair or calls
 * evaluate. Two things carry the state: activePair, which is empty while nothing can be dialled,
 * and the visibility of the digits, which tells a dialled place from a blank one. Power comes
 * first, since switching it resets the pair, and switching it off also clears the digits.
 */
#include "content/minigames/RadioPhoneLockUI.h"

namespace content {
namespace {

constexpr int pairCount = 3;
constexpr int digitCount = 2 * pairCount;
constexpr int keysPerPad = 10;

/// The frames of the switch and its lamp.
enum Power { Off, On };

// Blank places and a missing pair are stored as NaN, which must not be read back as a digit.
bool holdsNumber(const Value& stored) {
    return stored.isNumber() && !std::isnan(stored.toNumber());
}

} // namespace

void RadioPhoneLockUI::init() {
    AbstractMiniGameUI::init();
    code = split(*correctValue, ',');
    // With seven entries the third pair would not finish the number (6 < 7), and dialling would
    // run on to a fourth pair that has no reels.
    if (code.size() > digitCount)
        throw Error("Mini-game '{}' cannot dial more than {} digits", model->id(), digitCount);

    powerSwitch = container->reel("power_switch_btn");
    bindButton(powerSwitch->canvas(), Press::Still, {this, &RadioPhoneLockUI::flipSwitch});
    digits = numberedReels(*container, "digit_", 0, digitCount);
    // Ids 0 to 9 are the left pad and 10 to 19 the right one; releaseKey gets both the pad and the
    // digit from the id.
    for (int id = 0; const auto& key : numberedReels(*container, "number_button_", 0, 2 * keysPerPad))
        bindKey(key, id++);
    if (container->getImageByName("speaker"))
        bindButton(container->layer("speaker"), Press::Still, {this, [this] { say("radio_speaker_message"); }});
    // Gives the phone a known blank state, because updateInitialValues changes nothing when no
    // power value is stored. The keys must be bound by now, as this also disables them.
    setPower(Off);
    updateInitialValues();
}

void RadioPhoneLockUI::bindKey(const Ref<ILumoReel>& key, int id) {
    const auto button = keypad.emplace_back(bindButton(key->canvas(), Press::Still));
    button->addMessageListener(UIMessage::TOUCH_DOWN, {this, [key] { key->zelvarStopFrameNumber(1); }});
    button->addMessageListener(UIMessage::TOUCH_UP, {this, [this, key, id] { releaseKey(*key, id); }});
}

Record RadioPhoneLockUI::progressSnapshot() const {
    List dialled;
    for (int place = 0; place < digitCount; ++place)
        dialled.emplace_back(isDialled(place) ? digits[place]->currentFrame() : NaN);
    return {{"powerSwitchBtnValue", powerSwitch->currentFrame()},
            {"levelIndexValue", activePair ? *activePair : NaN},
            {"allNumbersValue", dialled}};
}

// The order matters: setPower resets the pair, so the stored pair follows it, and write looks at
// the active pair, so the digits come last. A stored number that fills the last pair is evaluated
// here as if it had just been dialled.
void RadioPhoneLockUI::updateInitialValues() {
    const Value& power = storedProgress["powerSwitchBtnValue"];
    if (!power.present())
        return;
    restoring = true;
    setPower(power.toInt());
    if (const Value& pair = storedProgress["levelIndexValue"]; holdsNumber(pair))
        setActivePair(std::clamp(pair.toInt(), 0, pairCount - 1));
    for (int place = 0; place < digitCount; ++place) {
        if (const Value& digit = storedProgress["allNumbersValue"].at(place); holdsNumber(digit))
            write(place, digit.toInt());
    }
    restoring = false;
}

void RadioPhoneLockUI::flipSwitch() {
    playSound("flashlight_on");
    // showFrame wraps the number, so with two frames On + 1 is Off again.
    setPower(powerSwitch->currentFrame() + 1);
    progressChanged();
}

void RadioPhoneLockUI::setPower(int frame) {
    showFrame(*powerSwitch, frame);
    showFrame(*container->reel("power_light"), powerSwitch->currentFrame());
    // Reads the frame back instead of using the argument, which may have been wrapped.
    if (powerSwitch->currentFrame() == Off)
        switchOff();
    else if (powerSwitch->currentFrame() == On)
        switchOn();
}

void RadioPhoneLockUI::switchOff() {
    showAntennaLamps(false, false);
    setActivePair(std::nullopt);
    enableKeys(false);
    clearDisplay();
}

void RadioPhoneLockUI::clearDisplay() {
    for (const auto& digit : digits)
        digit->canvas()->setVisible(false);
}

// Without a signal the keys are enabled all the same, but activePair stays empty, so that a key
// can answer with the no-signal remark.
void RadioPhoneLockUI::switchOn() {
    const bool hasSignal = !item("antenna_placed")->locked();
    showAntennaLamps(hasSignal, !hasSignal);
    enableKeys(true);
    if (hasSignal) {
        playSound("lift_neon_lamp");
        setActivePair(0);
    }
}

void RadioPhoneLockUI::showAntennaLamps(bool signal, bool noSignal) {
    showFrame(*container->reel("antenna_light_on"), signal);
    showFrame(*container->reel("antenna_light_off"), noSignal);
}

void RadioPhoneLockUI::enableKeys(bool enabled) {
    for (const auto& key : keypad)
        key->setEnabled(enabled);
}

// Lines light up to and including the active pair: pair 1 shows line_1 and line_2, and no pair
// hides all three.
void RadioPhoneLockUI::setActivePair(std::optional<int> pair) {
    activePair = pair;
    for (int line = 0; line < pairCount; ++line)
        container->layer(formatText("line_{}", line + 1))->setVisible(pair && line <= *pair);
}

void RadioPhoneLockUI::releaseKey(ILumoReel& key, int id) {
    playSound("light_switch");
    key.zelvarStopFrameNumber(0);
    // The keys work only while the power is on, so a key that dials nothing has no signal to dial on.
    if (!activePair)
        return say("radio_no_signal_message");
    // With pair 1 active, key 14 goes to place 2 * 1 + 14 / 10 = 3. The id is passed whole, and
    // write reduces it to a digit.
    write(2 * *activePair + id / keysPerPad, id);
    // Comes after write, so that a snapshot taken now has the pair that write moved on to.
    progressChanged();
}

void RadioPhoneLockUI::say(const char* remark) {
    dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, remark);
}

/// A digit's last frame is its solved look, and no number.
void RadioPhoneLockUI::write(int place, int value) {
    ILumoReel& digit = *digits[place];
    // A reel of 11 frames gives 14 % 10 = 4 and never shows its last frame here. The max keeps the
    // divisor at 1 or more.
    showFrame(digit, value % std::max(digit.numFrames() - 1, 1));
    digit.canvas()->setVisible(true);

    // The two digits of a pair may come in either order, and one can be dialled over until the
    // other is there.
    if (!activePair || !isDialled(2 * *activePair) || !isDialled(2 * *activePair + 1))
        return;
    const int nextPair = *activePair + 1;
    // With six entries, pairs 0 and 1 lead on to the next (2 and 4 are below 6), and pair 2 gives
    // 6 and evaluates.
    2 * nextPair >= std::ssize(code) ? evaluate() : setActivePair(nextPair);
}

void RadioPhoneLockUI::evaluate() {
    if (!showsCode(digits, code))
        return dialAgain();
    playSound("ladder_place");
    for (const auto& digit : digits)
        digit->zelvarStopFrameNumber(digit->numFrames() - 1);
    complete();
}

void RadioPhoneLockUI::dialAgain() {
    if (!restoring)
        refuseEntry("radio_wrong_message");
    clearDisplay();
    setActivePair(0);
}

} // namespace content
