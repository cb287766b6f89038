/*
 * Draws the pause and hint buttons and turns what happens in the level into lines of text in one
 * tooltip. Item changes, taps, walkthrough steps and mini-game remarks become locale keys, which
 * displayToolTip() looks up and passes to showText(), and that places the tooltip before showing
 * it. The place depends on the last thing touched, the scene or lock on screen and whether a
 * mini-game is open, so several handlers keep these up to date. A recording holds back ordinary
 * lines, and a guided walkthrough makes them stay longer.
 */
#include "escape/views/mediators/game/GameUserInterfaceView.h"

#include "escape/constraints/ApiVersion.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/utils/CoinsFormatUtils.h"
#include "escape/views/mediators/GameViewMessages.h"

namespace escape {
namespace {

using View = GameUserInterfaceView;
using Item = const IItemModelImmutable&;

constexpr double edgePadding = 30;
constexpr double buttonGap = 10;
constexpr double blinkTime = 0.5;
constexpr double pauseBetweenBlinks = 1;
constexpr double readingTime = 3;
constexpr double untilNextStep = 100'000;
constexpr double untilRecordingEnds = 1'000'000;
/// Begins the name of a blank layer of the art that spans a part of the background where the player works.
constexpr std::string_view workingArea = "keep_clear";

} // namespace

void GameUserInterfaceView::dispose() {
    // Both of these wait on the runtime's clock and would call into this view after its end, so
    // they go before the base disposes anything.
    blinking->leaveClock();
    runtime().frameClock().remove(replacing);
    AbstractGameStateView::dispose();
}

void GameUserInterfaceView::initView() {
    AbstractGameStateView::initView();
    toolTip = addUI<IToolTipUI>();
    // Heard on the stage, since the things that are touched belong to other screens.
    runtime().stage().addEventListener(TouchEvent::TOUCH, {this, &View::noteTouchedThing});
    addButtons();
    listenForButtons();
    listenForItems();
    listenForRemarks();
    update();
}

void GameUserInterfaceView::addButtons() {
    const auto addAtTop = [&](const Ref<ButtonUI>& button, const Ref<DisplayObject>& art, const char* name, double x) {
        art->setName(name);
        button->setAssets(art).setHAlign(HAlign::LEFT).setPaddingLeft(x);
        button->setVAlign(VAlign::TOP).setPaddingTop(edgePadding * scaleFactor);
        addUIClip(button);
    };
    addAtTop(pauseButton, bundle->getNewImage("pause_btn")->canvas(), "pauseBtn", edgePadding * scaleFactor);
    pauseButton->bindBackKey(BackKeyPriority::screen, false);
    relay(pauseButton, UIMessage::CLICK, GameUserInterfaceViewMessage::PAUSE_CLICKED);

    hintArt = bundle->getNewReel("hint_btn");
    coins->setReelAssets(hintArt->reel("amountLabel"));
    // The pause button must have its art by now, as its width counts. At a scale of 2 and a width
    // of 100 it ends at 60 + 100 = 160, and the hint button starts at 80 + 100 = 180, a gap of 20.
    addAtTop(hintButton, hintArt->canvas(), "hintBtn", (edgePadding + buttonGap) * scaleFactor + pauseButton->width());
    hintButton->addMessageListener(UIMessage::CLICK, {this, &View::stopBlinking});
    relay(hintButton, UIMessage::CLICK, GameUserInterfaceViewMessage::HINT_CLICKED);
}

void GameUserInterfaceView::listenForButtons() {
    addMessageListener(HintListModelMessage::SUITABLE_HINT_CHANGED, {this, &View::update});
    addMessageListener(HintModelMessage::PURCHASED_CHANGED, {this, &View::update});
    addMessageListener(SettingsModelMessage::SHOW_ACTION_BUTTONS_CHANGED, {this, &View::update});
    addMessageListener(UserModelMessage::COINS_CHANGED, {this, &View::onCoinsChanged});
    addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, {this, &View::hideOrShow});
    addMessageListener(MiniGameModelMessage::COMPLETE_PENDING_CHANGED, {this, &View::followMiniGameCompletion});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STARTED, {this, [this] { setButtonsTouchable(false); }});
    addMessageListener(ScenarioPlayerModelMessage::PLAYBACK_STOPPED, {this, [this] { setButtonsTouchable(true); }});
    addMessageListener(InactivityTimerModelMessage::FLASH_HINT_ACTIVE, {this, &View::stopBlinking});
    // Blinking has one of two causes. Without a coin interval, FLASH_HINT_INACTIVE starts it; with
    // one, onCoinsChanged() starts it when the balance changes and is above zero.
    if (userModel->addCoinsInterval() == 0)
        addMessageListener(InactivityTimerModelMessage::FLASH_HINT_INACTIVE, {this, &View::highLightHintButton});
}

