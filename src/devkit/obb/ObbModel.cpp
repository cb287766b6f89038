/*
 * Takes the expansion file through permission, registration, download and mounting, then publishes
 * its folder. start leads to checkState, and once storage is granted prepareFile takes the step
 * that is still open. After that the service's callbacks carry on: a finished download is mounted,
 * and the mount result calls complete. A refused permission ends in NO_PERMISSIONS instead and
 * waits for retry.
 */
#include "devkit/obb/ObbModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/ExpansionFiles.h"

namespace devkit {

namespace {

constexpr double startDelaySeconds = 3;

/// The states from which a download does not go on by itself.
const std::set<int> stuckDownloadStates{6, 8, 10, 13, 15, 16, 17, 18, 19, 20, 21, 23, 25};

ExpansionFiles& expansionFiles() {
    return *runtime().services().expansionFiles;
}

void logProgress(double share) {
    log("progressHandler(" + numberToText(share) + ")");
}

} // namespace

void ObbModel::initialize() {
    runtime().realClock().delayCall({this, &ObbModel::start}, startDelaySeconds);
}

void ObbModel::start() {
    // The procedure starts once at most; a second initialize only logs, and retry enters at
    // checkState.
    if (isInitialized)
        return log("Already initialized!");
    if (!PlatformUtils::isAndroid())
        return log("Available only on Android!");
    isInitialized = true;
    // The listener must be in place before checkState, because checkStorage may answer inside the
    // call.
    permissionChecker->addAnswerListener({this, &ObbModel::onPermissionAnswer});

    const bool answered = attempt([] {
        log(formatText("ExpansionFiles Supported: {}", expansionFiles().isSupported()));
        log("ExpansionFiles Version: " + expansionFiles().version());
    });
    // When the probe threw, attempt has already completed the procedure. A device without support
    // completes at once, with no permission asked.
    if (answered)
        expansionFiles().isSupported() ? checkState() : complete();
}

void ObbModel::checkState() {
    if (permissionChecker->storagePermissionGranted())
        prepareFile();
    else
        permissionChecker->checkStorage();
}

void ObbModel::onPermissionAnswer(const IMessage& message) {
    const auto answer = permissionChecker->storageAnswerIn(message);
    if (!answer)
        return;
    log(answer->text);
    if (answer->granted)
        return prepareFile();
    // A grant that arrives while storage is still refused belongs to the camera. It must not count
    // as a refusal of storage.
    if (message.type() == PermissionCheckerModelMessage::PERMISSION_GRANTED)
        return;
    // The first refusal only sends NO_PERMISSIONS; each later one opens the settings as well.
    if (!std::exchange(firstAttempt, false))
        permissionChecker->openSettings();
    bubbleMessage(ObbModelMessage::NO_PERMISSIONS);
}

void ObbModel::prepareFile() {
    // Without this, a later grant for the camera would run prepareFile again, since storage is
    // granted by then.
    permissionChecker->removeAnswerListener({this, &ObbModel::onPermissionAnswer});
    if (!attempt([this] { registerFile(); }))
        return;
    if (!expansionFiles().isDelivered())
        attempt([] { expansionFiles().download(); });
    else if (!expansionFiles().mountedFolder())
        attempt([] { expansionFiles().mount(); });
    else
        complete();
}

// A version of "1205" registers file version 1205 with the size obbBytesSD, and "1200" registers
// 1200 with obbBytesHD.
void ObbModel::registerFile() {
    // The build with the small pictures has a version that ends in 5.
    const ExpansionFiles::Descriptor file{"main", leadingInt(*apkVersion),
                                          apkVersion->ends_with('5') ? *obbBytesSD : *obbBytesHD};
    log(formatText("Expansion file version: {}, size: {}", file.version, file.size));
    expansionFiles().registerFile(file, {.connected = {this, [] { log("connectedHandler()"); }},
                                         .downloadStateChanged = {this, &ObbModel::onDownloadState},
                                         .downloadProgressed = {this, logProgress},
                                         .downloadCompleted = {this, &ObbModel::onDownloadCompleted},
                                         .mountStateChanged = {this, &ObbModel::onMountState}});
    log(formatText("Expansion file delivered: {}", expansionFiles().isDelivered()));
    log(expansionFiles().fileName(), expansionFiles().folder());
    log(file.size, file.version);
}

void ObbModel::onDownloadState(int state) {
    log(formatText("stateChangedHandler(): {}", state));
    if (stuckDownloadStates.contains(state))
        complete();
}

void ObbModel::onDownloadCompleted() {
    log("completeHandler()");
    attempt([] { expansionFiles().mount(); });
}

void ObbModel::onMountState(int state) {
    // Other states are passed over, and the procedure goes on waiting.
    if (state == ExpansionFiles::mounted || state >= ExpansionFiles::firstMountError)
        complete();
}

/// The start of the game waits for GOT_FILE, so a step that throws must still end the procedure.
bool ObbModel::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        log(error.what());
    }
    complete();
    return false;
}

void ObbModel::complete() {
    const auto folder = expansionFiles().mountedFolder();
    mountedPath = folder ? "file://" + *folder + "/" : std::string(failedPath);
    log("OBB path: " + *mountedPath);
    bubbleMessage(ObbModelMessage::GOT_FILE);
}

} // namespace devkit
