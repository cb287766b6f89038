/*
 * Keeps one online flag and bubbles a message about it. On a phone the system's listener calls
 * readDevice; an installed desktop application with an address alternates between poll and
 * pollEnded. Both ways end in update, which drops a reading that changes nothing.
 */
#include "devkit/network/NetworkMonitorModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/io/Fetcher.h"
#include "platform/services/NetworkInfo.h"

namespace devkit {

namespace {

constexpr double secondsBetweenPolls = 1;
constexpr std::chrono::seconds pollTimeout{5};

} // namespace

void NetworkMonitorModel::init() {
    AbstractModel::init();
    if (PlatformUtils::isMobile())
        return followDevice();
    if (!PlatformUtils::isInstalled())
        log("Warning: the network monitor works only in installed applications!");
    else if (!reachabilityURL->empty())
        poll();
    // A desktop announces itself online at once, before the first poll has ended; a failed poll
    // corrects that later.
    setForceStatusChange(true);
}

void NetworkMonitorModel::dispose() {
    request.cancel();
    AbstractModel::dispose();
}

INetworkMonitorModel& NetworkMonitorModel::setCriticalDisconnection(bool value) {
    isCritical = value;
    return *this;
}

INetworkMonitorModel& NetworkMonitorModel::setForceStatusChange(bool online) {
    isOnline = online;
    log(formatText("Network status changed: Connected: {}", online));
    bubbleMessage(online ? NetworkMonitorModelMessage::ONLINE : NetworkMonitorModelMessage::OFFLINE);
    return *this;
}

void NetworkMonitorModel::followDevice() {
    if (NetworkInfo& device = *runtime().services().network; device.isSupported())
        device.listen({this, &NetworkMonitorModel::readDevice});
    // isOnline starts as true, so this first reading sends a message only when the phone is
    // offline.
    readDevice();
}

void NetworkMonitorModel::readDevice() {
    update(runtime().services().network->isConnected());
}

void NetworkMonitorModel::poll() {
    request = runtime().fetcher().fetch(reachabilityURL, {this, &NetworkMonitorModel::pollEnded}, {pollTimeout});
}

void NetworkMonitorModel::pollEnded(Outcome<Bytes>& response) {
    // The pause starts when a poll has ended, so polls do not overlap. An address that never
    // answers is tried about every six seconds: five until the timeout and one of pause.
    runtime().realClock().delayCall({this, &NetworkMonitorModel::poll}, secondsBetweenPolls);
    update(static_cast<bool>(response));
}

void NetworkMonitorModel::update(bool online) {
    if (online != isOnline)
        setForceStatusChange(online);
}

} // namespace devkit
