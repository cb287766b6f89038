/*
 * Lays a text over a translucent panel and rewrites it from a timer. Each refresh compares the
 * screen's frame count with the one stored by the refresh before. The timer calls back into this
 * object, so it runs only between init() and dispose().
 */
#include "platform/display/StatsOverlay.h"

#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/window/Screen.h"

#include <fstream>
#include <unistd.h>

namespace platform {
namespace {

constexpr double panelWidth = 130;
constexpr double panelHeight = 56;
constexpr double inset = 6;
constexpr double refreshMilliseconds = 1000;

// Only the second field of statm, the resident pages, is used; 25600 pages of 4096 bytes give 100.
// If the file cannot be read, the result is 0.
long residentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace

void StatsOverlay::init() {
    Sprite::init();
    setTouchable(false);
    const auto panel = make<Quad>(panelWidth, panelHeight, 0x000000);
    panel->setAlpha(0.75);
    addChild(panel);

    figures_ = make<TextField>(panelWidth - inset, panelHeight, "",
                               TextFormat{.size = 13, .color = 0xFFFFFF, .horizontalAlign = TextAlign::Left});
    figures_->setX(inset);
    addChild(figures_);

    // Counting starts here, so the first text does not report all frames since the program began.
    framesAtRefresh_ = runtime().screen().framesDrawn();
    refresh();
    timer_ = make<RealTimer>(refreshMilliseconds, 0, Callback<>{this, &StatsOverlay::refresh});
    timer_->start();
}

void StatsOverlay::dispose() {
    timer_->stop();
    Sprite::dispose();
}

void StatsOverlay::refresh() {
    const Screen& screen = runtime().screen();
    // Going from 1200 frames to 1260 shows 60. This is a rate per second only while
    // refreshMilliseconds is 1000.
    const long frames = screen.framesDrawn() - std::exchange(framesAtRefresh_, screen.framesDrawn());
    figures_->setText(
        formatText("frames/s: {}\ndraw calls: {}\nmemory: {} MB", frames, screen.drawCalls(), residentMegabytes()));
}

} // namespace platform
