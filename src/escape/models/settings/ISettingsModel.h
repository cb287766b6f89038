/// The player's settings, the first-launch and sign-in flags, and the developer's display switches.
#pragma once

#include "escape/engine/config/AssetsQuality.h"
#include "escape/models/common/AppObjectModel.h"

namespace escape {

// Defines how the rest of the game reads, changes and observes the settings: a locale code, an
// assets quality and a set of on/off switches. Readers take the immutable interface, while writers
// take ISettingsModel, which adds the setters. The named accessors are thin non-virtual wrappers,
// so an implementation supplies the switches through isOn() and set() alone. Each switch has a
// message of its own, and the locale has LOCALE_CHANGED.
LARKMONT_ENUM(SettingsModelMessage, LOCALE_CHANGED, MUSIC_CHANGED, SFX_CHANGED, POPULATED, SHOW_TOUCH_ZONES_CHANGED,
              SHOW_STATS_CHANGED, IS_SIGNED_IN_CHANGED, IS_FIRST_SIGN_IN_CHANGED, IS_FIRST_LAUNCH_CHANGED,
              USE_HINT_BANNER_SHOWN_FIRST_TIME_CHANGED, SHOW_GUI_CHANGED, SHOW_ACTION_BUTTONS_CHANGED,
              SHOW_DEBUG_VIEW_CHANGED, FORCE_SHOW_ALL_UI_CHANGED);

class ISettingsModelImmutable : public virtual IAppObjectModelImmutable {
public:
    // A new value also needs a row in the rules table of SettingsModel.cpp: init() takes its
    // starting value from that row, set() its message, and the snapshot its key.
    enum class Switch {
        Sfx,
        Music,
        ShowTouchZones,
        ShowStats,
        IsSignedIn,
        IsFirstSignIn,
        IsFirstLaunch,
        UseHintBannerShownFirstTime,
        ShowGUI,
        ShowActionButtons,
        ShowDebugView,
        ForceShowAllUI
    };

    virtual const std::string& localeCode() const = 0;
    // SettingsModel picks this in init() from the stage width; a later setAssetsQuality() replaces
    // it.
    virtual AssetsQuality assetsQuality() const = 0;
    // In SettingsModel this throws for a switch that has no value yet, so init() has to run before
    // the first read.
    virtual bool isOn(Switch which) const = 0;

    bool sfx() const { return isOn(Switch::Sfx); }
    bool music() const { return isOn(Switch::Music); }
    bool showTouchZones() const { return isOn(Switch::ShowTouchZones); }
    bool showStats() const { return isOn(Switch::ShowStats); }
    bool isSignedIn() const { return isOn(Switch::IsSignedIn); }
    bool isFirstSignIn() const { return isOn(Switch::IsFirstSignIn); }
    bool isFirstLaunch() const { return isOn(Switch::IsFirstLaunch); }
    bool useHintBannerShownFirstTime() const { return isOn(Switch::UseHintBannerShownFirstTime); }
    bool showGUI() const { return isOn(Switch::ShowGUI); }
    bool showActionButtons() const { return isOn(Switch::ShowActionButtons); }
    bool showDebugView() const { return isOn(Switch::ShowDebugView); }
    bool forceShowAllUI() const { return isOn(Switch::ForceShowAllUI); }
};

/// setSnapshot() sends POPULATED, also for none, and no message for any single setting.
class ISettingsModel : public virtual ISettingsModelImmutable, public virtual IAppObjectModel {
public:
    // Goes with LOCALE_CHANGED. A locale that arrives through setSnapshot() is announced by
    // POPULATED instead, so a view that shows texts has to handle both.
    virtual ISettingsModel& setLocaleCode(const std::string& value) = 0;
    /// Sends nothing, and is not stored.
    virtual ISettingsModel& setAssetsQuality(AssetsQuality value) = 0;
    // The message depends on the switch: set(Switch::Music, false) goes with MUSIC_CHANGED. The
    // model itself is returned, so calls can be chained.
    virtual ISettingsModel& set(Switch which, bool value) = 0;

    ISettingsModel& setSfx(bool value) { return set(Switch::Sfx, value); }
    ISettingsModel& setMusic(bool value) { return set(Switch::Music, value); }
    ISettingsModel& setShowTouchZones(bool value) { return set(Switch::ShowTouchZones, value); }
    ISettingsModel& setShowStats(bool value) { return set(Switch::ShowStats, value); }
    ISettingsModel& setIsSignedIn(bool value) { return set(Switch::IsSignedIn, value); }
    ISettingsModel& setIsFirstSignIn(bool value) { return set(Switch::IsFirstSignIn, value); }
    ISettingsModel& setIsFirstLaunch(bool value) { return set(Switch::IsFirstLaunch, value); }
    ISettingsModel& setUseHintBannerShownFirstTime(bool value) {
        return set(Switch::UseHintBannerShownFirstTime, value);
    }
    ISettingsModel& setShowGUI(bool value) { return set(Switch::ShowGUI, value); }
    ISettingsModel& setShowActionButtons(bool value) { return set(Switch::ShowActionButtons, value); }
    ISettingsModel& setShowDebugView(bool value) { return set(Switch::ShowDebugView, value); }
    ISettingsModel& setForceShowAllUI(bool value) { return set(Switch::ForceShowAllUI, value); }
};

} // namespace escape
