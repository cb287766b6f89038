/// Shows the star screen whenever the player finds one of the level's hidden stars.
#pragma once

#include "escape/models/level/ILevelModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/itemInfo/ItemsInfoContainerUI.h"
#include "escape/views/ui/stars/LevelStarsUI.h"

namespace escape {

class ILevelStarsView : public virtual IGameView {};

class LevelStarsView final : public PopupView<GameView>, public virtual ILevelStarsView {
private:
    Class uiContainerImplementation() const override { return classOf<ItemsInfoContainerUI>; }
    void initView() override;
    void addScreen();
    void showStar(const IMessage& collected);
    void close();

    Autowired<ILevelModelImmutable> levelModel{this};

    Ref<ILevelStarsUI> screen;
};

} // namespace escape
