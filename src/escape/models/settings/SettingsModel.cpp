/*
 * Holds the settings and drives the switches from one table, whose rows give each switch its
 * stored key, its starting value, its message and its treatment when a record lacks it. init()
 * sets the defaults and must come first, because setSnapshot() then lays a stored record over the
 * current values. snapshot() writes the same keys that restore() reads.
 */
#include "escape/models/settings/SettingsModel.h"

#include "platform/Runtime.h"

namespace escape {
namespace {

using Switch = ISettingsModel::Switch;
using enum SettingsModelMessage;

/// What a stored record that lacks a switch does to it.
enum class WhenAbsent { TurnOff, Keep };

struct SwitchRule {
    Switch which;
    const char* key;
    // Used by init() only. A record that lacks the key falls back on whenAbsent, not on this.
    bool initial;
    WhenAbsent whenAbsent;
    SettingsModelMessage changed;
};

// Each Switch needs exactly one row, since set() finds its message here. The keys are the stored
// format: after a renaming, older records count as lacking that switch.
constexpr SwitchRule rules[] = {
    {Switch::Sfx, "sfx", true, WhenAbsent::TurnOff, SFX_CHANGED},
    {Switch::Music, "music", true, WhenAbsent::TurnOff, MUSIC_CHANGED},
    {Switch::ShowTouchZones, "showTouchZones", false, WhenAbsent::TurnOff, SHOW_TOUCH_ZONES_CHANGED},
    {Switch::ShowStats, "showStats", false, WhenAbsent::TurnOff, SHOW_STATS_CHANGED},
    {Switch::IsSignedIn, "isSignedIn", false, WhenAbsent::TurnOff, IS_SIGNED_IN_CHANGED},
    {Switch::IsFirstSignIn, "isFirstSignIn", true, WhenAbsent::Keep, IS_FIRST_SIGN_IN_CHANGED},
    {Switch::IsFirstLaunch, "isFirstLaunch", true, WhenAbsent::Keep, IS_FIRST_LAUNCH_CHANGED},
    {Switch::UseHintBannerShownFirstTime, "useHintBannerShownFirstTime", false, WhenAbsent::Keep,
     USE_HINT_BANNER_SHOWN_FIRST_TIME_CHANGED},
    {Switch::ShowGUI, "showGUI", true, WhenAbsent::Keep, SHOW_GUI_CHANGED},
    {Switch::ShowActionButtons, "showActionButtons", true, WhenAbsent::Keep, SHOW_ACTION_BUTTONS_CHANGED},
    {Switch::ShowDebugView, "showDebugView", true, WhenAbsent::Keep, SHOW_DEBUG_VIEW_CHANGED},
    {Switch::ForceShowAllUI, "forceShowAllUI", false, WhenAbsent::TurnOff, FORCE_SHOW_ALL_UI_CHANGED},
};

constexpr double widestSdScreen = 700;

} // namespace

void SettingsModel::init() {
    AbstractAppObjectModelImmutable::init();
    localeCode_ = defaultLocale_.value().textOr("en");
    // The comparison is strict: a stage 700 wide gets SD, one 701 wide gets HD.
    assetsQuality_ = stageBounds_->value.width > widestSdScreen ? AssetsQuality::HD : AssetsQuality::SD;
    for (const SwitchRule& rule : rules)
        switches_[rule.which] = rule.initial;
}

Value SettingsModel::snapshot() const {
    Record record{{"sfx", sfx()}, {"music", music()}, {"localeCode", localeCode_}};
    for (const SwitchRule& rule : rules)
        record.set(rule.key, isOn(rule.which));
    return record;
}

IAppObjectModel& SettingsModel::setSnapshot(const Value& record) {
    if (record.present())
        restore(record);
    // Sent after the restoring, so handlers already read the new values. With no record the
    // defaults or current values stand and listeners are still told.
    bubbleMessage(SettingsModelMessage::POPULATED);
    return *this;
}

void SettingsModel::restore(const Value& record) {
    // For TurnOff the fallback is false, whatever the switch was: a record without "sfx" silences
    // a game whose sfx was on. For Keep it is the present value, so a record without "showGUI"
    // leaves the GUI as it is.
    for (const SwitchRule& rule : rules)
        switches_[rule.which] = record[rule.key].boolOr(rule.whenAbsent == WhenAbsent::Keep && isOn(rule.which));
    // Without a stored locale, a mobile device's language wins over the default locale; elsewhere
    // the current code stays.
    localeCode_ =
        record["localeCode"].textOr(runtime().options().isMobile() ? runtime().environment().language() : localeCode_);
}

ISettingsModel& SettingsModel::setLocaleCode(const std::string& value) {
    change(localeCode_, value, LOCALE_CHANGED);
    return *this;
}

ISettingsModel& SettingsModel::setAssetsQuality(AssetsQuality value) {
    assetsQuality_ = value;
    return *this;
}

ISettingsModel& SettingsModel::set(Switch which, bool value) {
    change(switches_[which], value, ranges::find(rules, which, &SwitchRule::which)->changed);
    return *this;
}

} // namespace escape
