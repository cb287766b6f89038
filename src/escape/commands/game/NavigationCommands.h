/// Moving between views and locations, and the history that the back button follows.
#pragma once

#include "escape/commands/game/ObjectCommand.h"
#include "escape/models/history/MovementHistoryModel.h"

namespace escape {

/// A move that the controls offer, and so one that a guided walkthrough can wait for.
class MoveCommand : public LevelCommand {
public:
    void execute() final;

private:
    /// False when the move is refused.
    virtual bool move() = 0;
};

class GotoNextViewCommand final : public MoveCommand {
    bool move() override;
};

class GotoPrevViewCommand final : public MoveCommand {
    bool move() override;
};

/// Returns to the view at which the player left the previous location.
class GotoPrevLocationCommand final : public MoveCommand {
    bool move() override;

    Autowired<IMovementHistoryModel> history{this};
};

/// Enters a location at its default view.
class GotoSpecificLocationCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<IMovementHistoryModel> history{this};
    Autowired<std::string> locationId{this, "locationId"};
};

/// Goes through an item, such as a door, which must be open and in sight.
class GotoSpecificLocationByItemCommand final : public Strict<> {
public:
    GotoSpecificLocationByItemCommand() : Strict("itemId") {}

private:
    void actOn(IItemModel& item) override;

    Autowired<std::string> locationId{this, "locationId"};
};

class AddLocationToHistoryCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IMovementHistoryModel> history{this};
    Autowired<std::string> locationId{this, "locationId"};
};

class ClearMovementHistoryCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IMovementHistoryModel> history{this};
};

class ChangeViewBGCommand final : public LevelCommand {
public:
    void execute() override;

private:
    Autowired<ChangeBgVo> changeBg{this, "changeBg"};
};

/// Closes the drawers of the view just left, once the fade hides them.
class ResetPrevViewItemsCommand final : public LevelCommand {
public:
    void execute() override;
};

} // namespace escape
