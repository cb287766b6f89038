/*
 * Shows hints to the player as a text, as a video and as a first-time banner, each in a view that
 * starts hidden. The text view follows its model: a key brings the panel up and no key takes it
 * away, while a touch is merely reported upwards. The video view follows the game state, and its
 * cancel and completion leave as messages, so a state change has to come back before it hides. The
 * banner is raised by a setting and steps aside for a lock, using one flag to remember that it
 * still has to return.
 */
#include "escape/views/mediators/game/HintViews.h"

#include "devkit/assets/video/MobrixNativeVideoPlayer.h"
#include "devkit/network/NetworkMonitorModel.h"
#include "escape/models/inactivity/InactivityTimerModel.h"
#include "escape/views/mediators/GameViewMessages.h"
#include "escape/views/ui/common/KeyButton.h"

namespace escape {

void TextHintView::initView() {
    TapToCloseView::initView();
    try {
        addPanel();
    } catch (const Error& missing) {
        // A game without text hints need not have the panel's art.
        logd(missing.what());
    }
    hide();
}

// The listener is added last: if creating the panel throws, followModel is never called and cannot
// reach a null panel.
void TextHintView::addPanel() {
    panel = addUI<ITextHintUI>();
    updateUIContainer();
    addMessageListener(TextHintModelMessage::TEXT_CHANGED, {this, &TextHintView::followModel});
}

void TextHintView::onTouched() {
    bubbleMessage(TextHintViewMessage::TOUCHED, Record{{"text", ""}});
}

// Without a key the panel keeps its old text and is hidden.
void TextHintView::followModel() {
    const auto& key = textHintModel->text();
    if (key)
        panel->setText(localeModel->get(*key));
    showIf(key.has_value());
}

void HintVideoViewerView::show() {
    AbstractGameStateView::show();
    player->play(engineConfig->staticBaseURL().value_or("") + "/static/videoHints/" + videoName());
}

// The player is still null if the view is disposed before initView has run.
void HintVideoViewerView::dispose() {
    if (player)
        player->dispose();
    AbstractGameStateView::dispose();
}

void HintVideoViewerView::initView() {
    AbstractGameStateView::initView();
    if (PlatformUtils::isAndroid())
        player = uiFactory->getInstance<MobrixNativeVideoPlayer>();
    else
        addStreamPlayer();
    hide();
    updateUIContainer();
}

void HintVideoViewerView::addStreamPlayer() {
    const auto closeButton = makeKeyButton();
    closeButton->bindBackKey(BackKeyPriority::playback);
    closeButton->addMessageListener(UIMessage::CLICK, {this, &HintVideoViewerView::cancel});
    addUIClip(closeButton);
    // Losing the network ends the video the same way as the close button, since the picture is
    // streamed.
    addMessageListener(NetworkMonitorModelMessage::OFFLINE, {this, &HintVideoViewerView::cancel});

    player = uiFactory->getInstance<IVideoPlayer>();
    player->addMessageListener(VideoPlayerMessage::ON_STARTED, {this, &HintVideoViewerView::fitPicture});
    relay(player, VideoPlayerMessage::ON_COMPLETE, HintVideoViewerViewMessage::COMPLETE);
    addUIClip(clipOf(player->canvas()));
}

// States other than these two leave the view as it is.
void HintVideoViewerView::checkState() {
    const AbstractState state = stateModel->currentState();
    if (state == GameState::HINT_VIDEO)
        show();
    else if (state == GameState::HINT_VIDEO_EXIT && !PlatformUtils::isAndroid())
        hide();
}

// A developer's choice wins over the suitable hint. Either result is a name under the videoHints
// folder, because show puts the base URL and that path in front of it.
std::string HintVideoViewerView::videoName() {
    if (const auto askedByDeveloper = hintListModel->debugVideoURL())
        return *askedByDeveloper;
    const auto hint = hintListModel->suitableHintImmutable();
    return hint ? hint->videoURL().value_or("") : "";
}

/// The container clips to the design size in its own units, so the picture takes that size first.
void HintVideoViewerView::fitPicture() {
    player->setWidth(*clientWidth);
    player->setHeight(*clientHeight);
    updateUIContainer();
}

void HintVideoViewerView::cancel() {
    // The network can drop while no video is on screen, and then there is nothing to cancel.
    if (!container()->visible())
        return;
    player->stop();
    bubbleMessage(HintVideoViewerViewMessage::CANCEL);
}

void FirstTimeHintView::initView() {
    GameView::initView();
    banner = addUI<IFirstTimeHintUI>();
    banner->addMessageListener(FirstTimeHintUIMessage::HIDE, {this, &FirstTimeHintView::dismiss});
    addMessageListener(PopupViewMessage::SHOWN, {this, &FirstTimeHintView::dismiss});
    addMessageListener(InactivityTimerModelMessage::FIRST_TIME_HINT_STARTED, {this, &FirstTimeHintView::dismiss});
    addMessageListener(SettingsModelMessage::USE_HINT_BANNER_SHOWN_FIRST_TIME_CHANGED,
                       {this, &FirstTimeHintView::followSetting});
    addMessageListener(LevelModelMessage::MINIGAME_SETTED, {this, &FirstTimeHintView::makeWayForLock});
    addMessageListener(MiniGameViewMessage::DISPOSED, {this, &FirstTimeHintView::returnAfterLock});
    hide();
}

void FirstTimeHintView::followSetting() {
    if (!settingsModel->useHintBannerShownFirstTime())
        return;
    banner->update();
    // The banner is still hidden here, so without this flag the guard in makeWayForLock would
    // return at once and nothing would be shown.
    waitsForLock = true;
    makeWayForLock();
}

/// The banner's row is the top of a lock, where a lock has its controls: it waits in the scene instead.
void FirstTimeHintView::makeWayForLock() {
    if (!waitsForLock && !container()->visible())
        return;
    // With a lock open the flag becomes true and the banner hides; with none it becomes false and
    // the banner shows.
    waitsForLock = levelModel->currentMiniGameImmutable() != nullptr;
    if (waitsForLock)
        hide();
    else
        show();
}

void FirstTimeHintView::returnAfterLock() {
    // Clearing the flag while reading it means a closing lock brings the banner back once, and not
    // at all after dismiss.
    if (std::exchange(waitsForLock, false))
        show();
}

void FirstTimeHintView::dismiss() {
    waitsForLock = false;
    hide();
}

} // namespace escape
