/// What every decoder of pictures needs around it, whichever library decodes.
#pragma once

#include "platform/io/Bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

bool isPng(ByteView data);

/// The pixels that a PNG or a JPEG says it has, from its header alone; none for anything else.
std::optional<std::int64_t> pixelsOf(ByteView encoded);

/// The decoders allocate whatever a header asks for, so the header is judged first. Throws an error that holds `name`
/// for a picture that is not a whole PNG or JPEG, or is too large.
void checkHeader(ByteView encoded, std::string_view name);

/// Of four-byte pixels, alpha last.
void premultiply(Bytes& pixels);
void undoPremultiplication(Bytes& pixels);

} // namespace platform
