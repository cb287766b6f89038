/*
 * Plays one animation of the scene by a backend that init() picks once: the movie of the bundle,
 * the native player for a full-screen video on Android, or an inline player whose canvas joins the
 * object. update() then reads the models anew and either stops the backend or announces the start
 * and sets it going. The end callbacks report completion, or begin the next run of a looping
 * inline video.
 */
#include "escape/views/ui/levelObjects/AnimItemUI.h"

#include "devkit/assets/video/MobrixNativeVideoPlayer.h"
#include "devkit/utils/PlatformUtils.h"
#include "platform/Application.h"

namespace escape {

AnimItemUI::AnimItemUI(Ref<IAnimItemViewModelImmutable> placement, Ref<IAnimItemModelImmutable> animation)
    : AbstractLevelObjectUI(placement, animation), placement(std::move(placement)), animation(std::move(animation)) {}

void AnimItemUI::init() {
    AbstractLevelObjectUI::init();
    setEnabled(false);
    if (!animation->videoId())
        prepareMovie();
    else if (usesNativePlayer())
        prepareNativePlayer();
    else
        prepareInlinePlayer();
}

void AnimItemUI::dispose() {
    if (player)
        player->dispose();
    AbstractLevelObjectUI::dispose();
}

void AnimItemUI::update() {
    AbstractLevelObjectUI::update();
    if (!isRunning())
        return player ? player->stop() : reel()->stop();

    // Announced first: a video that cannot be handed to the native player ends inside the call that starts it.
    dispatchMessage(AnimItemUIMessage::PLAYBACK_STARTED);
    // A player exists just for videos, so its presence also tells which backend to start.
    if (player)
        playVideo();
    else
        playMovie();
}

void AnimItemUI::prepareMovie() {
    if (!reel())
        throw Error("Animation '{}' has neither a movie nor a video", animation->id());
    reel()->addMessageListener(LumoReelMessage::PLAYBACK_COMPLETE, {this, &AnimItemUI::onMovieEnd});
    if (animation->hasProgressActions())
        reel()->addMessageListener(LumoReelMessage::PLAYBACK_PROGRESS,
                                   {this, [this] { reportFramesUpTo(reel()->currentFrame()); }});
}

void AnimItemUI::playMovie() {
    // A restored snapshot can start a movie that has ended here.
    if (reel()->currentFrame() == reel()->numFrames() - 1)
        reel()->zelvarStopFrameNumber(0);
    reel()->play(animation->loop());
}

// A listener may stop the animation, so isRunning() is asked before each report. With frames 0 to
// 3 reported and the movie now at 6, it sends 4, 5 and 6. The counter moves on before the listener
// runs.
void AnimItemUI::reportFramesUpTo(int frame) {
    while (firstUnreportedFrame <= frame && isRunning())
        dispatchMessage(AnimItemUIMessage::PLAYBACK_PROGRESS, firstUnreportedFrame++);
}

// Sends the frames that playback skipped near the end: for 10 frames, up to 8, as the last one is
// marked by the end itself. The counter then returns to 0 for the next run, even if a listener has
// just stopped the animation.
void AnimItemUI::onMovieEnd() {
    if (animation->hasProgressActions())
        reportFramesUpTo(reel()->numFrames() - 2);
    firstUnreportedFrame = 0;
    if (!isRunning())
        reel()->setLoop(false);
    else if (!animation->loop())
        dispatchMessage(AnimItemUIMessage::PLAYBACK_COMPLETE);
}

bool AnimItemUI::usesNativePlayer() const {
    return PlatformUtils::isAndroid() && animation->videoFullscreen();
}

void AnimItemUI::prepareNativePlayer() {
    player = uiFactory->getInstance<MobrixNativeVideoPlayer>();
    player->addMessageListener(VideoPlayerMessage::ON_COMPLETE, {this, &AnimItemUI::onNativeVideoEnd});
    runtime().application().addEventListener(Application::ACTIVATE, {this, &AnimItemUI::onNativeVideoEnd});
}

void AnimItemUI::prepareInlinePlayer() {
    player = uiFactory->getInstance<IVideoPlayer>();
    player->addMessageListener(VideoPlayerMessage::ON_STARTED, {this, &AnimItemUI::onInlineVideoStart});
    player->addMessageListener(VideoPlayerMessage::ON_COMPLETE, {this, &AnimItemUI::onInlineVideoEnd});
    assetsContainer().addChild(player->canvas());
}

void AnimItemUI::playVideo() {
    const std::string file = formatText("videos/{}.mp4", animation->videoId().value_or(""));
    const double volume = settings->sfx() ? 1 : 0;
    // Set before the call, since a native video can end within it and onNativeVideoEnd() ignores
    // an end while this is false. An inline video sets it in onInlineVideoStart().
    isVideoShowing = usesNativePlayer();
    if (usesNativePlayer())
        player->playFile(levelFolder.installedPathOf(file), volume);
    else
        player->play(levelFolder.pathOf(file), volume);
}

// Both the player's completion and the application's return to the front lead here. The first
// clears the flag, so one showing is completed once, and an activation with no video does nothing.
void AnimItemUI::onNativeVideoEnd() {
    if (std::exchange(isVideoShowing, false))
        dispatchMessage(AnimItemUIMessage::PLAYBACK_COMPLETE);
}

void AnimItemUI::onInlineVideoStart() {
    isVideoShowing = true;
    if (animation->videoFullscreen()) {
        player->setWidth(clientWidth);
        player->setHeight(clientHeight);
    }
}

// A looping video that ended without having started is not tried again, as it could fail and
// restart without end. One that does not loop reports completion either way.
void AnimItemUI::onInlineVideoEnd() {
    const bool hasPlayed = std::exchange(isVideoShowing, false);
    if (!animation->loop())
        dispatchMessage(AnimItemUIMessage::PLAYBACK_COMPLETE);
    else if (hasPlayed)
        playVideo();
    else
        log(formatText("Cannot loop the video of '{}': it does not play", animation->id()));
}

} // namespace escape
