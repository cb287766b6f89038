/// Plays the lobby's theme and the clicks of its buttons.
#pragma once

#include "escape/audio/AudioView.h"

namespace escape {

class ILobbyAudioView : public virtual IAudioView {};

class LobbyAudioView final : public AudioView, public virtual ILobbyAudioView {
public:
    void init() override;

private:
    void resumeTheme() override;
    void onLevelChanged();
};

} // namespace escape
