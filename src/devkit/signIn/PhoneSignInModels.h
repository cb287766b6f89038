/// Signing in on Android and on iOS.
#pragma once

#include "devkit/permission/PermissionCheckerModel.h"
#include "devkit/signIn/ISignInModel.h"
#include "platform/services/SignInService.h"

namespace devkit {

// Holds what both platforms share: the two settings, the started flag and the last failure.
// Subclasses write the protected fields, while the accessors over them are final, so their meaning
// cannot differ between platforms.
class AbstractPhoneSignInModel : public AbstractModel, public virtual ISignInModel {
public:
    bool enabled() const final { return isEnabled; }
    bool initialized() const final { return isInitialized; }
    // Without a recorded failure this reads "Offline", even if no sign-in has been tried yet.
    std::string errorType() const final { return failureReason ? "Error" : "Offline"; }
    // Always holds a text, because a missing reason is replaced by the offline one.
    std::optional<std::string> errorReason() const final {
        return failureReason.value_or("Cannot sign in. Probably you are offline.");
    }

protected:
    Autowired<bool> isEnabled{this, "signInModelEnabled"};
    // Read in init(), where it decides whether initialize() runs without being asked.
    Autowired<bool> startsByItself{this, "signInModelAutoLogin", Optional};
    // On Android it means that the service reported a successful start, on iOS that the cloud
    // store's core is supported.
    bool isInitialized = false;
    std::optional<std::string> failureReason;
};

/// Android: the service tries a silent login when it starts, and shows its login screen when that is impossible.
class MobrixGoogleSignInModel final : public AbstractPhoneSignInModel {
public:
    void init() override;

    bool autoLogin() const override { return startsByItself; }
    bool isPending() const override { return pending; }
    // The stored player is the whole signed-in state, so dropping it signs the model out and
    // empties userId() and nickname() with it.
    bool signedIn() const override { return player.has_value(); }
    std::optional<std::string> userId() const override;
    std::optional<std::string> nickname() const override;

    ISignInModel& initialize() override;
    ISignInModel& signIn() override;
    ISignInModel& signOut() override;

private:
    void onStarted(SignInService::StartStatus status);
    void onSilentLoginChecked(bool isPossible);
    void onLoggedIn(const SignInService::Player& who);
    void onLoginFailed(SignInService::LoginFailure failure);
    void onLoggedOut();
    void onPermissionAnswer(const IMessage& message);
    void fail(const std::string& reason);

    Autowired<IPermissionCheckerModel> permissionChecker{this};

    std::optional<SignInService::Player> player;
    // Set by initialize() and never cleared; requests made earlier are ignored.
    bool wasAskedToStart = false;
    // Stays false while the start is unanswered, so it is not simply the opposite of
    // isInitialized.
    bool failedToStart = false;
    // Covers signing in and signing out alike, so neither can begin while the other runs.
    bool pending = false;
    bool isWaitingForSilentLogin = false;
    // Remembers a signIn() made during the silent check. It has a meaning just while
    // isWaitingForSilentLogin is true.
    bool loginOnSilentComplete = false;
};

/// iOS: a flag that stands for the device's cloud account, so signing in always succeeds at once.
class DaltrixICloudSignInModel final : public AbstractPhoneSignInModel {
public:
    void init() override;

    bool autoLogin() const override { return true; }
    bool isPending() const override { return false; }
    bool signedIn() const override { return isSignedIn; }

    ISignInModel& initialize() override;
    ISignInModel& signIn() override;
    ISignInModel& signOut() override;

private:
    bool isSignedIn = false;
};

} // namespace devkit
