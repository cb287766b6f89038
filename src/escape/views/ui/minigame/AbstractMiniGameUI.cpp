/*
 * Runs what mini-game screens share: art, exit, unlocking by inventory items, and a delayed
 * completion. init() reads the model and builds the art and the cover `zone`, which goes on top
 * once the screen reaches the stage. A touch or a drop on the zone leads to tryToUnlock(), which
 * reports a fitting item to the host before calling unlockSuccess(). complete() reuses the zone to
 * block the screen until the final message.
 */
#include "escape/views/ui/minigame/AbstractMiniGameUI.h"

#include "platform/audio/Audio.h"

namespace escape {
namespace {

constexpr double dimming = 0.25;
constexpr double pressedScale = 0.9;
constexpr std::string_view remarkPrefix = "remark_";

} // namespace

AbstractMiniGameUI::AbstractMiniGameUI() = default;
AbstractMiniGameUI::~AbstractMiniGameUI() = default;

void AbstractMiniGameUI::init() {
    UIClip::init();
    setHAlign(HAlign::LEFT).setVAlign(VAlign::TOP);
    storedProgress = model->progressSnapshot();
    canComplete = model->canComplete();
    unlockWithItemIdList = model->unlockWithItemIdList();
    buildArt();

    // The button is injected, not made here, and complete() leaves it disabled, so each opening
    // must enable it again.
    exitBtn->setEnabled(true);
    exitBtn->addMessageListener(UIMessage::CLICK, {this, &AbstractMiniGameUI::onExitClicked});

    zone = makeCover();
    zone->setAlpha(dimming);
    zone->setVisible(false);
    bindRemarks();
}

/// A layer named "remark_" and a key of the level's texts is a drawn thing that answers a touch with that line.
void AbstractMiniGameUI::bindRemarks() {
    // The layers are gathered first, so that no button is made while the children are being
    // walked. A layer "remark_clock" sends the key "clock".
    std::vector<Ref<DisplayObject>> remarks;
    for (const auto& layer : container->displayObjectContainer()->children())
        if (layer->name().starts_with(remarkPrefix))
            remarks.push_back(layer);
    for (const auto& layer : remarks) {
        const auto say = [this, key = layer->name().substr(remarkPrefix.size())] {
            dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, key);
        };
        bindButton(layer, Press::Still, {this, say});
    }
}

void AbstractMiniGameUI::buildArt() {
    container = bundle->getNewReel("container");
    // Index 0 puts the background behind every layer of the reel.
    if (bgTexture)
        container->displayObjectContainer()->addChildAt(make<Image>(bgTexture.get()), 0);
    setAssets(container->canvas());
    // The mask clips the art to the client rectangle. It is a quad of its own, apart from the
    // zone.
    assets()->setMask(makeCover());
    if (const auto ownExit = container->getImageByName("exitBtn"))
        ownExit->canvas()->setVisible(false);
}

Ref<Quad> AbstractMiniGameUI::makeCover() const {
    return make<Quad>(*clientWidth, *clientHeight, 0x000000);
}

void AbstractMiniGameUI::dispose() {
    // Otherwise a screen closed during the delay would still get its finalDelayComplete() call.
    runtime().frameClock().remove(completion);
    UIClip::dispose();
}

void AbstractMiniGameUI::assetsAddedToStage() {
    // Added now rather than in init(), so that it lies above whatever a derived init() has put
    // into the container.
    container->displayObjectContainer()->addChild(zone);
    UIClip::assetsAddedToStage();
    if (!unlockWithItemIdList)
        return;
    zone->addEventListener(TouchEvent::TOUCH, {this, &AbstractMiniGameUI::onZoneTouch});
    stage()->addEventListener(TouchEvent::TOUCH, {this, &AbstractMiniGameUI::onStageTouch});
}

void AbstractMiniGameUI::updateProgress() {
    storedProgress = model->progressSnapshot();
    // isComplete keeps the cover up when a progress update arrives during the closing delay, even
    // with no item missing.
    zone->setVisible(isComplete || waitsForItem());
}

