/// What each context can show, and the fade with which each of those states is entered.
#pragma once

#include "escape/Prelude.h"

namespace escape {

/// Cover the screen and stay covered; uncover it; or cover it and uncover it at once.
LARKMONT_ENUM(TransitionType, FADE_IN, FADE_OUT, FADE_IN_OUT);

LARKMONT_ENUM(MainState, LOBBY, GAME, PRELOADER);

LARKMONT_ENUM(LobbyState, MAIN_MENU, LEVEL_SELECT_MENU, LEVEL_COMPLETE_MENU, PAUSE_MENU, GAME_LIST_MENU);

/// The scene stays covered from a FADE_STARTED state to its FADE_COMPLETE, for as long as the loading takes.
LARKMONT_ENUM(GameState, LOAD_VIEW_BG_FADE_STARTED, LOAD_VIEW_BG_FADE_COMPLETE, LOAD_MINIGAME_FADE_STARTED,
              LOAD_MINIGAME_FADE_COMPLETE, MINIGAME_EXIT, HINT_VIDEO, HINT_VIDEO_EXIT);

/// A state of any of the three contexts, or none: `stateModel->currentState() == LobbyState::MAIN_MENU`.
class AbstractState : public Enum {
public:
    AbstractState() = default;
    AbstractState(MainState state) : Enum(state) {}
    AbstractState(LobbyState state) : Enum(state) {}
    AbstractState(GameState state) : Enum(state) {}

    /// In seconds.
    double transitionTime() const;
    TransitionType transitionType() const;
};

/// Throws for a text that names no lobby state.
LobbyState getStateByName(std::string_view name);

/// The data with which a message or a command asks for a lobby state.
Record lobbyStateData(LobbyState state);

} // namespace escape
