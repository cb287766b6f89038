/// Hosts the mini-game being played: it builds the screen that the level names, and speaks for it to the game.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/models/appState/AppModel.h"
#include "escape/models/config/engine/EngineConfigModel.h"
#include "escape/models/level/ILevelModel.h"
#include "escape/models/resources/IResourceModels.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/minigame/IMiniGameUI.h"
#include "escape/views/ui/minigame/MiniGameContainerUI.h"

namespace escape {

class IMiniGameView : public virtual IGameStateView {};

class MiniGameView final : public AbstractGameStateView, public virtual IMiniGameView {
public:
    /// Also closes the screen, and stores its progress.
    void hide() override;

private:
    Class uiContainerImplementation() const override { return classOf<MiniGameContainerUI>; }
    void initView() override;
    void checkState() override;

    void open();
    Class screenClassOf(const IMiniGameModelImmutable& miniGame) const;
    Ref<IMiniGameUI> buildScreen(const Ref<IMiniGameModelImmutable>& miniGame) const;
    void connectScreen();
    void storeProgress();
    /// Stores what the screen shows, unless the mini-game holds it already, and leaves the screen as it is.
    void keepProgress();
    void disposeMiniGameUI();
    void removeScreen();

    void onDrop(const IMessage& message);
    void onPlaybackStarted();
    void onNextStep();
    void releaseAfterPlayback();
    void highlight();

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};
    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};
    Autowired<IEngineConfigModelImmutable> engineConfig{this};
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IMiniGameResourcesModel> miniGameResourcesModel{this};
    Autowired<IButtonUI> exitBtnUI{this, "miniGameExitButton"};

    /// Empty while no mini-game is open.
    Ref<IMiniGameUI> miniGameUI;
    bool isKeepingProgress = false;
};

} // namespace escape
