/*
 * Launches the game under the driver and adds the script lines that steer it. One GameConsole is
 * made for the launch: the start-up object gets it, and the flow lines hold on to it to execute
 * commands and to ask for the main state. Lines that change the state wait for it by running
 * frames, so the next line finds the screen ready.
 */
#include "drive/game/GameLines.h"

#include "app/StartUp.h"
#include "drive/game/Player.h"

namespace drive {
namespace {

/// Waits until the main fade has covered and uncovered the screen for the state.
void awaitState(Robot& robot, const GameConsole& console, AbstractState state) {
    // Uses waitUntil's default limit of ten seconds.
    if (!robot.waitUntil([&] { return console.mainState() == state; }))
        throw Error("The game did not reach the state {}", state.name());
    // Once for covering and once for uncovering: a transition time of 0.5 makes this one second.
    robot.wait(2 * state.transitionTime());
    robot.runFrames(4);
}

void listAliases(Robot&, const Arguments&) {
    for (const ClassRecord* record : ClassRegistry::instance().records())
        if (!record->alias.empty())
            log(formatText("{:36}{}", record->alias, record->description));
}

void addFlowLines(Driver& driver, const Ref<GameConsole>& console) {
    driver.addLines({
        {"do", "LINE...",
         [=](Robot& robot, const Arguments& arguments) {
             console->execute(arguments.text());
             robot.runFrames();
         }},
        {"do in", "CONTEXT LINE...",
         [=](Robot& robot, const Arguments& arguments) {
             // The first word is the context and the rest the command, so "A b c" executes "b c"
             // in the context "A".
             console->execute(trim(std::string_view(arguments.text()).substr(arguments.word(0).size())),
                              arguments.word(0));
             robot.runFrames();
         }},
        {"list aliases", "", listAliases},
        {"wait lobby", "", [=](Robot& robot, const Arguments&) { awaitState(robot, *console, MainState::LOBBY); }},
        {"wait level", "", [=](Robot& robot, const Arguments&) { awaitState(robot, *console, MainState::GAME); }},
        {"start", "LEVEL",
         [=](Robot& robot, const Arguments& arguments) {
             // The level is chosen from the lobby, so the line waits for that first. The choice
             // must come before level_start, which carries no id: "start 7" sends
             // "level_selected_change id:7".
             awaitState(robot, *console, MainState::LOBBY);
             console->execute("level_selected_change id:" + arguments.word(0));
             console->execute("level_start");
             awaitState(robot, *console, MainState::GAME);
         }},
    });
}

} // namespace

Ref<GameConsole> launchGame(Driver& driver) {
    const auto console = make<GameConsole>();
    addFlowLines(driver, console);
    addSceneLines(driver);
    addLockLines(driver);
    addPlayerLines(driver, console);
    runtime().launch(make<app::StartUp>(console));
    return console;
}

} // namespace drive
