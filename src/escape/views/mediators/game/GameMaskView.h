/// Dims the level while one of its popups is open or the game is paused.
#pragma once

#include "escape/models/pause/PauseModel.h"
#include "escape/views/mediators/CanvasViews.h"

namespace escape {

class IGameMaskView : public virtual IGameView {};

class GameMaskView final : public GameView, public virtual IGameMaskView {
public:
    /// These give and take back one reason to dim; open popups keep theirs.
    void show() override { setReason(this, true); }
    void hide() override { setReason(this, false); }

private:
    void initView() override;
    void setReason(const IMessageDispatcher* source, bool dims);

    Autowired<IPauseModelImmutable> pauseModel{this};
    /// A popup counts once, however often it is shown while open.
    std::set<const IMessageDispatcher*> reasons_;
};

} // namespace escape
