/*
 * Asks the phone for permissions, keeps a flag for camera and one for storage, and bubbles the
 * replies. checkCamera and checkStorage share check, which reads the current state and requests
 * the permission only when it is not granted. answer then handles the reply. As the messages name
 * no permission, cameraAnswerIn and storageAnswerIn interpret them by the flag.
 */
#include "devkit/permission/PermissionCheckerModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"

namespace devkit {

namespace {

using enum PermissionCheckerModelMessage;

constexpr std::array allAnswers{PERMISSION_GRANTED, PERMISSION_DENIED, PERMISSION_UNKNOWN};

Permissions& permissionService() {
    return *runtime().services().permissions;
}

// The flag outweighs the message. While storage is refused, a PERMISSION_GRANTED meant for the
// camera reads here as "Storage permission denied!", so a listener that counts refusals has to
// look at the message type too.
std::optional<PermissionAnswer> answerIn(const IMessage& message, std::string_view permission, bool granted) {
    if (granted && message.type() != PERMISSION_GRANTED)
        return {};
    const char* verdict = granted ? "granted" : message.type() == PERMISSION_UNKNOWN ? "unknown" : "denied";
    return PermissionAnswer{granted, formatText("{} permission {}!", permission, verdict)};
}

} // namespace

void IPermissionCheckerModelImmutable::addAnswerListener(const MessageListener& listener) {
    for (const auto type : allAnswers)
        addMessageListener(type, listener);
}

void IPermissionCheckerModelImmutable::removeAnswerListener(const MessageListener& listener) {
    for (const auto type : allAnswers)
        removeMessageListener(type, listener);
}

std::optional<PermissionAnswer> IPermissionCheckerModelImmutable::cameraAnswerIn(const IMessage& message) const {
    return answerIn(message, "Camera", cameraPermissionGranted());
}

std::optional<PermissionAnswer> IPermissionCheckerModelImmutable::storageAnswerIn(const IMessage& message) const {
    return answerIn(message, "Storage", storagePermissionGranted());
}

void PermissionCheckerModel::init() {
    AbstractModel::init();
    if (isEnabled && PlatformUtils::isMobile())
        permissionService().start();
    else
        cameraGranted = storageGranted = true;
}

IPermissionCheckerModel& PermissionCheckerModel::checkCamera() {
    check(Permissions::camera, cameraGranted);
    return *this;
}

IPermissionCheckerModel& PermissionCheckerModel::checkStorage() {
    check(Permissions::storage, storageGranted);
    return *this;
}

IPermissionCheckerModel& PermissionCheckerModel::openSettings() {
    permissionService().openSettings();
    return *this;
}

void PermissionCheckerModel::check(std::string_view permission, bool& granted) {
    // Neither of these two exits sends a message. A caller that waits for one should look at the
    // flag first, which init has set to true in both cases.
    if (!PlatformUtils::isMobile())
        return log("Permission checker available only on mobile!");
    if (!isEnabled)
        return log("Permission checker is disabled!");

    // The state is read anew on each check, because the player can change it in the system
    // settings.
    granted = permissionService().stateOf(permission) == Permissions::State::Granted;
    if (granted)
        return bubbleMessage(PERMISSION_GRANTED);
    // The reply may come after check has returned. The captured reference stays valid because it
    // refers to a member of the model, not to a local variable.
    permissionService().request(permission,
                                {this, [this, &granted](Permissions::State state) { answer(state, granted); }});
}

void PermissionCheckerModel::answer(Permissions::State state, bool& granted) {
    log(formatText("Permission state: {}", static_cast<int>(state)));
    // The flag has to be stored before the message goes out, since listeners read it to interpret
    // the message.
    granted = state == Permissions::State::Granted;
    switch (state) {
    case Permissions::State::Granted: return bubbleMessage(PERMISSION_GRANTED);
    case Permissions::State::Denied: return bubbleMessage(PERMISSION_DENIED);
    case Permissions::State::Unknown: return bubbleMessage(PERMISSION_UNKNOWN);
    }
}

} // namespace devkit
