/// What a level's screens send to the game context, which also passes it on to the other screens.
///
/// Each SHOW_HIGHLIGHT carries the point on the stage at which a walkthrough's marker belongs.
#pragma once

#include "escape/Prelude.h"

namespace escape {

LARKMONT_ENUM(ViewViewMessage, BG_LOADED, ITEM_CLICKED, ITEM_DOWN, ITEM_UP, SHOW_HIGHLIGHT, ANIMATION_STARTED,
              ANIMATION_PROGRESS, ANIMATION_COMPLETE);

/// ITEM_ADDED and ITEM_REMOVED carry the number of cells after the change. ITEM_NO_USE: the chosen thing was dropped
/// on a carried thing that it does not go with.
LARKMONT_ENUM(InventoryViewMessage, ITEM_SELECT_UNSELECT, ZOOM_CLICKED, SHOW_HIGHLIGHT, ITEM_ADDED, ITEM_REMOVED,
              ITEM_DRAG_COMPLETE, ITEM_NO_USE);

LARKMONT_ENUM(ItemInfoViewMessage, TOUCHED);

LARKMONT_ENUM(ControlsViewMessage, GOTO_PREV_LOCATION, GOTO_NEXT_VIEW, GOTO_PREV_VIEW, SHOW_HIGHLIGHT);

LARKMONT_ENUM(MiniGameViewMessage, COMPLETE, EXIT, DISPOSED, UPDATE_PROGRESS, COMPLETE_PENDING, SHOW_TOOLTIP,
              SHOW_HIGHLIGHT, PICK_SUITABLE_HINT, CHANGE_ITEM_STATE, ENABLE_ITEM, DISABLE_ITEM, UNLOCK_ITEM, LOCK_ITEM,
              CONSUME_ITEM, COLLECT_ITEM, ENABLE_ANIM_ITEM, PLAY_ANIM_ITEM, OPENED);

LARKMONT_ENUM(GameUserInterfaceViewMessage, PAUSE_CLICKED, HINT_CLICKED);

LARKMONT_ENUM(ScenarioViewMessage, START_PLAYBACK, PLAY_NEXT_ACTION, STOP_PLAYBACK, HIGHLIGHT_SHOWN, SHOW_ALERT);

LARKMONT_ENUM(ShowHintPopupViewMessage, BUY_HINT_CLICKED, BUY_COINS_CLICKED);

LARKMONT_ENUM(ShopPopupViewMessage, SHOW_VIDEO_CLICKED, SHOW_ALERT);

LARKMONT_ENUM(TextHintViewMessage, TOUCHED);

LARKMONT_ENUM(HintVideoViewerViewMessage, COMPLETE, CANCEL);

/// The player closed a star's screen.
LARKMONT_ENUM(LevelStarsViewMessage, CLOSED);

} // namespace escape
