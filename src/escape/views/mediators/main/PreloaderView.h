/// Shows the loading screen from the start of the program, and again while a level loads. The main context hides it.
#pragma once

#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/ui/preloader/PreloaderUI.h"

namespace escape {

class IPreloaderView : public virtual IMainView {};

class PreloaderView final : public MainView, public virtual IPreloaderView {
public:
    void show() override;
    void hide() override;

private:
    void initView() override;
    void onAssetsLoaded();
    void onCovered();

    Autowired<IStateModelImmutable> stateModel{this, "mainStateModel"};
    Ref<IPreloaderUI> ui_;
};

} // namespace escape
