// A lock taken without waiting: refused at once while another holds it (in
// another thread, as Windows' locks belong to a thread), taken once it is let
// go, never on a file that is not there.

#include "platform/file_lock.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

namespace tarvel::testing {
namespace {

TEST(FileLock, TryLockIsRefusedAtOnceWhileAnotherHoldsItAndTakenAfter) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto path = folder.path() / "form.lock";
    std::ofstream(path) << "";

    std::promise<bool> held;
    std::promise<void> letGo;
    std::thread holder([&] {
        platform::FileLock lock;
        held.set_value(lock.lock(path) == platform::FileLock::Outcome::Locked);
        letGo.get_future().wait();
    });
    ASSERT_TRUE(held.get_future().get());
    platform::FileLock mine;
    EXPECT_FALSE(mine.tryLock(path));
    EXPECT_FALSE(mine.held());
    letGo.set_value();
    holder.join();
    EXPECT_TRUE(mine.tryLock(path));
    EXPECT_TRUE(mine.held());
    mine.release();

    platform::FileLock missing;
    EXPECT_FALSE(missing.tryLock(folder.path() / "gone.lock"));
    EXPECT_FALSE(missing.held());
}

} // namespace
} // namespace tarvel::testing
