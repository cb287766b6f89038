/// Sharing through the system's sheet and through Facebook.
#pragma once

#include "devkit/Prelude.h"
#include "platform/services/Sharing.h"

namespace devkit {

// SHARE_FACEBOOK_COMPLETE follows a dialog that ended neither in failure nor by cancelling.
LARKMONT_ENUM(SocialModelMessage, SHARE_COMMON_COMPLETE, SHARE_FACEBOOK_COMPLETE);

// Methods return the model itself so that calls can be chained; the reference says nothing about
// whether the request was carried out.
class ISocialModel : public virtual IModel {
public:
    using Text = std::optional<std::string>;

    // Comes from configuration, and is separate from whether Facebook is running.
    virtual bool enabled() const = 0;
    /// Both say whether Facebook has started.
    virtual bool isSupported() const = 0;
    virtual bool isFacebookSupported() const = 0;
    virtual Text socialFacebookAppId() const = 0;

    // Opens the system's sheet without waiting for Facebook.
    virtual ISocialModel& shareCommon(const std::string& subject = "") = 0;

    /// These do nothing until Facebook has started, or without an application id.
    virtual ISocialModel& shareFacebook(const std::string& title, const std::string& description, const Text& link = {},
                                        const Text& imageAddress = {}) = 0;
    // The default of -1 is handed to Facebook like any other value.
    virtual ISocialModel& logEventFacebook(const std::string& name, double valueToSum = -1,
                                           const Value& parameters = {}) = 0;
};

class MobrixSocialModel final : public AbstractModel, public virtual ISocialModel {
public:
    void init() override;

    bool enabled() const override { return isEnabled; }
    bool isSupported() const override { return facebookStarted; }
    bool isFacebookSupported() const override { return facebookStarted; }
    Text socialFacebookAppId() const override { return facebookAppId.value().optionalText(); }

    // Default arguments are taken from the static type of the caller's reference, not from the
    // override. They must match those in ISocialModel, or the same call would mean different
    // things through the two types.
    ISocialModel& shareCommon(const std::string& subject = "") override;
    ISocialModel& shareFacebook(const std::string& title, const std::string& description, const Text& link = {},
                                const Text& imageAddress = {}) override;
    ISocialModel& logEventFacebook(const std::string& name, double valueToSum = -1,
                                   const Value& parameters = {}) override;

private:
    // Stricter than isFacebookSupported(): with Facebook started but an empty id, that one is true
    // while this is false and shares and events are dropped.
    bool canUseFacebook() const { return facebookStarted && !facebookAppId->empty(); }
    void onFacebookStarted();
    void onDialogClosed(const Sharing::DialogResult& result);

    Autowired<bool> isEnabled{this, "socialEnabled"};
    Autowired<std::string> storeLink{this, "socialStoreLink"};
    Autowired<std::string> facebookAppId{this, "socialFacebookAppId", Optional};
    // Set by the service's callback, not by init(), so it can still be false after init() has
    // returned.
    bool facebookStarted = false;
};

} // namespace devkit
