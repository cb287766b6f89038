/*
 * Supplies the table of script lines that deal with touches, keys, texts, windows and pictures.
 * Each function gets the robot and the arguments that the driver has already counted, and throws
 * to fail its line. Waiting lines poll the robot up to the shared limit and then run the matching
 * check, so that a wait that ran out fails with the same message as the check. Lines about links
 * and chosen files need the virtual desktop and fail on any other.
 */
#include "drive/core/Driver.h"

#include "platform/io/Files.h"
#include "platform/text/TextField.h"
#include "platform/window/Desktop.h"

namespace drive {
namespace {

// Tells a layer that is not visible from one that is visible but has no point a touch can reach,
// as when something covers it.
Point layerPoint(const Robot& robot, const std::string& name) {
    if (const auto point = robot.touchPointOfLayer(name))
        return *point;
    throw Error(robot.layersNamed(name).empty() ? "No such layer is visible" : "No touch can reach that layer");
}

void tapText(Robot& robot, const Arguments& arguments) {
    for (const auto& object : robot.visibleObjects())
        if (const auto field = cast<TextField>(object); field && field->text() == arguments.text())
            return robot.tap(runtime().stage().stageToWindow().apply(field->globalBounds().center()));
    throw Error("No such text is visible");
}

void waitForLayer(Robot& robot, const Arguments& arguments) {
    robot.waitUntil([&] { return robot.touchPointOfLayer(arguments.text()).has_value(); }, patienceSeconds);
    // Called for the error it throws if the wait ran out; the point itself is not needed.
    layerPoint(robot, arguments.text());
}

void pressKey(Robot& robot, const Arguments& arguments) {
    static const std::map<std::string, KeyCode> codes{
        {"escape", keys::ESCAPE}, {"enter", keys::ENTER}, {"backspace", keys::BACKSPACE}, {"delete", keys::DELETE},
        {"left", keys::LEFT},     {"right", keys::RIGHT}, {"home", keys::HOME},           {"end", keys::END},
    };
    // Names are matched exactly, so "Escape" with a capital is unknown. Ordinary characters go
    // through the "type" line instead.
    const auto known = codes.find(arguments.text());
    if (known == codes.end())
        throw Error("Unknown key");
    robot.pressKey(known->second);
}

void expectText(Robot& robot, const Arguments& arguments) {
    // The failure lists what can be seen, which shows a misspelt text at once.
    if (!robot.seesText(arguments.text()))
        throw Error("The visible texts are: {}", join(robot.visibleTexts(), " | "));
}

void expectNoText(Robot& robot, const Arguments& arguments) {
    if (robot.seesText(arguments.text()))
        throw Error("The text is visible");
}

void waitForText(Robot& robot, const Arguments& arguments) {
    robot.waitUntil([&] { return robot.seesText(arguments.text()); }, patienceSeconds);
    expectText(robot, arguments);
}

// Looks only at whether there is an exit code. One other than zero already fails the line in the
// driver's `watch`.
void expectExit(Robot&, const Arguments&) {
    if (!runtime().application().exitCode())
        throw Error("The game is still running");
}

// The cast gives null for a real desktop, which becomes a failed line rather than a crash.
VirtualDesktop& virtualDesktop() {
    if (auto* desktop = dynamic_cast<VirtualDesktop*>(&runtime().desktop()))
        return *desktop;
    throw Error("This line works off screen only");
}

void expectLink(Robot&, const Arguments& arguments) {
    const auto& links = virtualDesktop().openedLinks;
    // Only the last link opened counts, and a part of it is enough; the message lists them all.
    if (links.empty() || links.back().find(arguments.text()) == std::string::npos)
        throw Error("The links opened are: {}", join(links, " | "));
}

/// Each channel may be off by a little, since pictures are scaled and blended.
void expectColour(Robot& robot, const Arguments& arguments) {
    constexpr int tolerance = 8;
    const Bitmap shot = robot.screenshot();
    // Fractions are cut off, so 10.7 reads pixel 10. The bounds are checked before the pixel is
    // fetched, since the coordinates come straight from the script.
    const int x = static_cast<int>(arguments.number(0));
    const int y = static_cast<int>(arguments.number(1));
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height)
        throw Error("The point lies outside the window");
    // Read as hexadecimal; `stoul` throws if the word does not begin with a number, which fails
    // the line.
    const auto expected = static_cast<std::uint32_t>(std::stoul(arguments.word(2), nullptr, 16));
    const std::uint8_t* pixel = shot.at(x, y);
    const bool near = ranges::all_of(std::array{0, 1, 2}, [&](int channel) {
        // The shift picks red, green and blue in turn: for FF8000 it is 16, 8 and 0, giving FF, 80
        // and 00. A red of F7 still passes for FF, being 8 away, and F6 does not.
        return std::abs(pixel[channel] - static_cast<int>(expected >> (16 - 8 * channel) & 0xFF)) <= tolerance;
    });
    if (!near)
        throw Error("The colour there is {:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
}

void resizeWindow(Robot& robot, const Arguments& arguments) {
    const WindowSize size = parseWindowSize(arguments.text());
    runtime().nativeStage().setWindowSize(size.width, size.height);
    // Runs frames before the line ends, so that the lines after it do not meet a stage that has
    // had no time to follow the new size.
    robot.runFrames();
}

void listLayers(Robot& robot, const Arguments&) {
    for (const auto& object : robot.visibleObjects()) {
        // Objects without a name, or without a point that a touch can reach, are left out, as "tap
        // layer" could not use them.
        if (const auto point = object->name().empty() ? std::nullopt : robot.touchPointOf(*object))
            log(formatText("{} at {:.0f} {:.0f}", object->name(), point->x, point->y));
    }
}

void listTexts(Robot& robot, const Arguments&) {
    for (const std::string& text : robot.visibleTexts())
        log(text);
}

} // namespace

void addPlatformLines(Driver& driver) {
    using With = const Arguments&;
    // The names may overlap, such as "tap" and "tap layer", since the driver takes the longest
    // that fits. The parameters are also the rule for counting: an empty string allows no
    // argument, and "..." lets texts, layer names and file names contain spaces. "expect link" has
    // no "...", so it takes a single word. Lines that must work after the game has exited need a
    // name that begins with "expect", as the driver goes by that.
    driver.addLines({
        {"wait", "SECONDS", [](Robot& robot, With with) { robot.wait(with.number(0)); }},
        {"wait for text", "TEXT...", waitForText},
        {"wait for layer", "NAME...", waitForLayer},
        {"skip clock", "SECONDS", [](Robot&, With with) { runtime().environment().shiftWallTime(with.number(0)); }},

        {"tap", "X Y", [](Robot& robot, With with) { robot.tap(with.point(0)); }},
        {"tap layer", "NAME...", [](Robot& robot, With with) { robot.tap(layerPoint(robot, with.text())); }},
        {"tap text", "TEXT...", tapText},
        {"drag", "X1 Y1 X2 Y2", [](Robot& robot, With with) { robot.drag(with.point(0), with.point(2)); }},
        {"press", "X Y", [](Robot& robot, With with) { robot.press(with.point(0)); }},
        {"move", "X Y", [](Robot& robot, With with) { robot.moveTo(with.point(0)); }},
        {"release", "", [](Robot& robot, With) { robot.release(); }},
        {"key", "NAME", pressKey},
        {"type", "TEXT...", [](Robot& robot, With with) { robot.type(with.text()); }},

        {"background", "", [](Robot& robot, With) { robot.send(Activation{false}); }},
        {"foreground", "", [](Robot& robot, With) { robot.send(Activation{true}); }},
        {"quit", "", [](Robot& robot, With) { robot.send(CloseRequest{}); }},
        {"resize", "WxH", resizeWindow},
        {"choose file", "FILE...", [](Robot&, With with) { virtualDesktop().chosenFile = with.text(); }},

        {"expect text", "TEXT...", expectText},
        {"expect no text", "TEXT...", expectNoText},
        {"expect link", "TEXT", expectLink},
        {"expect colour", "X Y RRGGBB", expectColour},
        {"expect exit", "", expectExit},
        {"shot", "FILE.png...", [](Robot& robot, With with) { writeFile(with.text(), encodePng(robot.screenshot())); }},
        {"list layers", "", listLayers},
        {"list texts", "", listTexts},
    });
}

} // namespace drive
