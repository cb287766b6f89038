/*
 * Binds the music, sound effects and language buttons to their models and turns their clicks into
 * panel messages; update() passes on to all three, so it needs initUIComponents() to have set them
 * first.
 */
#include "escape/views/ui/settingsMenu/SettingsMenuPanelUI.h"

namespace escape {

void SettingsMenuPanelUI::update() {
    AbstractPanelUI::update();
    localeBtn_->update();
    sfxBtn_->update();
    musicBtn_->update();
}

void SettingsMenuPanelUI::initUIComponents() {
    musicBtn_ = bind<SoundButtonUI>(container()->reel("musicBtn"), musicModel.get());
    sfxBtn_ = bind<SoundButtonUI>(container()->reel("sfxBtn"), sfxModel.get());
    localeBtn_ = bind<LocaleButtonUI>(container()->reel("localeBtn"), localeModel.get());
    sendOnClick(*localeBtn_, SettingsMenuPanelUIMessage::LOCALE_CLICKED);
    sendOnClick(*musicBtn_, SettingsMenuPanelUIMessage::MUSIC_CLICKED);
    sendOnClick(*sfxBtn_, SettingsMenuPanelUIMessage::SFX_CLICKED);
}

} // namespace escape
