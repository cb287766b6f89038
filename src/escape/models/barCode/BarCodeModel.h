/// Scanning a printed bar code with the camera, on behalf of a locked item.
#pragma once

#include "devkit/permission/PermissionCheckerModel.h"
#include "escape/models/common/CommonVo.h"
#include "platform/services/BarCodeScanner.h"

namespace escape {

LARKMONT_ENUM(BarCodeModelMessage, ON_START, ON_RESULT, ON_CANCEL, ON_ERROR);

class IBarCodeModel : public virtual IModel {
public:
    /// Asks for the camera first, if need be. The scan lasts from ON_START to one of the other three messages.
    virtual IBarCodeModel& open(const std::string& itemId) = 0;

    /// The text of the latest scan; none until it arrives.
    virtual const OptionalText& result() const = 0;
    /// The item that asked for the latest scan.
    virtual const std::string& itemId() const = 0;
    virtual bool enabled() const = 0;
};

class BarCodeModel final : public AbstractModel, public virtual IBarCodeModel {
public:
    void init() override;
    void dispose() override;

    IBarCodeModel& open(const std::string& itemId) override;
    const OptionalText& result() const override { return scannedText; }
    const std::string& itemId() const override { return askingItemId; }
    bool enabled() const override { return isEnabled; }

private:
    void onPermissionAnswer(const IMessage& message);
    void scan();
    void onScanned(const std::string& text);
    void fail(std::string_view reason);

    Autowired<bool> isEnabled{this, "barCodeModelEnabled", Optional};
    Autowired<IPermissionCheckerModel> permissions{this};

    Ref<BarCodeScanner> scanner;
    std::string askingItemId;
    OptionalText scannedText;
    /// The checker's answers do not say which permission they are about, and others ask it too.
    bool awaitsPermission = false;
};

} // namespace escape
