/// The picture of the scene as the player left it when a level was won: the scene takes it at that moment, and the
/// level-complete screen shows it once the level and its art have gone.
#pragma once

#include "platform/display/Texture.h"
#include "platform/input/WindowEvent.h"

namespace escape {

class LevelPicture final : public virtual Object {
public:
    /// In pixels; the level-complete screen frames it at one to a unit, half the size of the scene.
    static constexpr WindowSize size{960, 540};

    void keep(std::string levelId, Ref<Texture> picture) {
        levelId_ = std::move(levelId);
        picture_ = std::move(picture);
    }
    void forget() { picture_ = nullptr; }
    /// None unless that level was the last one won, and its picture could be taken.
    Ref<Texture> pictureOf(std::string_view levelId) const { return levelId == levelId_ ? picture_ : nullptr; }

private:
    std::string levelId_;
    Ref<Texture> picture_;
};

} // namespace escape
