/// Offers the navigation buttons that lead somewhere, and the arrow through which every mini-game is left.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/controls/ControlsUI.h"

namespace escape {

class IControlsView : public virtual IGameStateView {
public:
    /// This screen draws it and decides when it shows; the open mini-game hears it and may disable it.
    virtual Ref<IButtonUI> miniGameExitButton() const = 0;
};

class ControlsView final : public AbstractGameStateView, public virtual IControlsView {
public:
    Ref<IButtonUI> miniGameExitButton() const override { return exitButton; }
    /// These two leave the exit button alone.
    void hide() override { panel->hide(); }
    void show() override { panel->show(); }

private:
    void initView() override;
    void addExitButton();
    void listen();

    void checkState() override;
    void refresh();
    void updateButtons();
    void makeRoomForInventory(const IMessage& cellCount);

    void onPlaybackStarted();
    void onNextStep();
    void releaseAndRefresh();
    /// None when the walkthrough's step is not a movement.
    Ref<IButtonUI> buttonOfStep() const;
    void highlight();

    Autowired<ISettingsModelImmutable> settings{this};
    Autowired<IReelBundle> bundle{this, "inGameUIBundle"};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IMovementHistoryModelImmutable> history{this};

    Ref<IControlsUI> panel;
    const Ref<ButtonUI> exitButton = make<ButtonUI>();
};

} // namespace escape
