#include "support/Prelude.h"

namespace base {
namespace {

LARKMONT_ENUM(Shutter, OPEN);

// Captures the standard output's descriptor, which node does not let a page's program replace.
TEST(Log, JoinsItsArgumentsAndKeepsTopicChannelsSilent) {
    testing::internal::CaptureStdout();
    log("a", 1, formatText("{:02}:{} {}", 5, Shutter::OPEN, true));
    logd("unheard");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a,1,05:OPEN true\n");
}

} // namespace
} // namespace base
