/// Plays two small levels through the real game context and store. The test stands in for the level's screens.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/mediators/MainViewMessages.h"
#include "game/GameTest.h"

namespace escape {

using namespace support;

class RulesTest : public GameTest {
protected:
    static constexpr auto cellar = "level_0"; ///< of version "1.0"
    static constexpr auto attic = "level_1";  ///< of version "2.0"

    RulesTest();

    void enter(const std::string& levelId);
    /// Kills the game, starts it again on the same saves, and enters the same level.
    void relaunch();
    void leave();

    void send(Enum message, const Value& data = {});
    void touch(const std::string& id);
    void touchInInventory(const std::string& id);
    void use(const std::string& carried, const std::string& target);
    void nextView() { send(ControlsViewMessage::GOTO_NEXT_VIEW); }
    /// Covers the scene with the fade that the game's state asks for, and lets what that loads arrive.
    void fade();
    /// What a mini-game's screen does under the fade that follows its end.
    void closeMiniGame(const Record& progress = {});
    void solveMiniGame();
    /// One alias line, without a frame after it.
    void order(const std::string& line) { console->execute(line); }

    Ref<ILevelModel> level() const { return find<ILevelModel>(); }
    Ref<IItemModel> item(const std::string& id) const { return level()->getItemById(id); }
    bool showsLabel(const std::string& id) const { return level()->getLabelItemById(id)->enabled(); }
    std::string view() const { return level()->currentLocation()->currentView()->id(); }
    std::string selection() const { return level()->selectedItem() ? level()->selectedItem()->id() : ""; }
    AbstractState gameState() const { return find<IStateModel>("game")->currentState(); }
    Texts inventory() const;
    /// The level's snapshot as text, without the play time.
    std::string state() const;

    std::string levelKey() const;
    Value stored(const std::string& key) const;
    void store(const std::string& key, const Value& record);

    /// The lines logged while the action runs.
    Texts linesOf(const std::function<void()>& action) const;

private:
    std::string playedLevel;
    Ref<IView> screen;
};

} // namespace escape
