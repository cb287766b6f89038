/// A mini-game's screen as its host sees it.
#pragma once

#include "escape/Prelude.h"

#include "devkit/ui/UIClip.h"

namespace escape {

/// SHOW_TOOLTIP carries a key of the level's texts. The item messages carry {id}, or {itemId} or {state} for a change
/// of state, and may add {progressSnapshot} or {json} to store the progress in the same step. PROGRESS_CHANGED says
/// that the player's move changed what progressSnapshot() gives: the host stores it at once, without redrawing the
/// screen from it, as UPDATE_PROGRESS would. NO_USE says that the chosen thing was tried on the screen and is of no
/// use there.
LARKMONT_ENUM(MiniGameUIMessage, COMPLETE, EXIT, UPDATE_PROGRESS, COMPLETE_PENDING, SHOW_TOOLTIP, CHANGE_ITEM_STATE,
              ENABLE_ITEM, DISABLE_ITEM, UNLOCK_ITEM, LOCK_ITEM, CONSUME_ITEM, COLLECT_ITEM, ENABLE_ANIM_ITEM,
              PLAY_ANIM_ITEM, PROGRESS_CHANGED, NO_USE);

class IMiniGameUI : public virtual IUIClip {
public:
    /// What the next opening is to start from.
    virtual Record progressSnapshot() const = 0;
    /// A free text from a hint or a walkthrough.
    virtual void invoke(const std::string& params) = 0;
    virtual void localize() = 0;
    /// The stored progress has changed, or an item that the screen depends on.
    virtual void updateProgress() = 0;
    /// Whether a carried thing let go at that point of the stage is the screen's to try, as a lock that waits for one.
    virtual bool takesDropAt(Point global) const = 0;
};

} // namespace escape
