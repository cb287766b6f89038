/// The base of the popups that sit in the middle of the play area until the player taps anywhere.
#pragma once

#include "devkit/ui/controls/ButtonUI.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/itemInfo/ItemsInfoContainerUI.h"

namespace escape {

class TapToCloseView : public PopupView<GameView> {
public:
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    Class uiContainerImplementation() const override { return classOf<ItemsInfoContainerUI>; }
    void initView() override;
    /// Only asks for the popup to be closed: a command decides.
    virtual void onTouched() = 0;

private:
    /// It lies under the container and not in it, because the container is clipped short of the screen's edges.
    const Ref<ButtonUI> tapCatcher = make<ButtonUI>(false, false);
};

} // namespace escape
