/*
 * Looks up how each state is entered in one table, shared by the three contexts. The transition
 * getters of AbstractState search it by state, and getStateByName() searches it by name among the
 * lobby rows.
 */
#include "escape/models/state/States.h"

namespace escape {
namespace {

struct Transition {
    AbstractState state;
    // Seconds. These defaults also serve states without a row, through the empty Transition in
    // transitionInto().
    double time = 0.3;
    TransitionType type = TransitionType::FADE_IN_OUT;
};

// A lobby state must keep its row even if the defaults would suit it, because getStateByName()
// knows only the states listed here. A time of 0 means no fade time, as for PAUSE_MENU.
const Transition transitions[] = {
    {MainState::LOBBY, 0.75},
    {MainState::GAME, 0.75},
    {MainState::PRELOADER, 0.3},
    {LobbyState::MAIN_MENU, 0.3},
    {LobbyState::LEVEL_SELECT_MENU, 0.3},
    {LobbyState::LEVEL_COMPLETE_MENU, 0},
    {LobbyState::PAUSE_MENU, 0},
    {LobbyState::GAME_LIST_MENU, 0},
    {GameState::LOAD_VIEW_BG_FADE_STARTED, 0.4, TransitionType::FADE_IN},
    {GameState::LOAD_VIEW_BG_FADE_COMPLETE, 0.4, TransitionType::FADE_OUT},
    {GameState::LOAD_MINIGAME_FADE_STARTED, 0.3, TransitionType::FADE_IN},
    {GameState::LOAD_MINIGAME_FADE_COMPLETE, 0.3, TransitionType::FADE_OUT},
    {GameState::MINIGAME_EXIT, 0.3},
    {GameState::HINT_VIDEO, 0.3},
    {GameState::HINT_VIDEO_EXIT, 0.3},
};

Transition transitionInto(AbstractState state) {
    const auto found = ranges::find(transitions, state, &Transition::state);
    return found == std::end(transitions) ? Transition{} : *found;
}

} // namespace

double AbstractState::transitionTime() const {
    return transitionInto(*this).time;
}

TransitionType AbstractState::transitionType() const {
    return transitionInto(*this).type;
}

LobbyState getStateByName(std::string_view name) {
    // The type test comes first, so a main or game state's name, such as "GAME", is not accepted
    // and ends in the throw.
    for (const auto& transition : transitions)
        if (transition.state.is<LobbyState>() && transition.state.name() == name)
            return transition.state.as<LobbyState>();
    throw Error("Invalid lobby state name: {}", name);
}

Record lobbyStateData(LobbyState state) {
    return {{"state", state}, {"stateName", Enum(state).name()}};
}

} // namespace escape
