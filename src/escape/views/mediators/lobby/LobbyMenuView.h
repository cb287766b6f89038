/// What the mediators of the lobby's menus have in common.
#pragma once

#include "escape/models/alert/AlertModel.h"
#include "escape/models/locale/LocaleModel.h"
#include "escape/views/mediators/CanvasViews.h"
#include "escape/views/mediators/LobbyViewMessages.h"
#include "escape/views/ui/settingsMenu/SettingsMenuPanelUI.h"

namespace escape {

class LobbyMenuView : public AbstractLobbyStateView {
protected:
    /// The keys of an alert's texts. It has no cancel button: closing it declines.
    struct Alert {
        const char* title;
        const char* text;
        const char* okLabel;
        Class okCommand{};
    };

    explicit LobbyMenuView(LobbyState shownIn) : shownIn_(shownIn) {}

    bool inOwnState() const { return stateModel->currentState() == shownIn_; }
    bool alertIsOpen() const { return alertModel->isShown(); }
    void checkState() override { showIf(inOwnState()); }

    /// Whenever `ui` sends `heard`, bubbles `sent` with the data of a change to that state.
    void leadTo(LobbyState state, const Ref<IPanelUI>& ui, Enum heard, Enum sent);
    void updateOn(const Ref<IPanelUI>& ui, std::initializer_list<Enum> changes);

    void sendAlert(Enum sent, const Alert& alert);
    /// The same, unless an alert is open or the lobby is on its way to another screen.
    void offerAlert(Enum sent, const Alert& alert);

    /// Passes the panel's three switches on as messages of that family, and keeps them showing their models.
    template <class ViewMessage>
    void connectSettings(const Ref<ISettingsMenuPanelUI>& ui) {
        relay(ui, SettingsMenuPanelUIMessage::LOCALE_CLICKED, ViewMessage::LOCALE_CLICKED);
        relay(ui, SettingsMenuPanelUIMessage::MUSIC_CLICKED, ViewMessage::MUSIC_CLICKED);
        relay(ui, SettingsMenuPanelUIMessage::SFX_CLICKED, ViewMessage::SFX_CLICKED);
        updateOn(ui, {LocaleModelMessage::LOCALE_CHANGED, SoundModelMessage::SOUND_CHANGED});
    }

private:
    Autowired<ILocaleModelImmutable> localeModel{this, "localeModel"};
    Autowired<IAlertModelImmutable> alertModel{this};

    const LobbyState shownIn_;
};

} // namespace escape
