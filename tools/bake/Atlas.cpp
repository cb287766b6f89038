/*
 * Packs pictures onto pages with stb_rect_pack and records in `slots` where each one landed, in
 * the order of the input. Each round tries many page widths, keeps the cheapest layout and pastes
 * what it placed onto a new page. Pictures that did not fit wait for the next round.
 */
#include "Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int longestSide = 4096;
/// Each picture's edge is repeated around it, so that scaling never samples a neighbour.
constexpr int bleed = 2;

// One attempt at filling a page. Its width and height are the extent actually used, not the size
// offered.
struct Layout {
    std::vector<stbrp_rect> rects;
    int width = 0, height = 0;
    long leftOver = 0;

    Layout(std::vector<stbrp_rect> wanted, int pageWidth, int pageHeight) : rects(std::move(wanted)) {
        // With one node per pixel of width, the packer works at full precision.
        std::vector<stbrp_node> nodes(size_t(pageWidth), stbrp_node{});
        stbrp_context context;
        stbrp_init_target(&context, pageWidth, pageHeight, nodes.data(), pageWidth);
        stbrp_pack_rects(&context, rects.data(), int(rects.size()));
        for (const auto& rect : rects) {
            if (rect.was_packed) {
                width = std::max(width, rect.x + rect.w);
                height = std::max(height, rect.y + rect.h);
            } else {
                leftOver += long(rect.w) * rect.h;
            }
        }
    }

    // Pairs compare their first member first, so placing more area always beats a smaller page.
    std::pair<long, long> cost() const { return {leftOver, long(width) * height}; }
};

Layout tightestLayout(const std::vector<stbrp_rect>& rects, Atlas::Pages size) {
    constexpr int widthStep = 32;
    int widest = size == Atlas::Pages::Small ? 2048 : longestSide;
    int height = size == Atlas::Pages::Small ? 1088 : longestSide;
    // The limits grow to the largest picture, so each round places at least one and the packing
    // ends.
    for (const auto& rect : rects) {
        widest = std::max(widest, int(rect.w));
        height = std::max(height, int(rect.h));
    }

    Layout best(rects, widest, height);
    // A tie keeps the wider page, since only a strictly lower cost replaces it.
    for (int width = widest - widthStep; width > 0; width -= widthStep)
        if (Layout narrower(rects, width, height); narrower.cost() < best.cost())
            best = std::move(narrower);
    return best;
}

} // namespace

Atlas::Atlas(const std::vector<const Bitmap*>& pictures, Pages size) : slots(pictures.size()) {
    std::vector<stbrp_rect> waiting;
    for (const Bitmap* picture : pictures)
        waiting.push_back({int(waiting.size()), picture->width + 2 * bleed, picture->height + 2 * bleed, 0, 0, 0});
    while (!waiting.empty()) {
        const Layout layout = tightestLayout(waiting, size);
        Bitmap& page = pages.emplace_back(layout.width, layout.height);
        waiting.clear();
        for (const auto& rect : layout.rects) {
            if (!rect.was_packed) {
                waiting.push_back(rect);
                continue;
            }
            const Bitmap& picture = *pictures[size_t(rect.id)];
            // The slot leaves out the bleed: a 10x10 picture takes 14x14, and packed at (0, 0) its
            // slot starts at (2, 2).
            slots[size_t(rect.id)] = {pages.size() - 1, rect.x + bleed, rect.y + bleed, picture.width, picture.height};
            page.paste(picture, rect.x + bleed, rect.y + bleed, bleed);
        }
    }
}

bool Atlas::canHold(const Bitmap& picture) {
    // With the bleed on both sides, the longest side that fits is 4092.
    return std::max(picture.width, picture.height) + 2 * bleed <= longestSide;
}

} // namespace bake
