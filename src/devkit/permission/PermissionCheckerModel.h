/// Asks a phone for the camera and storage permissions. Switched off, or on a desktop, both count as granted.
#pragma once

#include "devkit/Prelude.h"
#include "platform/services/Permissions.h"

namespace devkit {

/// The messages do not say which permission they answer; an asker reads the flag that it cares about.
LARKMONT_ENUM(PermissionCheckerModelMessage, PERMISSION_UNKNOWN, PERMISSION_DENIED, PERMISSION_GRANTED);

/// What one of the checker's messages means to whoever waits for a certain permission.
struct PermissionAnswer {
    bool granted;
    /// Such as "Storage permission denied!".
    std::string text;
};

class IPermissionCheckerModelImmutable : public virtual IModel {
public:
    virtual bool enabled() const = 0;
    virtual bool cameraPermissionGranted() const = 0;
    virtual bool storagePermissionGranted() const = 0;

    /// For all three messages.
    void addAnswerListener(const MessageListener& listener);
    void removeAnswerListener(const MessageListener& listener);

    /// None for a refusal that must be about the other permission, since this one is granted.
    std::optional<PermissionAnswer> cameraAnswerIn(const IMessage& message) const;
    std::optional<PermissionAnswer> storageAnswerIn(const IMessage& message) const;
};

class IPermissionCheckerModel : public virtual IPermissionCheckerModelImmutable {
public:
    /// A permission that is already granted is answered inside the call.
    virtual IPermissionCheckerModel& checkCamera() = 0;
    virtual IPermissionCheckerModel& checkStorage() = 0;
    virtual IPermissionCheckerModel& openSettings() = 0;
};

class PermissionCheckerModel final : public AbstractModel, public virtual IPermissionCheckerModel {
public:
    void init() override;

    bool enabled() const override { return isEnabled; }
    bool cameraPermissionGranted() const override { return cameraGranted; }
    bool storagePermissionGranted() const override { return storageGranted; }

    IPermissionCheckerModel& checkCamera() override;
    IPermissionCheckerModel& checkStorage() override;
    IPermissionCheckerModel& openSettings() override;

private:
    void check(std::string_view permission, bool& granted);
    void answer(Permissions::State state, bool& granted);

    Autowired<bool> isEnabled{this, "permissionCheckerModelEnabled", Optional};
    bool cameraGranted = false;
    bool storageGranted = false;
};

} // namespace devkit
