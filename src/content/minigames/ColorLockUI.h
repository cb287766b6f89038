/// Coloured sliders that bar each other's tracks. The lock opens when the last of them reaches its end.
#pragma once

#include "content/minigames/Frames.h"
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

namespace content {

class ColorLockUI final : public AbstractMiniGameUI {
public:
    static constexpr int sliderCount = 5;
    /// A track has one stop more than it has squares: square n lies between stops n and n + 1.
    static constexpr int squaresPerTrack = 4;

    /// The squares that a slider bars from a stop, counted through all the tracks.
    static const std::vector<int>& squaresBarredBy(int slider, int stop);

    void init() override;

private:
    struct Square {
        int slider;
        int number;
        Ref<ILumoReel> reel;
        Ref<ButtonUI> button;
    };

    void bindTrack(int slider);
    void layTies();
    void drawBoard();
    /// A band in the slider's colour from it to each square that it bars, so that a move shows what it frees.
    void drawTies();
    bool isFree(const Square& square) const;
    /// 1 for the square just ahead of its slider, -1 for the one just behind it, otherwise 0.
    int stepAcross(const Square& square) const;
    void cross(const Square& square);

    Autowired<Record> customData{this, "customData", Optional};

    Reels sliders;
    std::vector<Square> squares;
    /// Under the sliders; empty unless the level names the sliders' colours.
    const Ref<Shape> ties = make<Shape>();
    std::vector<Color> tieColours;
    Ref<DisplayObject> openLock;
};

} // namespace content
