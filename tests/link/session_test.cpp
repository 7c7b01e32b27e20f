#include "link/session.h"
#include "tests/support/fake_line.h"

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

// Which transfer the session reaches as its read, after each start.
TEST(Session, ReachesItsReadOnlyWhileTheLastTransferIsARead) {
    SessionRig rig;
    Configuration form;
    EXPECT_EQ(rig.session.read(), nullptr);

    enum class Start { Read, Send, Check };
    const Start starts[] = {Start::Read, Start::Check, Start::Read, Start::Send, Start::Read};
    for (Start start : starts) {
        switch (start) {
        case Start::Read:
            rig.session.startRead("ttyUSB0", form);
            break;
        case Start::Send:
            rig.session.startSend("ttyUSB0", form, LocalTime{});
            break;
        case Start::Check:
            rig.session.startCheck("ttyUSB0");
            break;
        }
        const ReadTransfer* read = rig.session.read();
        if (start == Start::Read)
            EXPECT_EQ(static_cast<const Transfer*>(read), rig.session.transfer());
        else
            EXPECT_EQ(read, nullptr);
        rig.session.cancel();
        rig.advanceBy(std::chrono::seconds(5));
        ASSERT_FALSE(rig.session.running());
        // Still the last transfer's once it has ended.
        EXPECT_EQ(rig.session.read(), read);
    }
}

} // namespace
} // namespace tarvel::testing
