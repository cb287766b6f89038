/// A picture that images can show, or a region of one. Its pixels reach GL when it is first drawn.
#pragma once

#include "platform/Prelude.h"
#include "platform/geometry/Geometry.h"
#include "platform/io/Bitmap.h"

#include <optional>

namespace platform {

class GpuTexture;

/// What a texture and its regions share; only the renderer has a use for it.
struct TexturePixels {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::optional<Bitmap> pending;
    std::shared_ptr<GpuTexture> uploaded;
};

class Texture final : public virtual Object {
public:
    /// `scale` is the number of pixels to a stage unit.
    explicit Texture(Bitmap bitmap, double scale = 1);
    /// A region of `whole`, given in its stage units.
    Texture(const Texture& whole, const Rectangle& region);

    /// In stage units.
    double width() const { return region_.width / scale_; }
    double height() const { return region_.height / scale_; }
    /// In pixels.
    double nativeWidth() const { return region_.width; }
    double nativeHeight() const { return region_.height; }
    double scale() const { return scale_; }

    /// Shows another picture of the same size, as the next frame of a video.
    void update(Bitmap bitmap);

    /// The texture draws nothing from now on. The pixels are freed with the last region that shares them.
    void dispose() { pixels_.reset(); }

    /// Null once disposed.
    TexturePixels* pixels() const { return pixels_.get(); }
    /// The region as fractions of the whole picture.
    Rectangle coordinates() const;

private:
    std::shared_ptr<TexturePixels> pixels_;
    Rectangle region_;
    double scale_;
};

} // namespace platform
