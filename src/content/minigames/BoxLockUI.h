/// A ring of six gears, to be swapped and turned until the picture across them is whole.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class BoxLockUI final : public AbstractMiniGameUI {
public:
    void init() override;

private:
    struct Gear {
        int kind;
        /// Clockwise, in sixths of a turn.
        int turns;

        bool operator==(const Gear&) const = default;
    };

    static constexpr int gearCount = 6;

    void bindPlace(int place);
    void shuffleGears();
    void pick(int place);
    void turn(int place);
    void draw();
    void checkForComplete();
    bool showsPictureTurnedBy(int turns) const;

    std::array<Gear, gearCount> gears{};
    std::optional<int> selected;
    Reels reels;
    std::vector<Ref<DisplayObject>> highlights;
};

} // namespace content
