/// A texture in the display list. All of its rectangle takes touches, transparent parts included.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public DisplayObject {
public:
    explicit Image(Ref<Texture> texture);

    /// Lets go of the texture, which others may share, without disposing it.
    void dispose() override;

    const Ref<Texture>& texture() const { return texture_; }
    /// The image takes the new texture's size, and keeps its scale.
    void setTexture(Ref<Texture> texture);

    Rectangle boundsUnder(const Matrix& transform) const override { return transform.apply(area_); }
    void paint(Painter& painter, const PaintState& state) override;
    bool fillsItsBounds() const override;

private:
    Ref<Texture> texture_;
    Rectangle area_;
};

} // namespace platform
