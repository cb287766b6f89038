/// A bundle is one animation library, from which screens get their reels and images.
#pragma once

#include "devkit/assets/reels/ILumoReel.h"
#include "platform/io/Tasks.h"

namespace devkit {

class Library;
struct LibraryArchive;

LARKMONT_ENUM(ReelBundleMessage, BUNDLE_LOADED, REEL_ASYNC_CREATED);

/// Its reels and images show nothing once it is disposed.
class IReelBundle : public virtual IMessageDispatcher {
public:
    /// BUNDLE_LOADED follows later. When the archive cannot be read, `failed` hears the reason; without `failed` the
    /// reason is thrown to the uncaught-error hook.
    virtual void loadBundle(Ref<const Bytes> data, Callback<const std::string&> failed = {}) = 0;
    /// The same for the archive at `address`, which is read and decoded on one worker, so that its pictures need not
    /// wait for other files to be delivered.
    virtual void loadBundleFile(const std::string& address, Callback<const std::string&> failed = {}) = 0;

    /// These throw until the bundle is loaded, and for a symbol that it lacks.
    virtual Ref<ILumoReel> getNewReel(std::string_view id) const = 0;
    virtual Ref<ILumoImage> getNewImage(std::string_view id) const = 0;
    /// The scale at which the art was exported.
    virtual double baseScale() const = 0;
};

class AnimoReelBundle final : public MessageDispatcher, public virtual IReelBundle {
public:
    AnimoReelBundle();
    ~AnimoReelBundle() override;

    void loadBundle(Ref<const Bytes> data, Callback<const std::string&> failed = {}) override;
    void loadBundleFile(const std::string& address, Callback<const std::string&> failed = {}) override;
    Ref<ILumoReel> getNewReel(std::string_view id) const override;
    Ref<ILumoImage> getNewImage(std::string_view id) const override;
    double baseScale() const override;
    void dispose() override;

private:
    Answer<LibraryArchive> arrival(Callback<const std::string&> failed);
    void adopt(LibraryArchive archive);
    const Library& library() const;

    Autowired<bool> useNativeStageFrameRate{this, "useNativeStageFrameRate", Optional};

    Job reading_;
    std::unique_ptr<Library> library_;
};

} // namespace devkit
