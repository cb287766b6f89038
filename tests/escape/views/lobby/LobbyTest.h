/// The fixture of the tests of the lobby's screens.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "game/GameTest.h"

namespace support {

class LobbyTest : public GameTest {
protected:
    using Layer = base::Ref<platform::DisplayObject>;

    /// The visible layers of that name, topmost first.
    std::vector<Layer> layers(std::string_view name) const {
        auto objects = visibleObjects();
        std::erase_if(objects, [&](const Layer& object) { return object->name() != name; });
        return objects;
    }

    bool shows(std::string_view layer) const { return !layers(layer).empty(); }

    /// The name plaque of a row of the level list, counted from the top.
    Layer plaque(size_t row) const {
        const auto plaques = layers("levelNameBtn");
        return plaques.at(plaques.size() - 1 - row);
    }

    void openSelector() { run("tap layer startBtn \n wait 1"); }
    void scrollToEnd() { run("drag 480 1000 480 200 \n wait 1"); }

    std::optional<std::string> selectedLevel() const { return app()->preSelectedLevelId(); }
    std::optional<std::string> playedLevel() const { return app()->currentLevelId(); }

private:
    base::Ref<escape::IAppModel> app() const { return find<escape::IAppModel>("main"); }
};

} // namespace support
