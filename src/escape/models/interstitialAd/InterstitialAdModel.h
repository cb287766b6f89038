/// Our own full-screen promotion of one other game, and the rules for when it shows.
#pragma once

#include "escape/models/common/ConfiguredModel.h"

namespace escape {

LARKMONT_ENUM(InterstitialAdModelMessage, SHOW_INTERSTITIAL);

class IInterstitialAdModelImmutable : public virtual IAppObjectModelImmutable {
public:
    virtual std::string id() const = 0;
    virtual std::string contentURL() const = 0;
    virtual std::string imageURL() const = 0;
    virtual std::string storeURL() const = 0;
    virtual bool storeBtnEnabled() const = 0;
    // Has no part in the rules: neither check looks at it.
    virtual bool released() const = 0;
    // A level that is not listed never passes the check on completion, so an empty list turns that
    // showing off.
    virtual Texts levels() const = 0;
    // The limit is exclusive: with 2, a timesShown of 0 or 1 passes and 2 does not, and with 0
    // nothing passes. mainMenuMaxCount() works the same way.
    virtual int levelCompleteMaxCount() const = 0;
    virtual int mainMenuMaxCount() const = 0;
    // Concerns the main menu alone; the check on level completion ignores it.
    virtual bool mainMenuOldMembersOnly() const = 0;
    virtual bool enabled() const = 0;
    /// Whether the latest showing came from a level's completion.
    virtual bool shownOnLevelComplete() const = 0;
};

class IInterstitialAdModel : public virtual IInterstitialAdModelImmutable, public virtual IAppObjectModel {
public:
    // Applies no rule itself, not even enabled(), so the caller asks one of the two checks first.
    virtual IInterstitialAdModel& showInterstitial(bool shownOnLevelComplete) = 0;
    // The caller supplies timesShown; this model neither keeps nor raises a count.
    virtual bool checkShowInterstitialOnLevelComplete(const std::string& level, int timesShown) const = 0;
    virtual bool checkShowInterstitialOnMainMenu(bool isFirstLaunch, int timesShown) const = 0;

    /// For a promotion whose screen could not be built: nothing may wait for that screen.
    virtual void disable() = 0;
};

// Its own state is only the two flags at the end; the other values are read from the configuration
// on each call.
class InterstitialAdModel final : public AbstractConfiguredModel, public virtual IInterstitialAdModel {
public:
    std::string id() const override { return setting("id").textOr(""); }
    std::string contentURL() const override { return setting("contentURL").textOr(""); }
    std::string imageURL() const override { return setting("imageURL").textOr(""); }
    std::string storeURL() const override { return setting("storeURL").textOr(""); }
    bool storeBtnEnabled() const override { return setting("storeBtnEnabled").truthy(); }
    bool released() const override { return setting("released").truthy(); }
    Texts levels() const override { return setting("levels").toTexts(); }
    int levelCompleteMaxCount() const override { return setting("levelCompleteMaxCount").toInt(); }
    int mainMenuMaxCount() const override { return setting("mainMenuMaxCount").toInt(); }
    bool mainMenuOldMembersOnly() const override { return setting("mainMenuOldMembersOnly").truthy(); }
    // disable() outweighs the setting, and through this getter it stops both checks.
    bool enabled() const override { return !disabled_ && setting("enabled").truthy(); }
    bool shownOnLevelComplete() const override { return shownOnLevelComplete_; }

    IInterstitialAdModel& showInterstitial(bool shownOnLevelComplete) override;
    bool checkShowInterstitialOnLevelComplete(const std::string& level, int timesShown) const override;
    bool checkShowInterstitialOnMainMenu(bool isFirstLaunch, int timesShown) const override;
    // Lasts as long as this model, since nothing sets the flag back.
    void disable() override { disabled_ = true; }

private:
    const Value& setting(std::string_view key) const { return config_.value()[key]; }

    Autowired<Record> config_{this, "interstitialAd"};
    // False before the first showing as well as after one from elsewhere, so it does not tell
    // whether anything was shown.
    bool shownOnLevelComplete_ = false;
    bool disabled_ = false;
};

} // namespace escape
