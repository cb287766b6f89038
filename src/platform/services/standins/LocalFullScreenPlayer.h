/// A full-screen player that shows its video above the game until it ends.
#pragma once

#include "platform/display/Image.h"
#include "platform/services/FullScreenPlayer.h"
#include "platform/services/standins/Placeholder.h"
#include "platform/services/standins/StandIn.h"
#include "platform/video/VideoStream.h"

namespace platform {

class LocalFullScreenPlayer final : public FullScreenPlayer, public StandIn {
public:
    /// With "fail" the player opens and closes again without playing.
    LocalFullScreenPlayer() : StandIn({"ok", "fail"}) {}

    void play(const std::string& location, Source source) override;
    std::string cacheFolder() const override { return devicePath("cache"); }

private:
    void open(const std::string& location);
    void showPicture(const Ref<Texture>& texture);
    void fitPicture();
    void dismiss();
    void close();

    Ref<Placeholder> backdrop;
    Ref<Image> picture;
    Ref<VideoStream> stream;
};

} // namespace platform
