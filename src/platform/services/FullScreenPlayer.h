/// Android's own video player.
#pragma once

#include "platform/Prelude.h"

namespace platform {

/// It covers the game, which is in the background until the video is over, and reports nothing.
class FullScreenPlayer : public virtual Object {
public:
    enum class Source { Online, OnSdCard };

    virtual void play(const std::string& location, Source source) = 0;
    /// The game's cache folder, the one place from which the player can read a file.
    virtual std::string cacheFolder() const = 0;
};

} // namespace platform
