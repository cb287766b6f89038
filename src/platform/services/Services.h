/// A phone's services, as the running game finds them.
#pragma once

#include "platform/Prelude.h"

namespace platform {

// Forward declarations are enough to name the services as Ref arguments, so a file that calls one
// of them also includes that service's own header.
class AdNetwork;
class AnalyticsSdk;
class BarCodeScanner;
class CloudStore;
class ExpansionFiles;
class FirebaseService;
class FullScreenPlayer;
class NetworkInfo;
class Permissions;
class SavedGames;
class Sharing;
class SignInService;
class TrackerService;

// The local services read `network` through `runtime().services()` when they load, save or
// download, so it has to be set by then.
struct Services {
    Ref<SignInService> signIn;
    Ref<SavedGames> savedGames;
    Ref<CloudStore> cloudStore;
    Ref<AdNetwork> ads;
    Ref<AnalyticsSdk> analytics;
    Ref<FirebaseService> firebase;
    Ref<TrackerService> tracker;
    Ref<Permissions> permissions;
    Ref<ExpansionFiles> expansionFiles;
    Ref<Sharing> sharing;
    Ref<BarCodeScanner> scanner;
    Ref<FullScreenPlayer> fullScreenPlayer;
    Ref<NetworkInfo> network;
};

} // namespace platform
