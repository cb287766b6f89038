/*
 * Lends a pooled texture when one of the exact stepped size is held by nobody else, and makes a
 * new one otherwise. Letting go of the loan is what returns it, and `endFrame` drops the layers
 * that were not lent since its last call.
 */
#include "platform/render/LayerPool.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Sizes come in steps so that something that grows or moves finds last frame's layer again.
int layerSide(double texels) {
    constexpr int step = 32;
    return static_cast<int>(std::ceil(texels / step)) * step;
}

} // namespace

LayerPool::Loan LayerPool::borrow(const Rectangle& area, double resolution) {
    const Point origin{std::floor(area.x), std::floor(area.y)};
    auto layer = freeLayer(layerSide((area.right() - origin.x) * resolution),
                           layerSide((area.bottom() - origin.y) * resolution));
    // The layer may be larger than asked for, so the canvas follows its real size: 20 texels at
    // resolution 0.5 become 32 and cover 64 window pixels.
    const Rectangle covered{origin.x, origin.y, layer->width() / resolution, layer->height() / resolution};
    return {layer, {layer.get(), covered, covered}};
}

void LayerPool::endFrame() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.used; });
    for (auto& entry : entries_)
        entry.used = false;
}

std::shared_ptr<GpuTexture> LayerPool::freeLayer(int width, int height) {
    for (auto& [layer, used] : entries_) {
        // A count of one means that the pool alone holds the layer.
        if (layer.use_count() == 1 && layer->width() == width && layer->height() == height) {
            used = true;
            return layer;
        }
    }
    entries_.push_back({std::make_shared<GpuTexture>(context_, width, height)});
    return entries_.back().layer;
}

} // namespace platform
