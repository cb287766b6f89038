/// Paces a walkthrough: it marks the target of each step, runs the steps that play by themselves, and ends it.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/models/scenario/ScenarioPlayerModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

class IScenarioView : public virtual IGameView {};

/// While it shows, the back key is its own, and never pauses the game.
class ScenarioView final : public GameView, public virtual IScenarioView {
public:
    void dispose() override;

private:
    void initView() override;
    void listen();

    void requestPlayback();
    void beginPlayback();
    void awaitMarker();
    void showMarker();
    void runStep();

    void chooseMarker();
    void placeMarker(const IMessage& highlight);
    void hideMarkers();

    /// Waits for a mini-game that the last step has opened.
    void complete();
    void finish();
    void interrupt();
    void stopPlayback();
    void stopAwaitingMiniGame();

    /// Replaces the wait that is pending.
    void after(double seconds, Callback<> call);
    bool stepIsAutoPlay() const { return scenarioPlayerModel->currentAction()->autoPlay; }

    Autowired<ILevelModelImmutable> levelModel{this};
    Autowired<IScenarioPlayerModelImmutable> scenarioPlayerModel{this};
    Autowired<ILocaleModelImmutable> localeModel{this, contextTexts};
    Autowired<ILocaleModelImmutable> inGameUILocale{this, inGameUITexts};
    Autowired<IReelBundle> bundle{this, inGameUIBundle};

    /// A marker joins the screen when it is first given a place.
    Ref<ILumoReel> autoPlayMarker;
    Ref<ILumoReel> guidedMarker;
    Ref<ILumoReel> marker;
    const Ref<DelayedCall> wait = make<DelayedCall>(nullptr, 0);
};

} // namespace escape
