/*
 * Shows a countdown's remaining time on a label, refreshed by a timer that runs from init() to
 * dispose().
 */
#include "content/levelObjects/TimerItemUI.h"

#include "devkit/utils/TimeFormatUtils.h"

namespace content {

void TimerItemUI::init() {
    ItemUI::init();
    label->setReelAssets(reel()->reel("label"));
    timer->addEventListener(TimerEvent::TIMER, {this, &TimerItemUI::update});
    timer->start();
}

void TimerItemUI::dispose() {
    // Stopped first, so that no tick updates a disposed view.
    timer->stop();
    ItemUI::dispose();
}

void TimerItemUI::update() {
    ItemUI::update();
    label->setLabel(TimeFormatUtils::formatSeconds(countdown->timeSeconds(), TimeFormatUtils::MMSS, " "));
}

} // namespace content
