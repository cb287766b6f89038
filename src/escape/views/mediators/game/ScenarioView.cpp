/*
 * Runs a walkthrough on messages from the player model and a single timer. Each step hides the
 * markers, waits, and then shows the marker, which a SHOW_HIGHLIGHT message from another view puts
 * in place. An auto-play step is then run after its duration, while a guided one gets no timer and
 * stays marked until the next message. All waits share one delayed call, so starting one drops the
 * one before it.
 */
#include "escape/views/mediators/game/ScenarioView.h"

#include "escape/models/alert/AlertVo.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/ui/common/KeyButton.h"

namespace escape {
namespace {

constexpr double secondsBeforeMarker = 0.5;
constexpr double secondsAfterLastStep = 1;

} // namespace

void ScenarioView::dispose() {
    // The wait leaves the clock first, so that it cannot call into a disposed view. The markers
    // are disposed by hand, since one that was never placed has no parent, and both are empty if
    // initView has not run.
    wait->leaveClock();
    for (const auto& reel : {autoPlayMarker, guidedMarker}) {
        if (reel)
            reel->dispose();
    }
    GameView::dispose();
}

void ScenarioView::initView() {
    GameView::initView();
    autoPlayMarker = bundle->getNewReel("item_highlight");
    guidedMarker = bundle->getNewReel("item_highlight_manual");
    const auto closeButton = makeKeyButton();
    closeButton->bindBackKey(BackKeyPriority::playback);
    closeButton->addMessageListener(UIMessage::CLICK, {this, &ScenarioView::interrupt});
    addUIClip(closeButton);
    setTouchable(false);
    listen();
    hideMarkers();
    hide();
}

void ScenarioView::listen() {
    using enum ScenarioPlayerModelMessage;
    addMessageListener(PLAYBACK_READY, {this, &ScenarioView::requestPlayback});
    addMessageListener(PLAYBACK_STARTED, {this, &ScenarioView::beginPlayback});
    addMessageListener(GOTO_NEXT_ACTION, {this, &ScenarioView::awaitMarker});
    addMessageListener(PLAYBACK_COMPLETE, {this, &ScenarioView::complete});
    addMessageListener(PLAYBACK_STOPPED, {this, &ScenarioView::stopAwaitingMiniGame});
    addMessageListener(ViewViewMessage::SHOW_HIGHLIGHT, {this, &ScenarioView::placeMarker});
    addMessageListener(InventoryViewMessage::SHOW_HIGHLIGHT, {this, &ScenarioView::placeMarker});
    addMessageListener(ControlsViewMessage::SHOW_HIGHLIGHT, {this, &ScenarioView::placeMarker});
    addMessageListener(MiniGameViewMessage::SHOW_HIGHLIGHT, {this, &ScenarioView::placeMarker});
}

void ScenarioView::requestPlayback() {
    // showMarker uses the marker without a check, so one is chosen before playback can start, even
    // if no view sends a highlight.
    chooseMarker();
    bubbleMessage(ScenarioViewMessage::START_PLAYBACK);
}

void ScenarioView::beginPlayback() {
    show();
    awaitMarker();
}

void ScenarioView::awaitMarker() {
    hideMarkers();
    // This also replaces a runStep that is still pending, so a step that has already moved on is
    // not run again.
    after(secondsBeforeMarker, {this, &ScenarioView::showMarker});
}

void ScenarioView::showMarker() {
    marker->zelvarStopFrameNumber(0).play(marker == guidedMarker);
    marker->canvas()->setVisible(true);
    bubbleMessage(ScenarioViewMessage::HIGHLIGHT_SHOWN);
    // The duration is in milliseconds: 1500 becomes a wait of 1.5 seconds, counted from the moment
    // the marker appears.
    if (stepIsAutoPlay())
        after(scenarioPlayerModel->currentAction()->duration / 1000.0, {this, &ScenarioView::runStep});
}

void ScenarioView::runStep() {
    hideMarkers();
    bubbleMessage(ScenarioViewMessage::PLAY_NEXT_ACTION);
}

void ScenarioView::chooseMarker() {
    marker = stepIsAutoPlay() ? autoPlayMarker : guidedMarker;
}

void ScenarioView::placeMarker(const IMessage& highlight) {
    // Chosen again for each highlight, since auto-play and guided steps may have different
    // markers.
    chooseMarker();
    if (!marker->canvas()->parent())
        container()->addChild(marker->canvas());
    const Point target = container()->globalToLocal(highlight.data().as<Boxed<Point>>()->value);
    marker->canvas()->setPosition(target.x, target.y);
}

void ScenarioView::hideMarkers() {
    for (const auto& reel : {autoPlayMarker, guidedMarker})
        reel->zelvarStopFrameNumber(0).canvas()->setVisible(false);
}

void ScenarioView::complete() {
    // While the mini-game prepares, this method listens for the change and is then called again.
    // The listener is removed once preparation is over, and also when playback stops, so a stopped
    // walkthrough does not complete later.
    if (const auto miniGame = levelModel->currentMiniGameImmutable(); miniGame && miniGame->isPreparing())
        return addMessageListener(MiniGameModelMessage::IS_PREPARING_CHANGED, {this, &ScenarioView::complete});
    stopAwaitingMiniGame();
    if (stepIsAutoPlay())
        after(secondsAfterLastStep, {this, &ScenarioView::finish});
    else
        finish();
}

void ScenarioView::finish() {
    const std::string id = scenarioPlayerModel->playbackScenarioId();
    // The alert is optional: scenario "intro" shows one only if "intro_scenario_complete_text" has
    // a text. Playback stops either way.
    if (const std::string text = localeModel->get(id + "_scenario_complete_text"); !text.empty()) {
        const AlertVoBuilder alert{.title = localeModel->get(id + "_scenario_complete_title"),
                                   .text = text,
                                   .okLabel = inGameUILocale->get("alert_common_continue")};
        bubbleMessage(ScenarioViewMessage::SHOW_ALERT, Record{{"vo", alert.build()}});
    }
    stopPlayback();
}

void ScenarioView::interrupt() {
    // In a guided step the close button and the back key do nothing, so the player cannot leave
    // the walkthrough this way.
    if (scenarioPlayerModel->playing() && stepIsAutoPlay())
        stopPlayback();
}

void ScenarioView::stopPlayback() {
    hideMarkers();
    // Without this, a pending wait could still show a marker or run a step after the end.
    wait->leaveClock();
    hide();
    bubbleMessage(ScenarioViewMessage::STOP_PLAYBACK);
}

void ScenarioView::stopAwaitingMiniGame() {
    removeMessageListener(MiniGameModelMessage::IS_PREPARING_CHANGED, {this, &ScenarioView::complete});
}

void ScenarioView::after(double seconds, Callback<> call) {
    wait->reset(std::move(call), seconds);
    runtime().frameClock().add(wait);
}

} // namespace escape
