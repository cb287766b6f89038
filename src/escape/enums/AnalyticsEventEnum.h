/// The texts under which the game's events are reported to analytics.
#pragma once

#include "escape/Prelude.h"

namespace escape {

// The three texts together tell an event apart, and the name alone does not: "Complete" is used
// for a level, for a minigame and for a rewarded video. The fields are filled by position, so
// swapping two of the texts would still compile. The pointers own nothing; the constants below
// give them string literals, which last as long as the program.
struct AnalyticsEvent {
    const char* name;
    const char* category;
    const char* label = ""; ///< empty for an event without one
};

// Holds nothing but constants, so no object of it is needed. As static constexpr members they are
// implicitly inline, and several source files can include this header without a clash of
// definitions. The ITEM_ events share the category "Level progress" and the label "Item", and
// differ in name.
struct AnalyticsEventEnum {
    static constexpr AnalyticsEvent LEVEL_COMPLETE{"Complete", "Level progress", "Level"};
    static constexpr AnalyticsEvent LEVEL_START{"Start", "Level progress", "Level"};
    static constexpr AnalyticsEvent ITEM_COLLECTED{"Collected", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_COMBINED{"Combined", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_STATE_CHANGED{"State Changed", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_PLACED{"Placed", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_CONSUMED{"Consumed", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_LOCKED{"Locked", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_UNLOCKED{"Unlocked", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_ENABLED{"Enabled", "Level progress", "Item"};
    // Here "Label" is the category, and the label field stays empty. The category separates this
    // event from ITEM_ENABLED, whose name is the same.
    static constexpr AnalyticsEvent LABEL_ENABLED{"Enabled", "Label"};
    static constexpr AnalyticsEvent ITEM_DISABLED{"Disabled", "Level progress", "Item"};
    static constexpr AnalyticsEvent LABEL_DISABLED{"Disabled", "Label"};
    static constexpr AnalyticsEvent ITEM_MAKE_TOUCHABLE{"Made touchable", "Level progress", "Item"};
    static constexpr AnalyticsEvent ITEM_MAKE_UNTOUCHABLE{"Made untouchable", "Level progress", "Item"};
    static constexpr AnalyticsEvent MINIGAME_COMPLETE{"Complete", "Level progress", "Minigame"};
    static constexpr AnalyticsEvent MINIGAME_START{"Start", "Level progress", "Minigame"};
    static constexpr AnalyticsEvent LEVEL_GOTO_LOCATION{"Goto", "Level progress", "Level"};
    static constexpr AnalyticsEvent SHARE_COMMON_STARTED{"Common share start", "Share"};
    static constexpr AnalyticsEvent SHARE_COMMON_COMPLETE{"Common share complete", "Share"};
    static constexpr AnalyticsEvent SHARE_FACEBOOK_STARTED{"FB share start", "Share"};
    static constexpr AnalyticsEvent SHARE_FACEBOOK_COMPLETE{"FB share complete", "Share"};
    static constexpr AnalyticsEvent REWARDED_VIDEO_COMPLETE{"Complete", "Rewarded video"};
    // The name holds the place, and the category holds the action.
    static constexpr AnalyticsEvent RATE_FROM_MENU{"Menu", "Rate"};
    static constexpr AnalyticsEvent RATE_FROM_POPUP{"Popup", "Rate"};
    static constexpr AnalyticsEvent HINT_SHOW{"Show", "Hint"};
    static constexpr AnalyticsEvent CROSS_PROMO_CLICKED{"Click", "Crosspromo"};
    static constexpr AnalyticsEvent LEVEL_ALL_EVENTS_ITEM_COLLECTED{"#collect", "Event"};
    static constexpr AnalyticsEvent LEVEL_ALL_EVENTS_ITEM_COMBINED{"#combine", "Event"};
    static constexpr AnalyticsEvent LEVEL_ALL_EVENTS_ITEM_CONSUMED{"#consume", "Event"};
    static constexpr AnalyticsEvent LEVEL_ALL_EVENTS_MINIGAME_COMPLETE{"#complete", "Event"};
    // The name stops at a colon with no id after it, as in the three below, so the constant alone
    // does not say which hint or pack is meant.
    static constexpr AnalyticsEvent LEVEL_ALL_HINTS_USAGE{"id:", "Hint usages"};
    static constexpr AnalyticsEvent LEVEL_ALL_HINTS_BUY{"BUY-hint-id:", "Hint buy"};
    static constexpr AnalyticsEvent LEVEL_ALL_HINTS_REWARDED_VIDEO{"AD-id:", "Ad watched"};
    static constexpr AnalyticsEvent LEVEL_ALL_COINS_BUY{"BUY-coins-pack-id:", "Coins buy"};
    static constexpr AnalyticsEvent APPLICATION_ACTIVATION{"Activation", "Application"};
    static constexpr AnalyticsEvent APPLICATION_DEACTIVATION{"Deactivation", "Application"};
    static constexpr AnalyticsEvent STAR_COLLECTED{"Obtained", "Level progress"};
};

} // namespace escape
