#include "platform/render/GpuTexture.h"

#include <GLES2/gl2.h>

namespace platform {

GpuTexture::GpuTexture(ContextLife context, int width, int height, const std::uint8_t* pixels)
    : context_(std::move(context)), width_(width), height_(height) {
    glGenTextures(1, &texture_);
    bindAsSource();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GpuTexture::~GpuTexture() {
    if (!isLost()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
}

void GpuTexture::replacePixels(const std::uint8_t* pixels) {
    bindAsSource();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GpuTexture::bindAsSource() const {
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void GpuTexture::bindAsTarget() {
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

} // namespace platform
