/// An item: anything that the player can tap, unlock, switch, carry, combine or use up.
#pragma once

#include "escape/models/levelObjects/item/ItemVo.h"

namespace escape {

class IMiniGameModelImmutable;

/// HANDLE_ON_CHANGE_ACTION carries {actionVo, targetItemId}.
LARKMONT_ENUM(ItemModelMessage, INTERACTION_OCCURRED, PRE_INTERACTION_OCCURRED, POST_INTERACTION_OCCURRED,
              SELECT_UNSELECT, STATE_CHANGED, COLLECTED, LOCKED_CHANGED, CONSUMED, ENABLED_CHANGED, TOUCHABLE_CHANGED,
              HANDLE_ON_CHANGE_ACTION);

class IItemModelImmutable : public virtual ILevelObjectModelImmutable {
public:
    virtual bool locked() const = 0;
    virtual bool touchable() const = 0;
    /// Any number may be stored, whatever stateCount() says.
    virtual int currentState() const = 0;
    /// Stays true when the item is used up: the inventory holds what is collected and not consumed.
    virtual bool collected() const = 0;
    virtual bool consumed() const = 0;
    virtual bool selected() const = 0;
    /// Milliseconds since 1970; NaN until the first collection.
    virtual double collectedTimestamp() const = 0;
    virtual const OptionalText& miniGameCorrectResult() const = 0;
    /// The lock named by showProgressOfMiniGame, whose stored progress the item's picture follows; none for most.
    virtual const Ref<IMiniGameModelImmutable>& shownMiniGame() const = 0;
    /// A word for the last change, such as "collect"; recorded scenarios are named after it.
    virtual const OptionalText& lastActionWithMe() const = 0;

    const OptionalText& inventoryAssetId() const { return config().inventoryAssetId; }
    int inventoryPriority() const { return config().inventoryPriority; }
    const OptionalText& isPlaceHolderFor() const { return config().isPlaceHolderFor; }
    const OptionalText& showCorrectResultOfMiniGame() const { return config().showCorrectResultOfMiniGame; }
    const OptionalText& showProgressOfMiniGame() const { return config().showProgressOfMiniGame; }
    const OptionalText& localeDependant() const { return config().localeDependant; }
    bool collectable() const { return config().collectable; }
    bool consumeAffectsProgress() const { return config().consumeAffectsProgress; }
    bool analyticsSending() const { return config().analyticsSending; }
    int stateCount() const { return config().stateCount; }
    bool forceStateChange() const { return config().forceStateChange; }
    const std::optional<Texts>& barCode() const { return config().barCode; }
    const std::optional<Texts>& unlocksItems() const { return config().unlocksItems; }
    bool containsItemToUnlock(const std::string& itemId) const;
    bool canBeManuallyCombined() const;

    OptionalText currentStateSoundId() const;
    const Texts& stateChangeSoundIdList() const { return config().stateChangeSoundIdList; }
    const std::string& collectSoundId() const { return config().collectSoundId; }
    const std::string& combineSoundId() const { return config().combineSoundId; }
    const OptionalText& lockedSoundId() const { return config().lockedSoundId; }
    const OptionalText& unlockSoundId() const { return config().unlockSoundId; }
    const OptionalText& lockSoundId() const { return config().lockSoundId; }
    const OptionalText& enableSoundId() const { return config().enableSoundId; }
    const OptionalText& disableSoundId() const { return config().disableSoundId; }
    const OptionalText& consumeSoundId() const { return config().consumeSoundId; }

    /// The first two read the flat record of "1.0" data, and so are false in "2.0".
    bool onTouchRedirectsToLocation() const;
    bool onTouchChangesState() const;
    bool onTouchCollectsItem() const { return collectable() && !locked(); }
    /// The lock that a tap opens, locked or not.
    OptionalText miniGameOnTouch() const;
    /// Whether a tap does more than have the item described: it runs actions of its own, or takes the item.
    bool actsOnTouch() const;
    /// Whether a tap hands out a star, which its own popup then names.
    bool collectsStarsOnTouch() const;
    /// Whether the level gives that carried thing a part in a touch of this item.
    bool isUsedWith(const std::string& itemId) const;

    bool hasTouch() const { return config().onTouch != nullptr; }
    bool hasTouchDown() const { return config().onTouchDown != nullptr; }
    bool hasTouchUp() const { return config().onTouchUp != nullptr; }
    bool hasInteractSuccess() const { return onInteractSuccess() != nullptr; }
    /// Run by the interaction command; the item never announces it.
    const Ref<ActionVo>& onInteractSuccess() const { return config().onInteractSuccess; }
    const Ref<ActionVo>& onZoom() const { return config().onZoom; }

protected:
    const ItemVo& config() const override = 0;
};

/// The item only records and announces; whether an operation is allowed is for the commands to say. Each operation sets
/// its fields, sends its message, and then announces the action that the level attaches to it.
class IItemModel : public virtual IItemModelImmutable, public virtual ILevelObjectModel {
public:
    virtual void interactionOccurred() = 0;
    virtual void preInteractionOccurred() = 0;
    virtual void postInteractionOccurred() = 0;
    virtual void consume() = 0;
    virtual void collect() = 0;
    virtual void unlock() = 0;
    virtual void lock() = 0;
    virtual void zoom() = 0;

    virtual IItemModel& setSelected(bool value) = 0;
    virtual IItemModel& setTouchable(bool value) = 0;
    virtual IItemModel& setMiniGameCorrectResult(const OptionalText& value) = 0;
    virtual IItemModel& setShownMiniGame(Ref<IMiniGameModelImmutable> miniGame) = 0;

    virtual IItemModel& setCurrentState(int state) = 0;
    virtual IItemModel& nextState() = 0;
    /// Returns to state 0 if the item does so when the player leaves its view.
    virtual void resetState() = 0;

    /// The id of what this item and the other turn into, or none.
    OptionalText combineWith(const std::string& itemId) const;
};

} // namespace escape
