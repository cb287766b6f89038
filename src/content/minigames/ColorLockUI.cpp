/*
 * Moves five sliders along tracks of four squares, where the stop of each slider decides which
 * squares of the other tracks are barred. The reels' frames are the state: a slider's current
 * frame is its stop, and a square's frame tells whether it is free. A tap on a square goes to
 * cross(), which either explains that it is barred or moves the slider one stop and has
 * drawBoard() work out all the squares again. The lock completes when the last slider shows its
 * last frame.
 */
#include "content/minigames/ColorLockUI.h"

namespace content {
namespace {

/// The frame of a square that nothing bars, its arrow pointing ahead; slider n colours it with frame n + 1.
constexpr int freeFrame = 0;
/// The frame of a free square behind its slider, its arrow pointing back, where the art has one.
constexpr int freeBehindFrame = ColorLockUI::sliderCount + 1;
constexpr double tieWidth = 10;
constexpr double tieAlpha = 0.75;

Point centreOf(const ILumoReel& reel, const DisplayObject& space) {
    return reel.canvas()->getBounds(space).center();
}

/// A band of the tie's width from one point to the other.
std::vector<Point> band(Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Points that coincide have no direction and would divide by zero; drawTies() skips the empty
    // outline.
    if (length == 0)
        return {};
    // Half the tie's width, at right angles to the line. From (0, 0) to (20, 0) it is (0, 5), so
    // the corners are (0, 5), (20, 5), (20, -5) and (0, -5).
    const Point across{-(to.y - from.y) / length * tieWidth / 2, (to.x - from.x) / length * tieWidth / 2};
    return {{from.x + across.x, from.y + across.y},
            {to.x + across.x, to.y + across.y},
            {to.x - across.x, to.y - across.y},
            {from.x - across.x, from.y - across.y}};
}

} // namespace

// A square's index is slider * 4 + number, so 13 is square 1 on the track of slider 3. No slider
// bars its own track. A slider or stop outside the table makes at() throw.
const std::vector<int>& ColorLockUI::squaresBarredBy(int slider, int stop) {
    using Stops = std::array<std::vector<int>, squaresPerTrack + 1>;
    static const std::array<Stops, sliderCount> BLOCKS_STATUS{
        Stops{{{4, 8}, {10, 12, 16}, {8, 11, 13}, {6, 18}, {6, 11, 14}}},
        Stops{{{9, 13}, {13, 17}, {8, 17}, {11, 19}, {11, 18}}},
        Stops{{{12, 16, 17}, {14, 17}, {0, 3}, {7, 17}, {3, 14}}},
        Stops{{{1, 4, 5}, {5, 10, 18}, {0, 19}, {1, 7, 19}, {10, 11}}},
        Stops{{{1, 5}, {0, 14}, {8, 11, 14}, {2, 14}, {2, 3}}},
    };
    return BLOCKS_STATUS.at(slider).at(stop);
}

void ColorLockUI::init() {
    AbstractMiniGameUI::init();
    sliders = numberedReels(*container, "slider_", 0, sliderCount);
    // A disc itself only moves by its arrows, and says so.
    const auto explain = [this] { dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, "color_lock_disc_message"); };
    for (const auto& slider : sliders)
        bindButton(slider->canvas(), Press::Still, {this, explain});
    for (int slider = 0; slider < sliderCount; ++slider)
        bindTrack(slider);
    openLock = hiddenLayer("open_lock");
    layTies();
    drawBoard();
}

void ColorLockUI::layTies() {
    // The first character is skipped and the rest read as hexadecimal: "#ff8000" gives 0xff8000.
    for (const Value& colour : (*customData)["tieColours"].list())
        tieColours.push_back(static_cast<Color>(std::stoul(colour.toText().substr(1), nullptr, 16)));
    // drawTies() takes a colour for each slider by index, so a list that is too short turns the
    // ties off.
    if (tieColours.size() < sliders.size())
        return tieColours.clear();
    auto& board = *container->displayObjectContainer();
    ties->setTouchable(false);
    ties->setAlpha(tieAlpha);
    board.addChildAt(ties, board.getChildIndex(sliders.front()->canvas()));
}

void ColorLockUI::bindTrack(int slider) {
    const std::string prefix = formatText("block_square_{}", slider);
    for (int number = 0; const auto& reel : numberedReels(*container, prefix, 0, squaresPerTrack)) {
        // Keeps the index, not a reference, since squares may move its elements as it grows.
        const auto tapped = [this, index = squares.size()] { cross(squares[index]); };
        squares.push_back({slider, number++, reel, bindButton(reel->canvas(), Press::Shrinks, {this, tapped})});
    }
}

void ColorLockUI::drawBoard() {
    std::vector<int> frames(squares.size(), freeFrame);
    for (int slider = 0; slider < sliderCount; ++slider) {
        // A later slider overwrites an earlier one: with all at stop 0, sliders 0 and 3 both bar
        // square 4, which takes frame 4.
        for (const int barred : squaresBarredBy(slider, sliders[slider]->currentFrame()))
            frames[barred] = slider + 1;
    }
    // A barred square still takes a tap, which says what holds it; a free one points the way its slider would step.
    for (size_t index = 0; const Square& square : squares) {
        const int frame = frames[index++];
        const bool behind = frame == freeFrame && stepAcross(square) < 0 && square.reel->numFrames() > freeBehindFrame;
        showFrame(*square.reel, behind ? freeBehindFrame : frame);
        // isFree() reads the frame just shown, so this must follow showFrame().
        square.button->setVisible(!isFree(square) || stepAcross(square) != 0);
    }
    drawTies();
}

void ColorLockUI::drawTies() {
    if (tieColours.empty())
        return;
    ties->clear();
    const DisplayObject& board = *container->displayObjectContainer();
    for (int slider = 0; slider < sliderCount; ++slider) {
        const Point from = centreOf(*sliders[slider], board);
        for (const int barred : squaresBarredBy(slider, sliders[slider]->currentFrame())) {
            if (auto outline = band(from, centreOf(*squares[barred].reel, board)); !outline.empty())
                ties->drawPolygon(std::move(outline), tieColours[slider]);
        }
    }
}

bool ColorLockUI::isFree(const Square& square) const {
    const int frame = square.reel->currentFrame();
    return frame == freeFrame || frame == freeBehindFrame;
}

int ColorLockUI::stepAcross(const Square& square) const {
    const int stop = sliders[square.slider]->currentFrame();
    // At stop 2, square 2 gives 1 and square 1 gives -1. Stop 0 has no square behind and stop 4
    // none ahead, so a slider stays within its track.
    return square.number == stop ? 1 : square.number == stop - 1 ? -1 : 0;
}

void ColorLockUI::cross(const Square& square) {
    if (!isFree(square))
        return dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, "color_lock_barred_message");
    playSound("open_toilet_tank");
    ILumoReel& slider = *sliders[square.slider];
    // The step is 1 or -1 here, as drawBoard() hides the button of a free square that is not
    // beside its slider.
    showFrame(slider, slider.currentFrame() + stepAcross(square));
    drawBoard();

    if (sliders.back()->currentFrame() < sliders.back()->numFrames() - 1)
        return;
    playSound("jewelry_box_lock_open");
    openLock->setVisible(true);
    complete();
}

} // namespace content