void GameUserInterfaceView::listenForItems() {
    using enum ItemModelMessage;
    addMessageListener(INTERACTION_OCCURRED, {this, &View::describeInteraction});
    addMessageListener(InventoryViewMessage::ITEM_NO_USE, {this, &View::sayNoUse});
    describeOn(ENABLED_CHANGED, [](Item item) { return item.enabled() ? "#on_enabled_true" : "#on_enabled_false"; });
    // The key speaks of unlocking, not of the lock: an item "door" that becomes locked asks for
    // "door#on_unlock_false".
    describeOn(LOCKED_CHANGED, [](Item item) { return item.locked() ? "#on_unlock_false" : "#on_unlock_true"; });
    describeOn(STATE_CHANGED, [](Item) { return "#on_state_change"; });
    describeOn(CONSUMED, [](Item) { return "#on_consumed"; });
    describeOn(COLLECTED, [](Item) { return "#on_collected"; });
}

void GameUserInterfaceView::listenForRemarks() {
    using enum ScenarioPlayerModelMessage;
    addMessageListener(ScenarioViewMessage::HIGHLIGHT_SHOWN, {this, &View::describeStep});
    addMessageListener(MiniGameViewMessage::SHOW_TOOLTIP,
                       {this, [this](const IMessage& key) { displayToolTip(key.data().toText()); }});
    // Goes straight to the tooltip, because showText() shows nothing during a recording.
    addMessageListener(RECORD_STARTED, {this, [this] { toolTip->show("Recording...", untilRecordingEnds); }});
    addMessageListener(RECORD_COMPLETE, {this, [this] { toolTip->show(""); }});
    addMessageListener(PLAYBACK_STOPPED, {toolTip.get(), &IToolTipUI::hideNow});
    addMessageListener(LocationModelMessage::VIEW_CHANGED, {this, &View::hideToolTip});
    addMessageListener(LevelModelMessage::MINIGAME_SETTED, {this, &View::placeToolTip});
    addMessageListener(MiniGameViewMessage::OPENED, {this, &View::onLockOpened});
    addMessageListener(ViewViewMessage::BG_LOADED, {this, &View::onViewShown});
    addMessageListener(MiniGameViewMessage::EXIT, {this, &View::hideToolTip});
    addMessageListener(MiniGameViewMessage::COMPLETE, {this, &View::hideToolTip});
}

void GameUserInterfaceView::hideOrShow() {
    const auto miniGame = levelModel->currentMiniGameImmutable();
    const bool isCovered = showsInlineHintVideo() || (miniGame && miniGame->isFullScreen());
    showIf(!isCovered && !appModel->locked() && settingsModel->showActionButtons());
}

void GameUserInterfaceView::update() {
    hideOrShow();
    coins->setLabel(CoinsFormatUtils::formatCoins(userModel->coins()));
    hintButton->setVisible(hintListModel->suitableHintImmutable() != nullptr);
}

void GameUserInterfaceView::onCoinsChanged() {
    update();
    if (userModel->addCoinsInterval() > 0 && userModel->coins() > 0)
        highLightHintButton();
}

void GameUserInterfaceView::setButtonsTouchable(bool touchable) {
    pauseButton->setTouchable(touchable);
    hintButton->setTouchable(touchable);
}

void GameUserInterfaceView::followMiniGameCompletion() {
    const auto miniGame = levelModel->currentMiniGameImmutable();
    hintButton->setEnabled(!miniGame || !miniGame->completeIsPending());
}

