#include "escape/models/barCode/BarCodeModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace escape {

void BarCodeModel::init() {
    AbstractModel::init();
    if (!enabled() || !PlatformUtils::isMobile())
        return;

    using enum PermissionCheckerModelMessage;
    scanner = runtime().services().scanner;
    for (const Enum answer : {PERMISSION_GRANTED, PERMISSION_DENIED, PERMISSION_UNKNOWN})
        permissions->addMessageListener(answer, {this, &BarCodeModel::onPermissionAnswer});
}

void BarCodeModel::dispose() {
    scanner = nullptr;
    AbstractModel::dispose();
}

IBarCodeModel& BarCodeModel::open(const std::string& itemId) {
    if (!enabled()) {
        log("Barcode is disabled!");
        return *this;
    }

    askingItemId = itemId;
    scannedText.reset();
    if (!scanner || !scanner->isSupported()) {
        fail("Barcode is not supported on this device!");
    } else if (permissions->cameraPermissionGranted()) {
        scan();
    } else {
        bubbleMessage(BarCodeModelMessage::ON_START);
        awaitsPermission = true;
        permissions->checkCamera();
    }
    return *this;
}

void BarCodeModel::onPermissionAnswer(const IMessage& answer) {
    if (!std::exchange(awaitsPermission, false))
        return;

    if (permissions->cameraPermissionGranted()) {
        log("Camera permission granted!");
        scan();
    } else if (answer.type() == PermissionCheckerModelMessage::PERMISSION_UNKNOWN) {
        fail("Camera permission unknown!");
    } else {
        fail("Camera permission denied!");
    }
}

void BarCodeModel::scan() {
    bubbleMessage(BarCodeModelMessage::ON_START);
    scanner->open({this, &BarCodeModel::onScanned}, {this, [this] { bubbleMessage(BarCodeModelMessage::ON_CANCEL); }});
}

void BarCodeModel::onScanned(const std::string& text) {
    scannedText = text;
    log("Barcode scanning result: " + text);
    bubbleMessage(BarCodeModelMessage::ON_RESULT);
}

void BarCodeModel::fail(std::string_view reason) {
    log(reason);
    bubbleMessage(BarCodeModelMessage::ON_ERROR);
}

} // namespace escape
