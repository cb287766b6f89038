/*
 * Owns one GL texture and, once it is drawn into, the framebuffer that wraps it. A texture gets
 * its storage either from `upload` or from the first `bindAsTarget`, and `bindAsSource` makes it
 * the one that shaders sample.
 */
#include "platform/render/GpuTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

namespace platform {
namespace {

bool supportsBgra() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
}

void swapRedAndBlue(Bitmap& picture) {
    constexpr std::uint64_t lowChannels = 0x000000FF000000FF, keptChannels = 0xFF00FF00FF00FF00;
    static_assert(std::endian::native == std::endian::little);

    // Two pixels at a time, since this holds up the frame in which a picture first shows.
    std::uint8_t* at = picture.pixels.data();
    std::uint8_t* const end = at + picture.pixels.size();
    for (std::uint64_t two; end - at >= 8; at += sizeof two) {
        std::memcpy(&two, at, sizeof two);
        // Green and alpha stay while red moves up and blue moves down by 16 bits in both pixels at
        // once. A pixel read as 0xFF332211 becomes 0xFF112233.
        two = (two & keptChannels) | (two & lowChannels) << 16 | (two >> 16 & lowChannels);
        std::memcpy(at, &two, sizeof two);
    }
    // An odd number of pixels leaves one over, four bytes that are too few for the loop.
    if (at != end)
        std::swap(at[0], at[2]);
}

} // namespace

GpuTexture::GpuTexture(ContextLife context, int width, int height)
    : context_(std::move(context)), width_(width), height_(height) {
    glGenTextures(1, &texture_);
    bindAsSource();
    // GL's default filter expects mipmaps, which are never made here, and GLES 2 samples sizes
    // that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    // Once the context is gone its names mean nothing, and in a new context they could belong to
    // other objects.
    if (!isLost()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
}

void GpuTexture::upload(Bitmap picture) {
    // Mesa's software rasteriser draws several times faster from BGRA than from RGBA, and hardware does not mind.
    const GLenum format = supportsBgra() ? GL_BGRA_EXT : GL_RGBA;
    if ((format == GL_BGRA_EXT) != (picture.order == ChannelOrder::Bgra))
        swapRedAndBlue(picture);
    bindAsSource();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

void GpuTexture::bindAsSource() const {
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void GpuTexture::bindAsTarget() {
    // The first use as a target allocates fresh storage, so it discards a picture uploaded
    // earlier. Later calls just bind and keep what was drawn.
    if (!framebuffer_) {
        bindAsSource();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

} // namespace platform
