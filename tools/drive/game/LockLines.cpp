/*
 * Adds the script lines that work locks by touch. The free functions read a line's arguments and
 * make a Locksmith for the moment, which finds visible layers by name and acts on them through the
 * robot. Reels, gears, resistors and the safe are worked by tapping a control, looking at what it
 * then shows, and stopping when that is right or when the allowed taps run out. "note answer"
 * leaves its digits in a vector that "enter answer" shares, so it has to run first.
 */
#include "drive/game/GameLines.h"

#include "devkit/assets/reels/library/QXMovie.h"
#include "platform/input/TouchRouter.h"

namespace drive {
namespace {

/// Works a lock as a player does: it knows the rules, and of the lock only what the screen shows.
class Locksmith {
public:
    explicit Locksmith(Robot& robot) : robot(robot) {}

    /// The topmost visible layer of that name, inside `parent` if one is given.
    Ref<DisplayObject> layer(const std::string& name, const Ref<QXMovie>& parent = {}) const {
        for (const auto& object : robot.layersNamed(name)) {
            if (!parent || parent->contains(*object))
                return object;
        }
        throw Error("No layer '{}' is visible", name);
    }

    Ref<QXMovie> reel(const std::string& name) const {
        if (auto movie = cast<QXMovie>(layer(name)))
            return movie;
        throw Error("The layer '{}' has no frames", name);
    }

    void tap(const std::string& name) { robot.tap(*layer(name)); }

    /// Taps the control until the condition holds, and throws if `mostTaps` are not enough.
    void tapUntil(const std::string& control, int mostTaps, const std::function<bool()>& condition) {
        // The condition is tested before each tap, so a control that is already right is not
        // touched. With three taps allowed, the condition is looked at once more after the third
        // before the error is thrown.
        while (!condition()) {
            if (mostTaps-- == 0)
                throw Error("Tapping '{}' does not get there", control);
            tap(control);
        }
    }

    void setFrame(const std::string& name, int frame) {
        // As many taps as there are frames take a reel that moves on by one per tap all the way
        // round, so a frame that it does not have ends in an error and not in an endless loop.
        const auto movie = reel(name);
        tapUntil(name, movie->numFrames(), [&] { return movie->frame() == frame; });
    }

    void turnDial(const std::string& name, double degrees);
    void rollWheel(const std::string& name, int steps);
    void solveGears(int turns);
    void solveResistors();
    void solveSafe();

private:
    Point gripOn(const DisplayObject& dial) const;
    void tryNumberOfSafe(int number);

    /// A solved lock takes no more touches.
    bool isBlocked(const std::string& control) const { return !robot.touchPointOf(*layer(control)); }

    // Goes from the object's own space to the stage and on to window pixels, which is what the
    // robot's points are in.
    static Point inWindow(const DisplayObject& space, Point point) {
        return space.stage()->stageToWindow().apply(space.localToGlobal(point));
    }

