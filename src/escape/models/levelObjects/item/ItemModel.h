/// The standard item, and the base of a game's own kinds.
#pragma once

#include "escape/models/levelObjects/item/IItemModel.h"

namespace escape {

// Subclasses may override the operations, but the state getters are final and the fields private,
// so a subclass changes state through the inherited operations.
class ItemModel : public LevelObjectModel, public virtual IItemModel {
public:
    explicit ItemModel(Ref<ItemVo> vo);

    void init() override;

    bool locked() const final { return isLocked; }
    bool touchable() const final { return isTouchable; }
    int currentState() const final { return state; }
    bool collected() const final { return isCollected; }
    bool consumed() const final { return isConsumed; }
    bool selected() const final { return isSelected; }
    double collectedTimestamp() const final { return collectionTime; }
    const OptionalText& miniGameCorrectResult() const final { return shownAnswer; }
    const Ref<IMiniGameModelImmutable>& shownMiniGame() const final { return shownLock; }
    const OptionalText& lastActionWithMe() const final { return lastAction; }

    void interactionOccurred() override;
    void preInteractionOccurred() override;
    void postInteractionOccurred() override;
    void consume() override;
    void collect() override;
    void unlock() override;
    void lock() override;
    void zoom() override;

    ILevelObjectModel& setEnabled(bool value) override;
    IItemModel& setSelected(bool value) override;
    IItemModel& setTouchable(bool value) override;
    IItemModel& setMiniGameCorrectResult(const OptionalText& value) override;
    IItemModel& setShownMiniGame(Ref<IMiniGameModelImmutable> miniGame) override;
    IItemModel& setCurrentState(int value) override;
    IItemModel& nextState() override;
    void resetState() override;

    Value snapshot() const override;
    IAppObjectModel& setSnapshot(const Value& record) override;

protected:
    // Left open to overriding, so that a subclass with a record derived from ItemVo can narrow the
    // type again.
    const ItemVo& config() const override { return configAs<ItemVo>(); }

private:
    // The shared end of setCurrentState() and resetState(); the caller decides whether lastAction
    // changes.
    void enterState(int value);
    // For the three touch messages: the action is dropped once the item is collected, and the
    // target is the item itself.
    void reportTouch(ItemModelMessage message, const Ref<ActionVo>& action);
    // For changes of state: the action is always passed on, whether the item is collected or not.
    void report(ItemModelMessage message, const Ref<ActionVo>& action, const std::string& targetItemId = "");

    // These defaults hold until init() replaces those that the record configures.
    bool isLocked = false;
    bool isTouchable = true;
    bool isCollected = false;
    bool isConsumed = false;
    bool isSelected = false;
    int state = 0;
    double collectionTime = NaN;
    // Given from outside and absent from the snapshot, as is shownLock, so a newly restored model
    // needs both set again.
    OptionalText shownAnswer;
    Ref<IMiniGameModelImmutable> shownLock;
    // None until an operation names itself here; touches and selection leave it alone.
    OptionalText lastAction;
};

} // namespace escape
