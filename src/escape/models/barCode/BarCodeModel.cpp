/*
 * Takes one scan request from open() to a closing message. With the camera already granted, open()
 * scans at once; otherwise it asks the permission checker and onPermissionAnswer() carries on. The
 * item id and the text are kept here for listeners to read when a message arrives.
 */
#include "escape/models/barCode/BarCodeModel.h"

#include "devkit/utils/PlatformUtils.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace escape {

void BarCodeModel::init() {
    AbstractModel::init();
    // Elsewhere the scanner stays null, which open() reports as unsupported.
    if (!enabled() || !PlatformUtils::isMobile())
        return;

    scanner = runtime().services().scanner;
    permissions->addAnswerListener({this, &BarCodeModel::onPermissionAnswer});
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
    // The previous text goes first, so a failed or cancelled scan cannot leave an old result
    // behind.
    scannedText.reset();
    if (!scanner || !scanner->isSupported()) {
        fail("Barcode is not supported on this device!");
    } else if (permissions->cameraPermissionGranted()) {
        scan();
    } else {
        bubbleMessage(BarCodeModelMessage::ON_START);
        // Set before asking, so that an answer given during the call is accepted too.
        awaitsPermission = true;
        permissions->checkCamera();
    }
    return *this;
}

void BarCodeModel::onPermissionAnswer(const IMessage& message) {
    const auto answer = permissions->cameraAnswerIn(message);
    // The flag is cleared only by a camera answer, and only the first one after open() gets past
    // this line.
    if (!answer || !std::exchange(awaitsPermission, false))
        return;
    if (!answer->granted)
        return fail(answer->text);
    log(answer->text);
    scan();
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