    /// The window point at an offset from a dial's axle, the offset being turned by an angle.
    static Point around(const DisplayObject& dial, Point offset, double radians) {
        const Matrix turn{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
        // The offset is added in the parent's space, which does not turn with the dial, so the
        // angles of a drag keep their meaning while the dial follows the finger.
        return inWindow(*dial.parent(), dial.position() + turn.apply(offset));
    }

    Robot& robot;
};

/// From the axle to a point near the rim that no other dial covers.
Point Locksmith::gripOn(const DisplayObject& dial) const {
    const double radius = dial.boundsUnder({}).width / 2;
    // Tries four directions at each share of the radius before going to the next share. With a
    // radius of 100 the first offset is 90 to the right of the axle, and the last ones tried are
    // 60 away.
    for (const double share : {0.9, 0.97, 0.6}) {
        for (const Point direction : {Point{1, 0}, Point{0, -1}, Point{-1, 0}, Point{0, 1}}) {
            const Point offset = direction * (radius * share);
            // A touch on the dial is expected to go to its parent, so that is the target to look
            // for; anything else means that something covers the point.
            if (runtime().touches().targetAt(around(dial, offset, 0)) == dial.parent())
                return offset;
        }
    }
    throw Error("No touch can reach '{}'", dial.name());
}

void Locksmith::turnDial(const std::string& name, double degrees) {
    constexpr int moves = 12;
    constexpr double nudge = toRadians(3);
    constexpr double settlingTime = 0.25;

    const auto dial = layer(name);
    const Point grip = gripOn(*dial);
    // The degrees are the angle to end at, not the amount to turn: a dial at 30 degrees that is to
    // show 90 is turned by 60, in twelve moves of 5 degrees.
    const double wanted = normalizeAngle(toRadians(degrees) - dial->rotation());
    // A dial that is almost or exactly right is still turned, by three degrees, so that the touch
    // is a turn and not a press on the spot.
    const double turn = std::abs(wanted) < nudge ? nudge : wanted;
    robot.press(around(*dial, grip, 0));
    // Going in small steps along the arc matters, since a single jump to the end would not show
    // which way round the finger went.
    for (int move = 1; move <= moves; ++move)
        robot.moveTo(around(*dial, grip, turn * move / moves));
    robot.release();
    robot.wait(settlingTime);
}

void Locksmith::rollWheel(const std::string& name, int steps) {
    constexpr double stroke = 75;

    const auto wheel = layer(name);
    const auto from = robot.touchPointOf(*wheel);
    if (!from)
        throw Error("No touch can reach '{}'", name);
    // The stroke is measured on the stage, while the robot drags in window pixels: at a vertical
    // scale of 2 the 75 become 150.
    const double pixels = stroke * wheel->stage()->stageToWindow().d;
    // Each step is a drag of its own from the same starting point. Positive steps drag towards
    // smaller y, negative ones the other way, and zero does nothing.
    for (int step = 0; step < std::abs(steps); ++step)
        robot.drag(*from, *from + Point{0, steps > 0 ? -pixels : pixels});
}

void Locksmith::solveGears(int turns) {
    constexpr int gearCount = 6;
    const auto gearAt = [](int place) { return formatText("gear_{}", place); };

    for (int place = 0; place < gearCount; ++place) {
        // The frame of the gear that belongs here. Turned by one, place 0 needs frame 5, from (0 +
        // 6 - 1) % 6; unturned, each place needs its own number. Adding the count keeps the result
        // from going negative for up to six turns.
        const int kind = (place + gearCount - turns) % gearCount;
        // The search starts at this place, because the earlier ones already hold their gears and
        // must not be disturbed.
        int holder = place;
        while (reel(gearAt(holder))->frame() != kind)
            ++holder;
        // Tapping the holder and then this place exchanges the two gears.
        if (holder != place) {
            tap(gearAt(holder));
            tap(gearAt(place));
        }
        // Looked up only after the exchange, so that it is the gear that now sits here. It has to
        // stand at 60 degrees for each turn, 120 for two, and the angle is normalized so that full
        // rounds make no difference.
        const auto gear = layer(gearAt(place));
        tapUntil(formatText("rotate_btn_{}", place), gearCount,
                 [&] { return std::abs(normalizeAngle(gear->rotation() - toRadians(60 * turns))) < 0.01; });
    }
}

/// The first resistor takes the thousands of the target, and two equal ones in parallel the rest.
void Locksmith::solveResistors() {
    const auto texts = robot.visibleTexts();
    const auto label = ranges::find_if(texts, [](const std::string& text) { return text.starts_with("U="); });
    if (label == texts.end())
        throw Error("No voltage is shown");
    // For "U=900" the target is 2250. That leaves 2 thousands and a rest of 250, which two
    // resistors of 500 give in parallel, so hundreds is 5.
    const int target = leadingInt(label->substr(2)) * 5 / 2;
    const int thousands = target / 1000;
    const int hundreds = target % 1000 * 2 / 100;
    // With no rest, as for "U=400" and a target of 1000, the second resistor is zero and already
    // makes the pair zero, so the third only needs some value above zero.
    const int third = std::max(hundreds, 1);
    // Three strips for each resistor, two digits and a power of ten: 2250 gives 0 2 3, 0 5 2 and 0
    // 5 2, which is 2000 and twice 500.
    const std::array colours{thousands / 10, thousands % 10, 3, hundreds / 10, hundreds % 10, 2,
                             third / 10,     third % 10,     2};
    for (int strip = 0; const int colour : colours) {
        const std::string name = formatText("strip_{}", strip++);
        const auto shown = reel(name);
        // The lock can open before the last strip is set and then takes no more touches. Without
        // the second test the next tap would throw.
        tapUntil(name, shown->numFrames(), [&] { return shown->frame() == colour || isBlocked(name); });
    }
}

void Locksmith::solveSafe() {
    // Tries the numbers upwards from 1 and stops as soon as the left button takes no more touches.
    for (int number = 1; number < reel("circle_lock")->numFrames() && !isBlocked("turn_left_btn"); ++number)
        tryNumberOfSafe(number);
}

void Locksmith::tryNumberOfSafe(int number) {
    enum Wave { Reset = 1, Knock, Hit };
    const auto dial = reel("circle_lock");
    const auto waves = reel("waves");
    const int round = dial->numFrames();
    // The order counts: right until the waves show Reset, right again until the dial shows the
    // number, then left until the waves answer. Each stage may take at most one round of taps.
    tapUntil("turn_right_btn", round, [&] { return waves->frame() == Reset; });
    tapUntil("turn_right_btn", round, [&] { return dial->frame() == number; });
    // Either answer ends the try, since solveSafe judges success by the button alone.
    tapUntil("turn_left_btn", round, [&] { return waves->frame() == Knock || waves->frame() == Hit; });
}

int wholeNumber(const Arguments& arguments, size_t index) {
    // A fraction is cut off towards zero, so 2.9 becomes 2.
    return static_cast<int>(arguments.number(index));
}

/// Sets a row of reels, which the arguments name by their prefix and first number.
void setRow(Robot& robot, const Arguments& arguments, const std::vector<int>& frames) {
    // The number in the name goes up by one for each frame: prefix "reel_", first number 3 and
    // frames 5 and 0 set reel_3 to 5 and reel_4 to 0.
    for (int number = wholeNumber(arguments, 1); const int frame : frames)
        Locksmith(robot).setFrame(arguments.word(0) + std::to_string(number++), frame);
}

void setLayers(Robot& robot, const Arguments& arguments) {
    std::vector<int> frames;
    // The words at 0 and 1 are the prefix and the first number, so the frames start at 2.
    for (size_t index = 2; index < arguments.count(); ++index)
        frames.push_back(wholeNumber(arguments, index));
    setRow(robot, arguments, frames);
}

/// The digits of a random answer, as an item of the scene shows them.
std::vector<int> readAnswer(Robot& robot) {
    std::vector<int> digits;
    // The count of digits read so far is also the number of the next layer. result_0 must be
    // visible, or this throws; after that the first number without a visible layer ends the
    // answer.
    do
        digits.push_back(Locksmith(robot).reel(formatText("result_{}", digits.size()))->frame());
    while (!robot.layersNamed(formatText("result_{}", digits.size())).empty());
    return digits;
}

void tapLayers(Robot& robot, const Arguments& arguments) {
    // The first word is the prefix of the others: "key_ 1 4 1" taps key_1, key_4 and key_1 again.
    for (size_t index = 1; index < arguments.count(); ++index)
        Locksmith(robot).tap(arguments.word(0) + arguments.word(index));
}

void tapWithin(Robot& robot, const Arguments& arguments) {
    const Locksmith locksmith(robot);
    // The third word is the number of taps, one if it is left out. Both layers are looked up again
    // for each tap, as the one before may have changed the screen.
    for (int taps = arguments.count() > 2 ? wholeNumber(arguments, 2) : 1; taps > 0; --taps)
        robot.tap(*locksmith.layer(arguments.word(1), locksmith.reel(arguments.word(0))));
}

void turnDial(Robot& robot, const Arguments& arguments) {
    Locksmith(robot).turnDial(arguments.word(0), arguments.number(1));
}

void rollWheel(Robot& robot, const Arguments& arguments) {
    Locksmith(robot).rollWheel(arguments.word(0), wholeNumber(arguments, 1));
}

void solveTurnedGears(Robot& robot, const Arguments& arguments) {
    Locksmith(robot).solveGears(wholeNumber(arguments, 0));
}

void expectFrame(Robot& robot, const Arguments& arguments) {
    if (const int frame = Locksmith(robot).reel(arguments.word(0))->frame(); frame != arguments.number(1))
        throw Error("It shows frame {}", frame);
}

} // namespace

void addLockLines(Driver& driver) {
    // Both handlers own the vector together, so it lasts as long as the lines do. A new note
    // replaces the old one, and before the first there are no digits to enter.
    const auto noted = std::make_shared<std::vector<int>>();
    driver.addLines({
        {"note answer", "", [noted](Robot& robot, const Arguments&) { *noted = readAnswer(robot); }},
        {"enter answer", "PREFIX FIRST", [noted](Robot& robot, const Arguments& row) { setRow(robot, row, *noted); }},
        {"set layers", "PREFIX FIRST FRAME...", setLayers},
        {"tap layers", "PREFIX SUFFIX...", tapLayers},
        {"tap within", "PARENT NAME...", tapWithin},
        {"turn dial", "NAME DEGREES", turnDial},
        {"roll wheel", "NAME STEPS", rollWheel},
        {"solve gears", "", [](Robot& robot, const Arguments&) { Locksmith(robot).solveGears(0); }},
        {"solve gears turned", "SIXTHS", solveTurnedGears},
        {"solve resistors", "", [](Robot& robot, const Arguments&) { Locksmith(robot).solveResistors(); }},
        {"solve safe", "", [](Robot& robot, const Arguments&) { Locksmith(robot).solveSafe(); }},
        {"expect frame", "NAME FRAME", expectFrame},
    });
}

} // namespace drive
