/*
 * Starts the lobby once its resources are loaded. setUp() builds state, progress, commands and
 * screens in that order, after which the cloud comparison, sign-in and promotion commands run, and
 * READY is bubbled last. A failed load goes to failStart().
 */
#include "escape/contexts/LobbyContext.h"

#include "escape/commands/common/CloudCommands.h"
#include "escape/commands/common/LoadResourcesCommands.h"
#include "escape/commands/common/ProgressCommands.h"
#include "escape/commands/lobby/LevelFlowCommands.h"
#include "escape/commands/lobby/LobbyStateCommands.h"
#include "escape/commands/lobby/PromotionCommands.h"
#include "escape/commands/lobby/SignInCommands.h"
#include "escape/contexts/LobbyCommandTable.h"
#include "escape/engine/StartFailure.h"

namespace escape {

void LobbyContext::init() {
    ModuleContext::init();
    resources = createResourceModel<ILobbyResourcesModel>();
    executeCommand<LoadLobbyResourcesCommand>();
}

void LobbyContext::resourcesLoaded() {
    runStartStep([this] {
        setUp();
        // Covers a cloud snapshot that arrived before the commands were mapped. It has to follow
        // setUp(), which reads the local progress it is compared with.
        if (cloudSyncModel->awaitsComparison())
            executeCommand<CheckIfNeedToMergeSnapshotsCommand>();
        executeCommand<SignInAtLobbyStartCommand>();
        executeCommand<PromoteAtLobbyStartCommand>();
        bubbleMessage(ContextMessage::READY);
    });
}

void LobbyContext::loadFailed(const std::string& reason) {
    failStart(reason);
}

void LobbyContext::setUp() {
    createStateModel("lobbyStateModel");
    shareResources(*resources);
    // Loaded before the table is mapped, so a LEVEL_STARS_CHANGED sent while loading cannot
    // trigger the mapped SaveGameProgressCommand.
    executeCommand<LoadGameProgressCommand>();
    cloudSyncModel->markLocalProgressRead();
    mapLobbyCommands(*this);
    createScreens();
    // The screens must exist by now to show the first state.
    executeCommand<ChangeLobbyStateCommand>(lobbyStateData(LobbyState::MAIN_MENU));
    executeCommand<UpdatePreSelectedLevelCommand>();
}

} // namespace escape
