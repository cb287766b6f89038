/// A level's own controls: the pause button, the hint button with the player's coins, and the tooltip that says what
/// has just happened.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/hint/HintListModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/models/user/IUserModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/toolTip/ToolTipUI.h"
#include "platform/input/InputEvents.h"

namespace escape {

class IGameUserInterfaceView : public virtual IGameStateView {};

class GameUserInterfaceView final : public AbstractGameStateView, public virtual IGameUserInterfaceView {
public:
    void dispose() override;

private:
    void initView() override;
    void addButtons();
    void listenForButtons();
    void listenForItems();
    void listenForRemarks();

    void checkState() override { hideOrShow(); }
    void hideOrShow();
    void update();
    void onCoinsChanged();
    void setButtonsTouchable(bool touchable);
    void followMiniGameCompletion();

    /// Blinks until it is stopped.
    void highLightHintButton();
    void stopBlinking();

    /// Whenever an item sends `change`, shows the text under its id and the suffix that `suffixFor` chooses.
    void describeOn(Enum change, const char* (*suffixFor)(const IItemModelImmutable&));
    void describeInteraction(const IMessage& message);
    void sayNoUse();
    void describeStep();
    void displayItemInfoToolTip(const IItemModelImmutable& item, const char* suffix);
    /// Whether the carried thing that the player has chosen is being tried where the level gives it no part.
    bool isWrongUse(const IItemModelImmutable& item) const;
    /// Answers whether the level has a text of that key.
    bool displayToolTip(const std::string& key);
    void showText(const std::string& text);
    void noteTouchedThing(TouchEvent& event);
    void onLockOpened(const IMessage& opened);
    void onViewShown(const IMessage& shown);
    void keepToolTipClear() { toolTip->keepClearOf(keptInView()); }
    /// What a caption should leave in view: the thing last touched, and every piece drawn on the lock or the view.
    std::vector<Rectangle> keptInView() const;
    /// A lock fills the screen, so there the text keeps to the row of its exit button.
    void placeToolTip();
    void hideToolTip();

    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};
    Autowired<ILocaleModelImmutable> localeModel{this, contextTexts};
    Autowired<ILocaleModelImmutable> inGameUILocale{this, inGameUITexts};
    Autowired<IReelBundle> bundle{this, inGameUIBundle};
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IHintListModelImmutable> hintListModel{this};
    Autowired<IButtonUI> exitButton{this, "miniGameExitButton"};

    Ref<IToolTipUI> toolTip;
    /// The thing that the last touch began on, in the stage's space: the text that answers it stands clear of it.
    std::optional<Rectangle> touchedThing;
    std::weak_ptr<DisplayObject> lockScreen;
    std::weak_ptr<DisplayObject> sceneScreen;
    /// Once a view's things are in place, a line brought up on the way to it moves clear of them.
    Ref<DelayedCall> replacing;
    Ref<ILumoReel> hintArt;
    const Ref<ButtonUI> pauseButton = make<ButtonUI>();
    const Ref<ButtonUI> hintButton = make<ButtonUI>();
    const Ref<LabelUI> coins = make<LabelUI>();
    const Ref<Tween> blinking = make<Tween>();
};

} // namespace escape