void GameUserInterfaceView::highLightHintButton() {
    // Each completed fade calls this again, so the alpha alone tells which half comes next: from 1
    // it waits 1 and fades to 0.5 in 0.5, then goes straight back in 0.5, a cycle of 2. Started
    // midway, say at 0.7, it first fades up to 1. The chain runs until the tween leaves the clock.
    const bool isBright = hintButton->assets()->alpha() == 1;
    blinking->reset(hintButton->assets(), blinkTime).fadeTo(isBright ? 0.5 : 1);
    blinking->setDelay(isBright ? pauseBetweenBlinks : 0).onComplete({this, &View::highLightHintButton}).start();
}

void GameUserInterfaceView::stopBlinking() {
    blinking->leaveClock();
    // Off the clock, the tween leaves the button as dim as it was at that moment.
    hintButton->assets()->setAlpha(1);
}

// The suffix is chosen when the message arrives, from the item as it is then. The choosers are
// plain function pointers, so they cannot capture anything.
void GameUserInterfaceView::describeOn(Enum change, const char* (*suffixFor)(Item)) {
    addMessageListener(change, {this, [this, suffixFor](const IMessage& message) {
                                    const auto item = message.targetAs<IItemModelImmutable>();
                                    displayItemInfoToolTip(*item, suffixFor(*item));
                                }});
}

void GameUserInterfaceView::describeInteraction(const IMessage& message) {
    const auto item = message.targetAs<IItemModelImmutable>();
    if (item->collected() || item->collectsStarsOnTouch())
        return;
    if (isWrongUse(*item))
        return sayNoUse();
    // An item of several states answers for the state it is in, when it has a line for it; a locked one says what
    // it still wants in that state.
    const char* const stateKey = item->locked() ? "{}#locked_state_{}" : "{}#state_{}";
    // A "box" of three states, unlocked and in state 2, tries "box#state_2" and falls back on
    // "box"; locked, it tries "box#locked_state_2" and then "box#locked". An item with one state
    // goes straight to the second key.
    const bool hasStates = item->stateCount() > 1;
    if (!hasStates || !displayToolTip(formatText(stateKey, item->id(), item->currentState())))
        displayItemInfoToolTip(*item, item->locked() ? "#locked" : "");
}

void GameUserInterfaceView::sayNoUse() {
    if (scenarioPlayerModel->showGameTexts())
        showText(inGameUILocale->get("item_no_use"));
}

void GameUserInterfaceView::describeStep() {
    displayToolTip(formatText("{}_scenario_step_{}", scenarioPlayerModel->playbackScenarioId(),
                              scenarioPlayerModel->currentStep()));
}

void GameUserInterfaceView::displayItemInfoToolTip(Item item, const char* suffix) {
    if (scenarioPlayerModel->showGameTexts())
        displayToolTip(item.id() + suffix);
}

bool GameUserInterfaceView::isWrongUse(const IItemModelImmutable& item) const {
    // A locked item says what it wants, and one that acts on a tap answers by acting. A thing that may not be used up
    // yet is of no use even where it will be.
    const auto used = levelModel->selectedItemImmutable();
    // A thing must be chosen, it must not be the tapped one, and the level must be of API version
    // 20; otherwise the tap gets its ordinary description. After that either failure is enough:
    // the two do not go together, or the chosen thing's consume condition is not met.
    return used && used.get() != &item && levelModel->apiVersion() == ApiVersion::API_VERSION_20 && !item.locked() &&
           !item.actsOnTouch() &&
           (!item.isUsedWith(used->id()) ||
            !levelModel->extraConditionMet(used->extraConditionList(), ExtraConditionVo::CONDITION_CONSUME));
}

bool GameUserInterfaceView::displayToolTip(const std::string& key) {
    const std::string text = localeModel->get(key);
    showText(text);
    // Tells whether there is a line for the key, not whether it was shown: during a recording it
    // can still be true, so the caller does not try another key.
    return !text.empty();
}

