/// The base of the menus that carry the switches for music, sound effects and language.
#pragma once

#include "escape/models/settings/ISettingsModel.h"
#include "escape/views/ui/AbstractPanelUI.h"
#include "escape/views/ui/common/SoundButtonUI.h"

namespace escape {

LARKMONT_ENUM(SettingsMenuPanelUIMessage, LOCALE_CLICKED, MUSIC_CLICKED, SFX_CLICKED);

class ISettingsMenuPanelUI : public virtual IPanelUI {};

/// A tap changes nothing here: the switches follow their models at the next update().
class SettingsMenuPanelUI : public AbstractPanelUI, public virtual ISettingsMenuPanelUI {
public:
    void update() override;

protected:
    using AbstractPanelUI::AbstractPanelUI;

    void initUIComponents() override;

    Autowired<ISettingsModelImmutable> settingsModel{this};

private:
    Autowired<ISoundModelImmutable> sfxModel{this, "sfx"};
    Autowired<ISoundModelImmutable> musicModel{this, "music"};

    Ref<ISoundButtonUI> musicBtn_;
    Ref<ISoundButtonUI> sfxBtn_;
    Ref<ILocaleButtonUI> localeBtn_;
};

} // namespace escape
