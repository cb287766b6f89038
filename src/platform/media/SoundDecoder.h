/// Decoding the whole sound of an MP3 or MP4 file; safe on any thread.
#pragma once

#include "platform/media/Pcm.h"
#include "platform/media/Track.h"

namespace platform {

/// A video without sound gives no samples. Damaged or endless sound throws an error that holds `name`.
Pcm decodeSound(ByteView content, Container container, const std::string& name);

} // namespace platform
