/// Pixels in the GL context: a picture to draw from, or a layer to draw into.
#pragma once

#include "platform/io/Bitmap.h"

#include <memory>

namespace platform {

/// Expires with the GL context, which takes its textures with it.
using ContextLife = std::weak_ptr<const void>;

class GpuTexture {
public:
    /// Its content is undefined until it is given a picture or drawn into.
    GpuTexture(ContextLife context, int width, int height);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isLost() const { return context_.expired(); }

    /// The picture must be of the texture's size.
    void upload(Bitmap picture);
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
