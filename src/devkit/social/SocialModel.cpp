/*
 * Passes sharing requests to the platform's sharing service and reports a finished Facebook share.
 * init() starts Facebook, whose callback sets facebookStarted; until then the Facebook methods
 * return without doing anything. A share ends in onDialogClosed(), which alone sends a message.
 */
#include "devkit/social/SocialModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"

namespace devkit {

namespace {

Sharing& sharing() {
    return *runtime().services().sharing;
}

} // namespace

void MobrixSocialModel::init() {
    AbstractModel::init();
    // On a desktop, or when disabled, Facebook is never started, so the Facebook calls stay
    // without effect.
    if (!isEnabled || !PlatformUtils::isMobile())
        return log("MobrixSocialModel only works on mobile!");
    try {
        sharing().startFacebook(facebookAppId, {this, &MobrixSocialModel::onFacebookStarted});
    } catch (const std::exception& failure) {
        // The game does without Facebook, which then never reads as supported.
        logd(failure.what());
    }
}

ISocialModel& MobrixSocialModel::shareCommon(const std::string& subject) {
    // Needs neither Facebook nor the enabled setting, and no result is reported back.
    sharing().openShareSheet(subject);
    return *this;
}

ISocialModel& MobrixSocialModel::shareFacebook(const std::string& title, const std::string&, const Text& link,
                                               const Text&) {
    // The description and the image address are ignored; a missing link is passed on as an empty
    // string.
    if (canUseFacebook())
        sharing().shareFacebookLink(title, link.value_or(""), {this, &MobrixSocialModel::onDialogClosed});
    return *this;
}

ISocialModel& MobrixSocialModel::logEventFacebook(const std::string& name, double valueToSum, const Value& parameters) {
    if (canUseFacebook())
        sharing().logFacebookEvent(name, valueToSum, parameters);
    return *this;
}

void MobrixSocialModel::onFacebookStarted() {
    log("Facebook initialized!");
    facebookStarted = true;
}

void MobrixSocialModel::onDialogClosed(const Sharing::DialogResult& result) {
    using enum Sharing::DialogResult::Ending;
    // Failure and cancelling are logged and send no message, so a caller must not wait for an
    // answer to each share.
    if (result.ending == Failed)
        return log("Facebook.share.shareDialog $error: " + result.errorMessage);
    if (result.ending == Cancelled)
        return log("Facebook.share.shareDialog canceled");
    log("share completed.");
    bubbleMessage(SocialModelMessage::SHARE_FACEBOOK_COMPLETE);
}

} // namespace devkit
