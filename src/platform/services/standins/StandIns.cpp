/*
 * Builds the full set of local services, and passes an answer on to one of them by its name. Both
 * functions name the services one by one, so a new service needs an entry in each.
 */
#include "platform/services/standins/StandIns.h"

#include "platform/services/standins/LocalAdNetwork.h"
#include "platform/services/standins/LocalAnalytics.h"
#include "platform/services/standins/LocalCloud.h"
#include "platform/services/standins/LocalDevice.h"
#include "platform/services/standins/LocalExpansionFiles.h"
#include "platform/services/standins/LocalFullScreenPlayer.h"
#include "platform/services/standins/LocalSharing.h"
#include "platform/services/standins/LocalSignIn.h"

namespace platform {

Services makeStandIns() {
    // Designated initialisers have to follow the order in which Services declares its fields. A
    // field left out here would compile and keep its default.
    return {
        .signIn = make<LocalSignIn>(),
        .savedGames = make<LocalSavedGames>(),
        .cloudStore = make<LocalCloudStore>(),
        .ads = make<LocalAdNetwork>(),
        .analytics = make<LocalAnalyticsSdk>(),
        .firebase = make<LocalFirebase>(),
        .tracker = make<LocalTracker>(),
        .permissions = make<LocalPermissions>(),
        .expansionFiles = make<LocalExpansionFiles>(),
        .sharing = make<LocalSharing>(),
        .scanner = make<LocalScanner>(),
        .fullScreenPlayer = make<LocalFullScreenPlayer>(),
        .network = make<LocalNetworkInfo>(),
    };
}

void setStandInAnswer(const Services& services, std::string_view name, std::string_view answer) {
    // The services have different interfaces, so the table holds them as Object and the cast below
    // finds the StandIn in each. The name "player" with the answer "fail", for example, reaches
    // LocalFullScreenPlayer, whose next video then closes without playing.
    const std::pair<std::string_view, Ref<Object>> named[] = {
        {"signin", services.signIn},   {"savedgames", services.savedGames},   {"cloud", services.cloudStore},
        {"ads", services.ads},         {"analytics", services.analytics},     {"firebase", services.firebase},
        {"tracker", services.tracker}, {"permissions", services.permissions}, {"expansion", services.expansionFiles},
        {"sharing", services.sharing}, {"scanner", services.scanner},         {"player", services.fullScreenPlayer},
        {"network", services.network},
    };
    // Filled during the search, so it is complete whenever the loop ends without a match.
    std::vector<std::string> known;
    for (const auto& [serviceName, service] : named) {
        if (serviceName == name)
            return cast<StandIn>(service)->setAnswer(answer);
        known.emplace_back(serviceName);
    }
    throw Error("Unknown service '{}'; there are: {}", name, join(known, ", "));
}

} // namespace platform
