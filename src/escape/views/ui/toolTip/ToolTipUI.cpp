#include "escape/views/ui/toolTip/ToolTipUI.h"

#include "devkit/ui/StageUtils.h"

#include <limits>

namespace escape {
namespace {

constexpr double fadeTime = 0.5;
constexpr double linesAcrossStage = 2.8;
/// Beside a lock's exit button there is room for a longer line.
constexpr double linesBesideButton = 1.6;
/// A short line fits a corner that the lock's pieces leave free.
constexpr double linesInCorner = 4;
constexpr double gapBesideButton = 16;
/// How far up from the foot of a lock a level's frame draws its border and the border's shadow.
constexpr double frameBand = 20;
/// How far in from its sides a level's frame draws its border.
constexpr double frameSide = 44;
/// How far from its left the pause and hint buttons reach over a lock.
constexpr double besideButtons = 400;
/// Between the text and the inventory column, as between the text and the left edge of the screen.
constexpr double besideColumn = 20;

} // namespace

void ToolTipUI::init() {
    UIClip::init();
    movie = bundle->getNewReel("tooltip");
    field = movie->textField("tf");
    field->textField()->setAutoSize(TextAutoSize::Vertical);
    setAssets(movie->canvas()).setTouchable(false).setVisible(false);
    setHAlign(HAlign::LEFT).setPaddingLeft(20).setVAlign(VAlign::BOTTOM).setPaddingBottom(15);
}

void ToolTipUI::dispose() {
    const auto keepAlive = refTo(this);
    holding->leaveClock();
    fade->leaveClock();
    UIClip::dispose();
    movie->dispose();
}

void ToolTipUI::show(const std::string& text, double seconds) {
    holding->leaveClock();
    field->setText(text);
    fitToText();
    setVisible(true);
    assets()->setAlpha(0);
    fade->reset(assets(), fadeTime, Easing::EaseOut).fadeTo(1);
    fade->onComplete({this, [this, seconds] { hold(seconds); }}).start();
}

void ToolTipUI::hideNow() {
    holding->leaveClock();
    setVisible(false);
}

void ToolTipUI::standBeside(Ref<IUIClip> button) {
    neighbour = std::move(button);
    updateHAlign();
    fitToText();
}

void ToolTipUI::keepClearOf(std::vector<Rectangle> areas) {
    keptClear = std::move(areas);
    fitToText();
}

void ToolTipUI::onStageResize() {
    UIClip::onStageResize();
    fitToText();
}

/// The text grows upwards. The backing keeps, on all four sides, the margins that it is drawn with at its top left.
void ToolTipUI::fitToText() {
    if (const auto space = assets()->parent(); neighbour && space)
        return placeInLock(*space);
    setLineWidth(ScenixStageUtils::stageWidth() / linesAcrossStage);
    updateHAlign();
    updateVAlign();
    setY(y() - (field->textField()->textBounds().height - height()));
    const Point corner{x(), y()};
    const double right = ScenixStageUtils::stageWidth() - *paddingRight - besideColumn;
    settleWhereItCoversLeast({{0, [corner] { return corner; }}, {0, [this, right] {
                                                                     return Point{xEndingAt(right), y()};
                                                                 }}});
}

/// Along the exit button's row, and along the lock's top right of the pause and hint buttons, each as a line of the
/// usual length, as one across all the room there, or as a short one in a corner, so that whatever the lock leaves
/// free takes the text.
void ToolTipUI::placeInLock(const DisplayObject& space) {
    const Rectangle button = neighbour->assets()->getBounds(space);
    const Rectangle lock = lockFrame();
    const double unit = lock.width / lockArea->value.width;
    const double foot = std::min(button.bottom(), lock.y + lock.height - frameBand * unit);
    const double right = lock.right() - frameSide * unit;
    const double margins = 2 * (field->textField()->x() - movie->layer("backing")->x());
    const double rowWidth = ScenixStageUtils::stageWidth() / linesBesideButton;
    const double cornerWidth = ScenixStageUtils::stageWidth() / linesInCorner;
    const double topWidth = (right - (lock.x + besideButtons * unit)) / assets()->scaleX() - margins;
    const double wholeRowWidth = (right - button.right() - gapBesideButton) / assets()->scaleX() - margins;

    const auto besideButton = [this, button, foot] {
        const auto backing = movie->layer("backing");
        return Point{button.right() + gapBesideButton - backing->x(), foot - backing->y() - backing->height()};
    };
    const auto rowEnd = [this, besideButton, right] { return Point{xEndingAt(right), besideButton().y}; };
    const auto topEnd = [this, lock, unit, right] {
        return Point{xEndingAt(right), lock.y + frameSide * unit - movie->layer("backing")->y() * assets()->scaleY()};
    };
    settleWhereItCoversLeast({{rowWidth, besideButton},
                              {rowWidth, rowEnd},
                              {wholeRowWidth, besideButton},
                              {rowWidth, topEnd},
                              {std::min(topWidth, ScenixStageUtils::stageWidth()), topEnd},
                              {cornerWidth, rowEnd},
                              {cornerWidth, besideButton},
                              {cornerWidth, topEnd}});
}

void ToolTipUI::setLineWidth(double width) {
    TextField& text = *field->textField();
    text.setWidth(width);
    const Rectangle lines = text.textBounds();
    const auto backing = movie->layer("backing");
    backing->setWidth(lines.width + 2 * (text.x() - backing->x()));
    backing->setHeight(lines.height + 2 * (text.y() - backing->y()));
    movie->layer("edge")->setHeight(backing->height());
}

/// A lock is fitted whole beside the inventory and centred in the height that is left, as its container fits it.
Rectangle ToolTipUI::lockFrame() const {
    const Rectangle& design = lockArea->value;
    const Rectangle beside{0, 0, ScenixStageUtils::stageWidth() - *paddingRight, ScenixStageUtils::stageHeight()};
    return design.fittedInto(beside, ScaleMode::ShowAll);
}

double ToolTipUI::xEndingAt(double right) const {
    const auto backing = movie->layer("backing");
    return right - (backing->x() + backing->width()) * assets()->scaleX();
}

void ToolTipUI::settleWhereItCoversLeast(const std::vector<Place>& places) {
    size_t best = 0;
    double leastCover = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < places.size() && (i == 0 || !keptClear.empty()); ++i) {
        take(places[i]);
        if (const double cover = coverOfKeptAreas(); cover < leastCover) {
            leastCover = cover;
            best = i;
        }
    }
    take(places[best]);
}

void ToolTipUI::take(const Place& place) {
    if (place.lineWidth > 0)
        setLineWidth(place.lineWidth);
    const Point at = place.at();
    setX(at.x);
    setY(at.y);
}

double ToolTipUI::coverOfKeptAreas() const {
    const Rectangle backing = movie->layer("backing")->getBounds(runtime().stage());
    double cover = 0;
    for (const Rectangle& area : keptClear)
        if (const Rectangle covered = backing.intersected(area); !covered.isEmpty())
            cover += covered.width * covered.height;
    return cover;
}

void ToolTipUI::hold(double seconds) {
    holding->reset({this, &ToolTipUI::fadeOut}, seconds);
    runtime().frameClock().add(holding);
}

void ToolTipUI::fadeOut() {
    fade->reset(assets(), fadeTime, Easing::EaseOut).fadeTo(0).onComplete({this, &ToolTipUI::hideNow}).start();
}

} // namespace escape
