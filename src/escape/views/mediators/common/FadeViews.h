/// Each context shows every change of its state as a fade to black and back; its screens switch at full cover.
#pragma once

#include "escape/models/state/StateModel.h"
#include "escape/views/mediators/AbstractAppView.h"
#include "escape/views/ui/fade/FadeUI.h"

namespace escape {

class IFadeView : public virtual IAppView {};
class IMainFadeView : public virtual IFadeView {};
class ILobbyFadeView : public virtual IFadeView {};
class IGameFadeView : public virtual IFadeView {};

// The subclass names the canvas and the state model together, and the two must belong to the same
// context.
class AbstractFadeView : public AbstractAppView, public virtual IFadeView {
protected:
    AbstractFadeView(const char* canvas, const char* stateModelName)
        : AbstractAppView(canvas), stateModel(this, stateModelName) {}

    void initView() override;
    // The base hides this screen along with its canvas but does not show it again, and there is no
    // checkState() here to do so. Without this line later fades would run unseen.
    void onContextViewContainerShown() override { show(); }

    Autowired<IStateModelImmutable> stateModel;

private:
    void onStateChanged();
    void fadeIn();
    // Bubbles first and reads the state afterwards, because the screens may change it on hearing
    // the message.
    void onCovered();
    void fadeOut();

    // Made in initView(), so nothing can fade before the view has joined its context.
    Ref<IFadeUI> cover_;
};

class MainFadeView final : public AbstractFadeView, public virtual IMainFadeView {
public:
    MainFadeView() : AbstractFadeView(mainCanvas, "mainStateModel") {}
};

class LobbyFadeView final : public AbstractFadeView, public virtual ILobbyFadeView {
public:
    LobbyFadeView() : AbstractFadeView(lobbyCanvas, "lobbyStateModel") {}
};

class GameFadeView final : public AbstractFadeView, public virtual IGameFadeView {
public:
    GameFadeView() : AbstractFadeView(gameCanvas, "gameStateModel") {}
};

} // namespace escape
