/// Pixels in the GL context: a picture to draw from, or a layer to draw into.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// Expires with the GL context, which takes its textures with it.
using ContextLife = std::weak_ptr<const void>;

class GpuTexture {
public:
    /// `pixels` are premultiplied RGBA, or null to leave the content undefined.
    GpuTexture(ContextLife context, int width, int height, const std::uint8_t* pixels);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isLost() const { return context_.expired(); }

    void replacePixels(const std::uint8_t* pixels);
    void bindAsSource() const;
    void bindAsTarget();

private:
    ContextLife context_;
    int width_;
    int height_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

} // namespace platform
