/// Lends the off-screen layers that glows and shaped masks are drawn through, and keeps them while frames need them.
#pragma once

#include "platform/render/Batch.h"

#include <memory>
#include <vector>

namespace platform {

class LayerPool {
public:
    /// A canvas that is the borrower's own for as long as the loan lives.
    struct Loan {
        std::shared_ptr<GpuTexture> layer;
        Canvas canvas;
    };

    explicit LayerPool(ContextLife context) : context_(std::move(context)) {}

    /// A layer that covers at least `area` of the window, with `resolution` texels to a window pixel.
    Loan borrow(const Rectangle& area, double resolution);
    /// Frees the layers that the frame did not use.
    void endFrame();

private:
    struct Entry {
        std::shared_ptr<GpuTexture> layer;
        bool used = true;
    };

    std::shared_ptr<GpuTexture> freeLayer(int width, int height);

    ContextLife context_;
    std::vector<Entry> entries_;
};

} // namespace platform
