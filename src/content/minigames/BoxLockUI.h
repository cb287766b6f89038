/// A ring of six gears, to be swapped and turned until the picture across them is whole. They are dealt at the first
/// opening, and each later one shows them as the player left them.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class BoxLockUI final : public AbstractMiniGameUI {
public:
    void init() override;
    Record progressSnapshot() const override;

private:
    struct Gear {
        int kind;
        /// Clockwise, in sixths of a turn.
        int turns;
    };

    static constexpr int gearCount = 6;

    void bindPlace(int place);
    void shuffleGears();
    /// False for a record that is not an arrangement of the six gears.
    bool restoreGears();
    void pick(int place);
    void switchGears(int place, int other);
    void turn(int place);
    void draw();
    void checkForComplete();
    bool showsLayout(size_t layout) const;

    std::array<Gear, gearCount> gears{};
    std::optional<int> selected;
    Reels reels;
    std::vector<Ref<DisplayObject>> highlights;
};

} // namespace content
