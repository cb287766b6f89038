/// What a screen's mediator derives from: a base for each canvas, for popups, and for screens that follow a state.
#pragma once

#include "devkit/utils/PlatformUtils.h"
#include "escape/models/state/StateModel.h"
#include "escape/views/mediators/AbstractAppView.h"
#include "escape/views/mediators/MainViewMessages.h"
#include "escape/views/ui/common/GameConstantSizeUIContainer.h"

namespace escape {

class IMainView : public virtual IAppView {};
class ILobbyView : public virtual IAppView {};
class IGameView : public virtual IAppView {};
class ILobbyStateView : public virtual ILobbyView {};
class IGameStateView : public virtual IGameView {};

class MainView : public AbstractAppView, public virtual IMainView {
protected:
    explicit MainView(Modal modal = Modal::No) : AbstractAppView(mainCanvas, modal) {}

    Class uiContainerImplementation() const override { return classOf<GameConstantSizeUIContainer>; }
};

class LobbyView : public AbstractAppView, public virtual ILobbyView {
protected:
    LobbyView() : AbstractAppView(lobbyCanvas, Modal::Yes) {}

    Class uiContainerImplementation() const override { return classOf<GameConstantSizeUIContainer>; }
};

class GameView : public AbstractAppView, public virtual IGameView {
protected:
    explicit GameView(Modal modal = Modal::No) : AbstractAppView(gameCanvas, modal) {}
};

/// A modal screen that tells its context's other screens whenever it is shown or hidden: `PopupView<GameView>`.
template <std::derived_from<AbstractAppView> CanvasView>
class PopupView : public CanvasView {
public:
    void show() override {
        CanvasView::show();
        this->bubbleMessage(PopupViewMessage::SHOWN);
    }

    void hide() override {
        CanvasView::hide();
        this->bubbleMessage(PopupViewMessage::HIDDEN);
    }

protected:
    PopupView() : CanvasView(Modal::Yes) {}
};

/// A screen that decides whether it shows whenever a fade has covered it, and whenever its canvas is shown.
template <std::derived_from<AbstractAppView> CanvasView>
class StateView : public CanvasView {
protected:
    explicit StateView(const char* stateModelName) : stateModel(this, stateModelName) {}

    virtual void checkState() = 0;

    void initView() override {
        CanvasView::initView();
        this->addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, {this, &StateView::checkState});
    }

    void onContextViewContainerShown() override {
        CanvasView::onContextViewContainerShown();
        checkState();
    }

    Autowired<IStateModelImmutable> stateModel;
};

class AbstractLobbyStateView : public StateView<LobbyView>, public virtual ILobbyStateView {
protected:
    AbstractLobbyStateView() : StateView("lobbyStateModel") {}
};

class AbstractGameStateView : public StateView<GameView>, public virtual IGameStateView {
protected:
    AbstractGameStateView() : StateView("gameStateModel") {}

    bool isInMiniGame() const {
        const AbstractState state = stateModel->currentState();
        return state == GameState::LOAD_MINIGAME_FADE_STARTED || state == GameState::LOAD_MINIGAME_FADE_COMPLETE;
    }

    /// On Android a video hint plays in the system's own player, and the level's screens stay as they are.
    bool showsInlineHintVideo() const {
        return stateModel->currentState() == GameState::HINT_VIDEO && !PlatformUtils::isAndroid();
    }
};

} // namespace escape
