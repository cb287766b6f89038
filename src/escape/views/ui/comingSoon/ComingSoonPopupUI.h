/// The popup that says that a level is still under construction.
#pragma once

#include "devkit/assets/image/ImageLoader.h"
#include "escape/views/ui/AbstractPanelUI.h"

namespace escape {

LARKMONT_ENUM(ComingSoonPopupUIMessage, CLOSE_CLICKED);

class IComingSoonPopupUI : public virtual IPanelUI {};

class ComingSoonPopupUI final : public AbstractPanelUI, public virtual IComingSoonPopupUI {
public:
    ComingSoonPopupUI() : AbstractPanelUI("coming", inGameUIBundle) {}

    void dispose() override;

private:
    void initUIComponents() override;
    void showPicture();

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath"};

    Ref<IImageLoader> picture_;
    /// Empty once the picture has taken its place.
    Ref<ILumoImage> placeholder_;
};

} // namespace escape
