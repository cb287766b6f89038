/*
 * Plays videos in the platform's full-screen player, which takes a web address or a file on the
 * storage card. A local file is first copied to the player's cache folder, and before that the
 * storage permission may have to be asked for; waitingFile bridges the time until the answer. The
 * volume is ignored.
 */
#include "devkit/assets/video/MobrixNativeVideoPlayer.h"

#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"
#include "platform/io/Files.h"
#include "platform/services/FullScreenPlayer.h"

namespace devkit {

namespace {

FullScreenPlayer& player() {
    return *runtime().services().fullScreenPlayer;
}

} // namespace

void MobrixNativeVideoPlayer::play(const std::string& url, double) {
    log("Play online video: " + url);
    player().play(url, FullScreenPlayer::Source::Online);
}

void MobrixNativeVideoPlayer::playFile(const std::string& file, double) {
    if (permissionCheckerModel->storagePermissionGranted())
        return playCopyOf(file);
    // Stored, with the listener added, before the question is put, so that even an immediate
    // answer finds both.
    waitingFile = file;
    permissionCheckerModel->addAnswerListener({this, &MobrixNativeVideoPlayer::onPermissionAnswer});
    permissionCheckerModel->checkStorage();
}

void MobrixNativeVideoPlayer::onPermissionAnswer(const IMessage& message) {
    permissionCheckerModel->removeAnswerListener({this, &MobrixNativeVideoPlayer::onPermissionAnswer});
    const auto answer = permissionCheckerModel->storageAnswerIn(message);
    if (!answer)
        return;
    log(answer->text);
    if (answer->granted)
        playCopyOf(waitingFile);
    else
        bubbleMessage(VideoPlayerMessage::ON_COMPLETE);
}

void MobrixNativeVideoPlayer::playCopyOf(const std::string& file) {
    // The name is fixed, so a new copy takes the place of the previous one.
    const std::string copy = player().cacheFolder() + "/exVideoPlayer.mp4";
    try {
        const auto original = runtime().fetcher().fileAt(file);
        log("Play local video: " + original.string());
        writeFile(copy, readFile(original));
    } catch (const Error& error) {
        log(error.what());
        // A file that cannot be found, read or copied also ends as a completed video, with the
        // reason in the log.
        return bubbleMessage(VideoPlayerMessage::ON_COMPLETE);
    }
    player().play(copy, FullScreenPlayer::Source::OnSdCard);
}

} // namespace devkit
