/*
 * Plays the game through its interface: the loops read the models held by the console, choose a
 * touch or a key, and wait 0.7 seconds before they look again. clearTheWay is the shared step that
 * deals with popups and guided actions before anything else is tried. Named layers are tapped
 * through the robot, while items are tapped by performing script lines through the driver, so
 * attempt depends on those lines being registered. addPlayerLines offers this play to scripts.
 */
#include "drive/game/Player.h"

#include "escape/commands/common/ExitCommands.h"
#include "escape/models/alert/AlertModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/levelProxy/LevelProxyDataModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/state/StateModel.h"
#include "escape/models/textHint/TextHintModel.h"
#include "platform/window/Screen.h"

namespace drive {
namespace {

/// Far more rounds than any honest level needs.
constexpr int patienceRounds = 600;
constexpr double roundSeconds = 0.7;

} // namespace

bool Player::tapLayer(std::string_view name) {
    const auto point = robot.touchPointOfLayer(name);
    if (point)
        robot.tap(*point);
    return point.has_value();
}

// Turns a refusal, such as an item out of reach, into a false, so that callers can chain attempts
// with ||.
bool Player::attempt(const std::string& line) {
    try {
        driver.perform(line);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// clearTheWay and makeGuidedStep use models of "game" without a null check, so their callers ask
// this first.
bool Player::isInLevel() const {
    return console->find<IScenarioPlayerModel>("game") && console->find<IAppModel>("main")->currentLevelId();
}

// The alert is known by the command behind its OK, not by its wording.
bool Player::isOfferedToQuit() const {
    const auto alert = console->find<IAlertModel>("lobby")->alertVo();
    return alert && alert->okCommand() == classOf<ExitGameCommand>;
}

void Player::followHints(const std::string& exitItem) {
    console->execute("coins_set_amount amount:1000000");
    Ref<IHintModelImmutable> hint;
    // The wait stands in the loop's step, so a round cut short by continue is also followed by a
    // wait and counted.
    for (int round = 0; isInLevel(); ++round, robot.wait(roundSeconds)) {
        // The level may have ended while clearTheWay was trying, so this is asked again before the
        // hint model is looked up in "game".
        if (clearTheWay() || !isInLevel())
            continue;
        hint = console->find<IHintListModel>("game")->suitableHintImmutable();
        if (round > patienceRounds)
            throw Error("The hints lead nowhere; the last was {}", hint ? hint->description() : "none");
        // Only a text hint that is already bought leads to the exit. With no hint, another kind or
        // an unbought one, the hint button is tapped.
        if (hint && hint->isText() && hint->purchased())
            lookForExit(exitItem);
        else
            tapLayer("hintBtn");
    }
    // A level that failed to load, or failed on the way, also ends in the lobby.
    if (!console->find<ILevelProxyDataModel>("main")->complete())
        throw Error("The level was left without being completed");
}

// One call makes at most one successful tap, since || stops there. Popup buttons come before the
// guided step, which they may stand in front of.
bool Player::clearTheWay() {
    if (console->find<ITextHintModel>("game")->text()) {
        robot.tap(runtime().screen().size().area().center());
        return true;
    }
    return tapLayer("okBtn") || tapLayer("continue_btn") || tapLayer("actionBtn") || makeGuidedStep();
}

bool Player::makeGuidedStep() {
    const auto walkthrough = console->find<IScenarioPlayerModel>("game");
    if (!walkthrough->waitsForPlayer())
        return false;
    const std::string alias = walkthrough->currentActionCommandAlias();
    const std::string id = walkthrough->currentActionCommandData()["id"].textOr("");
    // These actions name a direction, not a thing. For "location_goto_prev" the result is that of
    // tapping backBtn, and the id is not tried.
    for (const auto& [step, button] : {std::pair{"view_goto_next", "rightBtn"},
                                       {"view_goto_prev", "leftBtn"},
                                       {"location_goto_prev", "backBtn"},
                                       {"item_info_change", "zoomBtn"}})
        if (alias == step)
            return tapLayer(button);
    // Any other action is taken to concern an item, looked for in the scene first and then in the
    // inventory.
    return attempt("tap item " + id) || attempt("tap inventory " + id);
}

/// A text that stays on offer says to wait, or that the way out is open.
void Player::lookForExit(const std::string& exitItem) {
    // The exit item comes first. The moves to the right or back bring up another view, where a
    // later round may reach it.
    if (!attempt("tap item " + exitItem) && !tapLayer("miniGameExitButton") && !tapLayer("rightBtn"))
        tapLayer("backBtn");
    robot.wait(roundSeconds);
}

void Player::goToMainMenu() {
    // A wander may have left the game in the background.
    robot.send(Activation{true});
    // The lobby's state is not enough: the game context must be gone too, and a touch must get
    // through to a button of the menu.
    const auto isThere = [&] {
        return console->mainState() == MainState::LOBBY && !console->context("game") &&
               console->find<IStateModel>("lobby")->currentState() == LobbyState::MAIN_MENU &&
               robot.touchPointOfLayer("musicBtn");
    };
    // Round 601 is the first to throw, after 601 waits of 0.7 seconds, about seven minutes of the
    // robot's time.
    for (int round = 0; !isThere(); ++round, robot.wait(roundSeconds)) {
        if (round > patienceRounds)
            throw Error("There is no way to the main menu");
        stepTowardsMainMenu();
    }
}

void Player::stepTowardsMainMenu() {
    // This must come before the tap on okBtn below, which would accept the offer and quit the
    // game.
    if (isOfferedToQuit())
        return robot.pressKey(keys::ESCAPE);
    if (tapLayer("okBtn") || tapLayer("closeBtn"))
        return;
    if (!isInLevel()) {
        if (!tapLayer("continueBtn"))
            tapLayer("backBtn");
    } else if (!tapLayer("exitBtn") && !tapLayer("pauseBtn") && !clearTheWay()) {
        robot.tap(runtime().screen().size().area().center());
    }
}

void addPlayerLines(Driver& driver, const Ref<GameConsole>& console) {
    using With = const Arguments&;
    // Each line makes a fresh Player. It refers to the driver, which must outlive the lines, while
    // the copied Ref keeps the console alive.
    const auto player = [&driver, console] { return Player(driver, console); };
    // Clamped before the cast, so that the number fits an int: -5 gives 0, and 5e12 gives
    // 1000000000.
    const auto count = [](With with) { return static_cast<int>(std::clamp(with.number(0), 0.0, 1e9)); };
    driver.addLines({
        {"follow hints", "EXIT", [=](Robot&, With with) { player().followHints(with.text()); }},
        {"wander", "EVENTS", [=](Robot&, With with) { player().wander(count(with)); }},
        {"wander in level", "EVENTS", [=](Robot&, With with) { player().wanderInLevel(count(with)); }},
        {"go to menu", "", [=](Robot&, With) { player().goToMainMenu(); }},
    });
}

} // namespace drive
