/// The fixture of tests that play one lock, on plain art, in the real game.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "game/GameTest.h"

namespace support {

class LockTest : public GameTest {
protected:
    LockTest() {
        useAssets("content/minigames/bench");
        configure("modelFactory", "int$firstTimerHintDelay", 1000000); // its banner would cover the controls
    }

    /// Starts a level whose only lock is this one, with the further keys of its record. Solved, it unlocks "door".
    void install(const std::string& art, const std::string& type, const std::string& moreKeys = {}) {
        id = art;
        const std::string file = "levels/level_0/config.json";
        const base::Value lock = base::parseJson(
            base::formatText(R"({{"id": "{}", "type": "{}", "onComplete": [{{"unlockItems": ["door"]}}]{}}})", art,
                             type, moreKeys.empty() ? "" : ", " + moreKeys));
        base::Record config = base::parseJson(readAppFile(file)).record();
        writeAppFile(file, base::toJson(config.set("miniGameList", base::List{lock})));
        startLevel("level_0");
    }

    void open(const std::string& art, const std::string& type, const std::string& moreKeys = {}) {
        install(art, type, moreKeys);
        launch();
    }

    void launch() { run("do minigame_init miniGameId:" + id + "\nwait 0.8"); }
    void leave() { run("tap layer miniGameExitButton\nwait 0.8"); }

    /// Closes the lock, leaves the level, and opens the lock again in a new run of the game.
    void reopenAfterRestart() {
        leave();
        run("do level_exit\nwait lobby");
        startGame();
        startLevel("level_0");
        launch();
    }

    /// Ends the game as a kill would, with the lock open, and opens the lock again in a new run.
    void reopenAfterKill() {
        startGame();
        startLevel("level_0");
        launch();
    }

    base::Ref<escape::ILevelModel> level() const { return find<escape::ILevelModel>(); }
    base::Ref<escape::IMiniGameModel> lock() const { return level()->getMiniGameById(id); }
    bool isOpening() const { return lock()->completeIsPending(); }
    bool isUnlocked(const std::string& item) const { return !level()->getItemById(item)->locked(); }
    bool shows(const std::string& layer) const { return !layersNamed(layer).empty(); }
    bool canTouch(const std::string& layer) const { return touchPointOfLayer(layer).has_value(); }

private:
    std::string id;
};

} // namespace support
