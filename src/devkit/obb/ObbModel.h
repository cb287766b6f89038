/// Makes sure that Android's expansion file, which holds the levels, is present and mounted.
#pragma once

#include "devkit/permission/PermissionCheckerModel.h"

namespace devkit {

LARKMONT_ENUM(ObbModelMessage, GOT_FILE, NO_PERMISSIONS);

class IObbModelImmutable : public virtual IModelImmutable {
public:
    /// The path with which the procedure ends when the file could not be had.
    static constexpr std::string_view failedPath = "file://null/";

    /// "file://FOLDER/"; none before the first GOT_FILE.
    virtual const std::optional<std::string>& obbMountedPath() const = 0;
    /// Whether the procedure has started.
    virtual bool initialized() const = 0;
};

class IObbModel : public virtual IObbModelImmutable, public virtual IModel {
public:
    /// Starts the procedure three seconds from now.
    virtual void initialize() = 0;
    /// Asks for the storage permission again, after NO_PERMISSIONS.
    virtual void retry() = 0;
};

class ObbModel final : public AbstractModel, public virtual IObbModel {
public:
    const std::optional<std::string>& obbMountedPath() const override { return mountedPath; }
    bool initialized() const override { return isInitialized; }
    void initialize() override;
    void retry() override { checkState(); }

private:
    void start();
    void checkState();
    void onPermissionAnswer(const IMessage& message);
    void prepareFile();
    void registerFile();
    void onDownloadState(int state);
    void onDownloadCompleted();
    void onMountState(int state);
    bool attempt(const std::function<void()>& step);
    void complete();

    Autowired<IPermissionCheckerModel> permissionChecker{this};
    Autowired<std::string> apkVersion{this, "apkVersion"};
    Autowired<int> obbBytesSD{this, "obbBytesSD"};
    Autowired<int> obbBytesHD{this, "obbBytesHD"};

    bool isInitialized = false;
    bool firstAttempt = true;
    std::optional<std::string> mountedPath;
};

} // namespace devkit
