/// Hands a video to Android's own full-screen player, which reports nothing back.
#pragma once

#include "devkit/assets/video/IVideoPlayer.h"
#include "devkit/permission/PermissionCheckerModel.h"

namespace devkit {

/// The game is activated again when the video is over. ON_COMPLETE only says that a file could not be handed over.
class MobrixNativeVideoPlayer final : public MessageDispatcher, public virtual IVideoPlayer {
public:
    void play(const std::string& url, double volume = 1) override;
    /// Asks for the storage permission first, when that is not granted yet.
    void playFile(const std::string& file, double volume = 1) override;
    void stop() override {}

    Ref<DisplayObjectContainer> canvas() const override { return nullptr; }
    void setFullScreen(bool) override {}
    void setWidth(double) override {}
    void setHeight(double) override {}

private:
    void onPermissionAnswer(const IMessage& message);
    void playCopyOf(const std::string& file);

    Autowired<IPermissionCheckerModel> permissionCheckerModel{this};
    std::string waitingFile;
};

} // namespace devkit
