#include "escape/views/ui/toolTip/ToolTipUI.h"

#include "devkit/ui/StageUtils.h"

namespace escape {
namespace {

constexpr double fadeTime = 0.5;
constexpr double linesAcrossStage = 2.8;
/// Beside a lock's exit button there is room for a longer line.
constexpr double linesBesideButton = 1.6;
constexpr double gapBesideButton = 16;
/// How far up from the foot of a lock a level's frame draws its border and the border's shadow.
constexpr double frameBand = 20;
/// How far in from its sides a level's frame draws its border.
constexpr double frameSide = 44;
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
    TextField& text = *field->textField();
    text.setWidth(ScenixStageUtils::stageWidth() / (neighbour ? linesBesideButton : linesAcrossStage));
    const Rectangle lines = text.textBounds();

    const auto backing = movie->layer("backing");
    backing->setWidth(lines.width + 2 * (text.x() - backing->x()));
    backing->setHeight(lines.height + 2 * (text.y() - backing->y()));
    movie->layer("edge")->setHeight(backing->height());

    if (const auto space = assets()->parent(); neighbour && space) {
        const Rectangle button = neighbour->assets()->getBounds(*space);
        setX(button.right() + gapBesideButton - backing->x());
        const Rectangle lock = lockFrame();
        const double bottom =
            std::min(button.bottom(), lock.y + lock.height * (1 - frameBand / lockArea->value.height));
        setY(bottom - backing->y() - backing->height());
        const double inset = lock.width * frameSide / lockArea->value.width;
        const double topRow = lock.y + inset - backing->y() * assets()->scaleY();
        const double middle = xEndingAt(lock.x + lock.width / 2) + backing->width() * assets()->scaleX() / 2;
        settleWhereItCoversLeast({{xEndingAt(lock.right() - inset), y()}, {middle, topRow}});
        return;
    }
    updateHAlign();
    updateVAlign();
    setY(y() - (lines.height - height()));
    settleWhereItCoversLeast({{xEndingAt(ScenixStageUtils::stageWidth() - *paddingRight - besideColumn), y()}});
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

void ToolTipUI::settleWhereItCoversLeast(std::initializer_list<Point> otherPlaces) {
    if (keptClear.empty())
        return;
    Point best{x(), y()};
    double leastCover = coverOfKeptAreas();
    for (const Point place : otherPlaces) {
        setX(place.x);
        setY(place.y);
        if (const double cover = coverOfKeptAreas(); cover < leastCover) {
            leastCover = cover;
            best = place;
        }
    }
    setX(best.x);
    setY(best.y);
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
