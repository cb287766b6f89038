/*
 * Compares the resistance set by nine colour strips with the one that the voltage asks for. A
 * touch on a strip goes to recolour, which turns it, reports the progress and evaluates; evaluate
 * shows the result on the arrows and completes the lock when it is right. The voltage is drawn at
 * random when none is stored, so it belongs to the snapshot together with the strips: a new
 * voltage would need a new answer.
 */
#include "content/minigames/ResistorsLockUI.h"

namespace content {
namespace {

constexpr double ELECTRIC_CURRENT = 0.4;
constexpr int START_VOLTAGE = 30000;
constexpr int VOLTAGE_DIFF_INTERVAL = 100;
constexpr int VOLTAGE_COUNT = 100;
constexpr int CORRECT_RESISTANCE_RANGE = 100;

constexpr int resistorCount = 3;
constexpr int stripsPerResistor = 3;

/// The frames of the arrow display.
enum Reading { NoReading, TooLow, Right, TooHigh };

// NaN has to be caught first: its comparisons are all false, so it would fall through to Right.
// The limits themselves do not count as right.
Reading readingOf(double total, double min, double max) {
    if (std::isnan(total))
        return NoReading;
    return total <= min ? TooLow : total >= max ? TooHigh : Right;
}

// From 30000 to 39900 in steps of 100.
int randomVoltage() {
    return START_VOLTAGE + VOLTAGE_DIFF_INTERVAL * runtime().environment().randomBelow(VOLTAGE_COUNT);
}

} // namespace

void ResistorsLockUI::init() {
    AbstractMiniGameUI::init();
    strips = numberedReels(*container, "strip_", 0, resistorCount * stripsPerResistor);
    for (const auto& strip : strips)
        bindButton(strip->canvas(), Press::Still, {this, [this, strip] { recolour(*strip); }});
    numbersScreen = container->reel("numbers_screen");
    arrowsScreen = container->reel("arrows_screen");
    voltageLabel = bind<LabelUI>(container->reel("voltage"));
    // Comes last, since it writes to the label and the strips made above.
    updateProgress();
}

void ResistorsLockUI::updateProgress() {
    AbstractMiniGameUI::updateProgress();
    const Value& stored = storedProgress["voltage"];
    voltage = stored.present() ? stored.toInt() : randomVoltage();
    voltageLabel->setLabel(formatText("U={}V", voltage));
    if (const Value& frames = storedProgress["strip"]; frames.isList()) {
        for (size_t place = 0; place < strips.size(); ++place)
            showFrame(*strips[place], frames.at(place).toInt());
    }
}

void ResistorsLockUI::recolour(ILumoReel& strip) {
    strip.nextFrame();
    progressChanged();
    playSound("Tavrosk_switch_2_off");
    numbersScreen->zelvarPlayFrameNumber(0);
    evaluate();
}

double ResistorsLockUI::resistanceOf(int resistor) const {
    const auto colour = [&](int strip) { return strips[resistor * stripsPerResistor + strip]->currentFrame(); };
    // Two digits and a power of ten: colours 4, 7 and 2 give 47 * 100 = 4700.
    return (10 * colour(0) + colour(1)) * std::pow(10.0, colour(2));
}

double ResistorsLockUI::totalResistance() const {
    const double second = resistanceOf(1);
    const double third = resistanceOf(2);
    // Parallel resistors of 100 and 300 add 100 * 300 / 400 = 75 to the first. If both are 0, this
    // is 0 / 0 in floating point, which gives NaN and no exception.
    return resistanceOf(0) + second * third / (second + third);
}

void ResistorsLockUI::evaluate() {
    const double total = totalResistance();
    // 30000 V / 0.4 = 75000, so totals above 74900 and below 75100 open the lock.
    const double target = std::round(voltage / ELECTRIC_CURRENT);
    const double min = target - CORRECT_RESISTANCE_RANGE;
    const double max = target + CORRECT_RESISTANCE_RANGE;
    log("FULL RESISTANCE = " + numberToText(total));
    log("CORRECT RESISTANCE = " + numberToText(target));
    log("MIN CORRECT RESISTANCE = " + numberToText(min));
    log("MAX CORRECT RESISTANCE = " + numberToText(max));

    const Reading reading = readingOf(total, min, max);
    // The values of Reading are the frame numbers, so their order must match the art.
    showFrame(*arrowsScreen, reading);
    if (reading != Right)
        return;
    playSound("ctulhu_eye_inserted");
    complete();
}

} // namespace content
