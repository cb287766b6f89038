/// A player who needs no script: it reads the game's state, and acts by real touches only.
#pragma once

#include "drive/core/Driver.h"
#include "drive/game/GameLines.h"

namespace drive {

class Player {
public:
    Player(Driver& driver, Ref<GameConsole> console) : driver(driver), robot(driver.robot()), console(console) {}

    /// Buys and follows hints until the level is won. Hints stop short of the exit, so its item is named.
    void followHints(const std::string& exitItem);

    /// Random touches and waits inside the level, without pausing it or buying hints.
    void wanderInLevel(int events);
    /// Random touches, keys, resizes, backgrounding and failing services, wherever they lead, short of quitting.
    void wander(int events);

    /// From wherever the game is; throws when there is no way.
    void goToMainMenu();

private:
    /// False when no touch can reach such a layer.
    bool tapLayer(std::string_view name);
    /// False when the line fails; an uncaught error still throws.
    bool attempt(const std::string& line);
    bool isInLevel() const;
    bool isOfferedToQuit() const;

    /// Answers a popup or makes a guided step; false when neither stands in the way.
    bool clearTheWay();
    bool makeGuidedStep();
    void lookForExit(const std::string& exitItem);
    void stepTowardsMainMenu();

    void touchSomething(bool staysInLevel);
    void useSomethingCarried();
    void disturb();
    Point anyPoint() const;
    Point anyTarget() const;

    Driver& driver;
    Robot& robot;
    Ref<GameConsole> console;
};

/// "follow hints", "wander", "wander in level" and "go to menu".
void addPlayerLines(Driver& driver, const Ref<GameConsole>& console);

} // namespace drive
