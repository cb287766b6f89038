/*
 * Turns a count of seconds into clock text that stays within one day.
 */
#include "devkit/utils/TimeFormatUtils.h"

namespace devkit {

std::string TimeFormatUtils::formatSeconds(int seconds, std::string_view type, std::string_view delimiter) {
    constexpr int day = 24 * 60 * 60;
    // The remainder takes the sign of seconds, so a day is added: -1 becomes 86399, shown as
    // 23:59:59.
    const int time = (seconds % day + day) % day;
    const int minutes = time / 60;
    if (type == MMSS)
        return formatText("{:02}{}{:02}", minutes, delimiter, time % 60);
    return formatText("{:02}{}{:02}{}{:02}", minutes / 60, delimiter, minutes % 60, delimiter, time % 60);
}

} // namespace devkit