void AbstractMiniGameUI::complete() {
    // The exchange marks the screen complete and lets just the first call through. Where
    // completion is not allowed, the flag stays false.
    if (!canComplete || std::exchange(isComplete, true))
        return;
    dispatchMessage(MiniGameUIMessage::COMPLETE_PENDING);
    // Raised again, above children added since the screen reached the stage.
    container->displayObjectContainer()->addChild(zone);
    zone->setVisible(true);
    exitBtn->setEnabled(false);
    completion = runtime().frameClock().delayCall({this, &AbstractMiniGameUI::finalDelayComplete}, completeDelay);
}

void AbstractMiniGameUI::playSound(std::string_view soundId) const {
    // "lock_code_wrong" plays "sounds/lock_code_wrong.mp3" under the base path.
    if (settingsModel->sfx() && !soundId.empty())
        runtime().audio().play(formatText("{}sounds/{}.mp3", *baseAssetsPath, soundId));
}

void AbstractMiniGameUI::refuseEntry(const char* remark) {
    playSound("lock_code_wrong");
    dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, remark);
}

void AbstractMiniGameUI::onZoneTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began)
        tryToUnlock();
}

/// A touch that drags an item out of the inventory stays with its cell, so the drop is seen only on the stage.
void AbstractMiniGameUI::onStageTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended && levelModel->selectedItemImmutable() &&
        zone->globalBounds().contains(event.touch.global))
        tryToUnlock();
}

void AbstractMiniGameUI::tryToUnlock() {
    const auto selected = levelModel->selectedItemImmutable();
    if (!selected || !fits(selected->id()))
        return unlockFail();
    // The item is reported as consumed before the progress update is asked for, since whether the
    // screen still waits depends on consumed().
    dispatchMessage(MiniGameUIMessage::CONSUME_ITEM, Record{{"id", selected->id()}});
    dispatchMessage(MiniGameUIMessage::UPDATE_PROGRESS);
    unlockSuccess();
}

// Without a sequence, any listed item fits. With one, each item before the match must be consumed:
// for a list of key, then coin, the coin is refused until the key is used. A missing or empty list
// fits nothing.
bool AbstractMiniGameUI::fits(const std::string& itemId) const {
    for (const std::string& wanted : unlockWithItemIdList.value_or(Texts{})) {
        if (wanted == itemId)
            return true;
        if (checkUnlockSequence() && !item(wanted)->consumed())
            return false;
    }
    return false;
}

void AbstractMiniGameUI::unlockFail() {
    if (levelModel->selectedItemImmutable())
        return dispatchMessage(MiniGameUIMessage::NO_USE);
    dispatchMessage(MiniGameUIMessage::SHOW_TOOLTIP, model->id() + "_needs_message");
}

bool AbstractMiniGameUI::takesDropAt(Point global) const {
    return unlockWithItemIdList && zone->visible() && zone->globalBounds().contains(global);
}

bool AbstractMiniGameUI::waitsForItem() const {
    // No list, or an empty one, means nothing to wait for; with two items and one consumed, the
    // screen still waits.
    return unlockWithItemIdList &&
           ranges::any_of(*unlockWithItemIdList, [this](const std::string& id) { return !item(id)->consumed(); });
}

bool AbstractMiniGameUI::firstUnlockItemIsUsed() const {
    if (!unlockWithItemIdList || unlockWithItemIdList->empty())
        throw Error("Mini-game '{}' needs 'unlockWith'", model->id());
    return item(unlockWithItemIdList->front())->consumed();
}

Ref<IItemModelImmutable> AbstractMiniGameUI::item(const std::string& id) const {
    if (auto found = levelModel->getItemByIdImmutable(id))
        return found;
    throw Error("Mini-game '{}' needs the item '{}'", model->id(), id);
}

Ref<ButtonUI> AbstractMiniGameUI::bindButton(const Ref<DisplayObject>& art, Press press, MessageListener clicked) {
    // hold() keeps the button alive as long as the screen, so callers may ignore the result.
    const auto button = hold(make<ButtonUI>(press == Press::Shrinks, true, pressedScale));
    button->setAssets(art);
    if (clicked)
        button->addMessageListener(UIMessage::CLICK, std::move(clicked));
    return button;
}

Ref<DisplayObject> AbstractMiniGameUI::hiddenLayer(std::string_view name) const {
    const auto layer = container->layer(name);
    layer->setVisible(false);
    return layer;
}

} // namespace escape
