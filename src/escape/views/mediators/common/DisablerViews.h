/// The topmost screen of a canvas, which swallows every touch while the application is locked or a bar code is read.
#pragma once

#include "escape/models/appState/AppModel.h"
#include "escape/views/mediators/AbstractAppView.h"

namespace escape {

class IDisablerView : public virtual IAppView {};
class ILobbyDisablerView : public virtual IDisablerView {};
class IGameDisablerView : public virtual IDisablerView {};

class DisablerView : public AbstractAppView, public virtual IDisablerView {
public:
    void show() override;

protected:
    explicit DisablerView(const char* canvas) : AbstractAppView(canvas) {}

    void initView() override;

private:
    void followLock() { showIf(appModel->locked()); }
    void hideUnlessLocked();

    Autowired<IAppModelImmutable> appModel{this};
    Ref<IUIClip> blocker_;
};

class LobbyDisablerView final : public DisablerView, public virtual ILobbyDisablerView {
public:
    LobbyDisablerView() : DisablerView(lobbyCanvas) {}
};

class GameDisablerView final : public DisablerView, public virtual IGameDisablerView {
public:
    GameDisablerView() : DisablerView(gameCanvas) {}
};

} // namespace escape