void GameUserInterfaceView::showText(const std::string& text) {
    const bool isGuiding = scenarioPlayerModel->playing() && !scenarioPlayerModel->playbackScenarioIsAutoPlay();
    if (!text.empty() && !scenarioPlayerModel->recording()) {
        // Worked out afresh for every line, since pieces may have moved or gone since the last,
        // and done before show() so that the line comes up in its place.
        placeToolTip();
        toolTip->keepClearOf(keptInView());
        toolTip->show(text, isGuiding ? untilNextStep : readingTime);
    }
}

void GameUserInterfaceView::noteTouchedThing(TouchEvent& event) {
    // Where the thing lay is kept, not the object, which may be gone when the line comes up. Later
    // phases of the touch do not change it.
    if (event.touch.phase == TouchPhase::Began)
        touchedThing = event.target->getBounds(runtime().stage());
}

/// What was touched to open the lock is behind it now.
void GameUserInterfaceView::onLockOpened(const IMessage& opened) {
    lockScreen = opened.data()["screen"].as<DisplayObject>();
    touchedThing.reset();
    placeToolTip();
    toolTip->keepClearOf(keptInView());
}

/// A touch that leads to another view may have brought up a line before that view is shown: what was touched is gone
/// now, and the line stands clear of the things of the view it is read over.
void GameUserInterfaceView::onViewShown(const IMessage& shown) {
    const auto scene = shown.targetAs<IAppView>();
    if (!scene)
        return;
    // Remembered even while a mini-game is open, because keptInView() turns to it once the
    // mini-game has closed.
    sceneScreen = scene->container();
    if (levelModel->currentMiniGameImmutable())
        return;
    touchedThing.reset();
    // A call still waiting from an earlier view is replaced, so at most one is pending. The delay
    // of 0 leaves the measuring to the clock instead of doing it inside this message.
    runtime().frameClock().remove(replacing);
    replacing = runtime().frameClock().delayCall({this, &View::keepToolTipClear}, 0);
}

std::vector<Rectangle> GameUserInterfaceView::keptInView() const {
    std::vector<Rectangle> areas;
    // Entered twice, the touched thing weighs double against a single piece in a count over the
    // areas.
    if (touchedThing)
        areas.insert(areas.end(), 2, *touchedThing);
    const auto screen = levelModel->currentMiniGameImmutable() ? lockScreen.lock() : sceneScreen.lock();
    // A screen that is gone or off the stage cannot be measured in stage space, so at most the
    // touched thing is returned.
    if (!screen || !screen->stage())
        return areas;
    const DisplayObject& space = runtime().stage();
    const Rectangle whole = screen->getBounds(space);
    // The background of a lock or a view, and whatever spreads over much of it, is where the pieces stand, except
    // what the art marks as the place where the work is done, such as a board or a panel drawn on the background.
    const auto addPieces = [&](const auto& self, const DisplayObject& object) -> void {
        // Checked ahead of the name, so a working-area layer must be visible and have some alpha
        // to count.
        if (!object.visible() || object.alpha() <= 0)
            return;
        const auto* group = dynamic_cast<const DisplayObjectContainer*>(&object);
        // A group is broken down to its leaves, and its own name is not looked at; an empty group
        // counts as a leaf.
        if (group && group->numChildren() > 0) {
            for (const auto& child : group->children())
                self(self, *child);
            return;
        }
        const Rectangle area = object.getBounds(space);
        // On a screen of 800 by 600 the limit is 480000 / 4 = 120000: a piece of 300 by 300 is
        // kept clear, while one of 400 by 300 reaches the limit and is left out unless its name
        // marks it.
        if (object.name().starts_with(workingArea) || area.width * area.height < whole.width * whole.height / 4)
            areas.push_back(area);
    };
    addPieces(addPieces, *screen);
    return areas;
}

void GameUserInterfaceView::placeToolTip() {
    toolTip->standBeside(levelModel->currentMiniGameImmutable() ? Ref<IUIClip>(exitButton.get()) : nullptr);
}

void GameUserInterfaceView::hideToolTip() {
    // Keeps the recording notice up when a view changes or a mini-game ends meanwhile.
    if (!scenarioPlayerModel->recording())
        toolTip->hideNow();
}

} // namespace escape
