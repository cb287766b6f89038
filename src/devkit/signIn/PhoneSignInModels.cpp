/*
 * Runs the sign-in state of the two phone platforms and reports it through SignInModelMessage. On
 * Android init() registers for permission answers and may start the service; afterwards the
 * service's callbacks move the model on, and the pending flag spans the time from a request to its
 * answer. A signIn() made before the silent login has been checked is remembered and settled in
 * onSilentLoginChecked(). Failures meet in fail(), which stores the reason and frees the model for
 * another request. On iOS there is no waiting: signing in or out flips a flag and sends both
 * messages within the call.
 */
#include "devkit/signIn/PhoneSignInModels.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/CloudStore.h"

namespace devkit {

namespace {

using enum SignInModelMessage;
using StartStatus = SignInService::StartStatus;

SignInService& signInService() {
    return *runtime().services().signIn;
}

std::string nameOf(StartStatus status) {
    switch (status) {
    case StartStatus::Success: return "GameServices.SUCCESS";
    case StartStatus::Missing: return "GameServices.SERVICE_MISSING";
    case StartStatus::UpdateRequired: return "GameServices.SERVICE_VERSION_UPDATE_REQUIRED";
    case StartStatus::Disabled: return "GameServices.SERVICE_DISABLED";
    case StartStatus::Invalid: return "GameServices.SERVICE_INVALID";
    case StartStatus::Updating: return "GameServices.SERVICE_UPDATING";
    }
    return "null";
}

} // namespace

void MobrixGoogleSignInModel::init() {
    AbstractPhoneSignInModel::init();
    if (!isEnabled || !PlatformUtils::isAndroid())
        return;
    permissionChecker->addAnswerListener({this, &MobrixGoogleSignInModel::onPermissionAnswer});
    // Set before the start, because the check's answer clears it; set afterwards, it could outlast
    // an answer that had already come.
    isWaitingForSilentLogin = true;
    if (startsByItself)
        initialize();
}

std::optional<std::string> MobrixGoogleSignInModel::userId() const {
    return player ? std::optional(player->id) : std::nullopt;
}

std::optional<std::string> MobrixGoogleSignInModel::nickname() const {
    return player ? std::optional(player->displayName) : std::nullopt;
}

ISignInModel& MobrixGoogleSignInModel::initialize() {
    // Opens the gate in signIn() and signOut(), which ignore requests until the service has been
    // asked to start. It says nothing about success; onStarted() settles that.
    wasAskedToStart = true;
    signInService().start({.started = {this, &MobrixGoogleSignInModel::onStarted},
                           .silentLoginChecked = {this, &MobrixGoogleSignInModel::onSilentLoginChecked},
                           .loggedIn = {this, &MobrixGoogleSignInModel::onLoggedIn},
                           .loginFailed = {this, &MobrixGoogleSignInModel::onLoginFailed},
                           .loggedOut = {this, &MobrixGoogleSignInModel::onLoggedOut}});
    return *this;
}

ISignInModel& MobrixGoogleSignInModel::signIn() {
    if (signedIn() || !wasAskedToStart || pending)
        return *this;
    pending = true;
    // While the silent check is open, no login is requested, just noted. Otherwise the service is
    // asked at once, unless its start has failed.
    if (isWaitingForSilentLogin)
        loginOnSilentComplete = true;
    else if (!failedToStart)
        signInService().login();
    bubbleMessage(SIGN_IN_STARTED);
    // Comes after SIGN_IN_STARTED, so that listeners see the start of the request before its
    // failure.
    if (failedToStart)
        onLoginFailed(SignInService::LoginFailure::Error);
    return *this;
}

ISignInModel& MobrixGoogleSignInModel::signOut() {
    // Asks the service itself, not the stored player, whether there is a login to end.
    if (!wasAskedToStart || pending || !signInService().isLoggedIn())
        return *this;
    pending = true;
    signInService().logout();
    bubbleMessage(SIGN_OUT_STARTED);
    return *this;
}

void MobrixGoogleSignInModel::onStarted(StartStatus status) {
    log("onInit result = " + nameOf(status));
    isInitialized = status == StartStatus::Success;
    failedToStart = !isInitialized;
    // Answers a signIn() that was made before the start had failed; without this it would stay
    // pending. When nobody has asked, the failure is just remembered for the next signIn().
    if (failedToStart && pending)
        onLoginFailed(SignInService::LoginFailure::Error);
}

void MobrixGoogleSignInModel::onSilentLoginChecked(bool isPossible) {
    log(formatText("Can do silent login: {}", isPossible));
    // Each exchange reads a flag and clears it, so the answer is acted on once. For example, after
    // a signIn() during the wait, an answer of false opens the manual login, while true calls
    // nothing and leaves the request pending for the service's own result. Without a signIn(),
    // neither answer does anything but end the wait.
    if (std::exchange(isWaitingForSilentLogin, false) && std::exchange(loginOnSilentComplete, false) && !isPossible) {
        log("Login manually!");
        signInService().login();
    }
}

void MobrixGoogleSignInModel::onLoggedIn(const SignInService::Player& who) {
    pending = false;
    player = who;
    log("Sign in success");
    log("User ID: " + who.id);
    log("User name: " + who.displayName);
    bubbleMessage(SIGN_IN_SUCCESS);
}

// Only the Error case forgets the player. All three cases end the request through fail().
void MobrixGoogleSignInModel::onLoginFailed(SignInService::LoginFailure failure) {
    switch (failure) {
    case SignInService::LoginFailure::Error: player.reset(); return fail("Sign in failed");
    case SignInService::LoginFailure::Cancelled: return fail("Sign in canceled");
    case SignInService::LoginFailure::SettingsDismissed: return fail("Settings dismissed");
    }
}

void MobrixGoogleSignInModel::onLoggedOut() {
    pending = false;
    player.reset();
    log("Sign Out Success");
    bubbleMessage(SIGN_OUT_SUCCESS);
}

/// The checker answers every caller alike: a video or the scanner may have asked, and signs nobody in.
void MobrixGoogleSignInModel::onPermissionAnswer(const IMessage& message) {
    const auto answer = permissionChecker->storageAnswerIn(message);
    if (!answer || !pending)
        return;
    if (answer->granted) {
        // Must be cleared before signIn(), which returns early while a request is pending. The
        // repeated request sends SIGN_IN_STARTED again.
        pending = false;
        log(answer->text);
        signIn();
    } else {
        fail(answer->text);
    }
}

// State is updated before the message, so that a listener of SIGN_IN_FAIL can read errorReason()
// or call signIn() again straight away. A later success does not clear the reason.
void MobrixGoogleSignInModel::fail(const std::string& reason) {
    pending = false;
    failureReason = reason;
    log(reason);
    bubbleMessage(SIGN_IN_FAIL);
}

void DaltrixICloudSignInModel::init() {
    AbstractPhoneSignInModel::init();
    if (startsByItself)
        initialize();
}

ISignInModel& DaltrixICloudSignInModel::initialize() {
    // A model that is disabled or off a phone stays uninitialised without a log line.
    if (!isEnabled || !PlatformUtils::isMobile())
        return *this;
    isInitialized = runtime().services().cloudStore->isCoreSupported();
    if (!isInitialized)
        log("Core is not supported!");
    return *this;
}

ISignInModel& DaltrixICloudSignInModel::signIn() {
    // Changed before either message, so a listener of SIGN_IN_STARTED already finds signedIn()
    // true. Initialisation is not a condition here.
    isSignedIn = true;
    bubbleMessage(SIGN_IN_STARTED);
    bubbleMessage(SIGN_IN_SUCCESS);
    return *this;
}

ISignInModel& DaltrixICloudSignInModel::signOut() {
    isSignedIn = false;
    bubbleMessage(SIGN_OUT_STARTED);
    bubbleMessage(SIGN_OUT_SUCCESS);
    return *this;
}

} // namespace devkit
