/// The menu over a paused level.
#pragma once

#include "escape/views/ui/settingsMenu/SettingsMenuPanelUI.h"

namespace escape {

LARKMONT_ENUM(PauseMenuUIMessage, CONTINUE_CLICKED, EXIT_CLICKED);

class IPauseMenuUI : public virtual ISettingsMenuPanelUI {};

class PauseMenuUI final : public SettingsMenuPanelUI, public virtual IPauseMenuUI {
public:
    PauseMenuUI() : SettingsMenuPanelUI("pause_menu") {}

private:
    void initUIComponents() override {
        SettingsMenuPanelUI::initUIComponents();
        // Either button may be absent from the movie, and is then simply not bound.
        if (hasLayer("exitBtn"))
            bindTextButton("exitBtn", PauseMenuUIMessage::EXIT_CLICKED, "pause_menu_exitBtn");
        if (hasLayer("continueBtn"))
            bindTextButton("continueBtn", PauseMenuUIMessage::CONTINUE_CLICKED, "pause_menu_continueBtn");
        // Comes last, so that the first refresh runs with the base's controls and both of these
        // buttons already bound.
        update();
    }
};

} // namespace escape
