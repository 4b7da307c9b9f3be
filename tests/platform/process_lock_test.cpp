#include "platform/files/process_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

extern char** environ;

namespace zephra::platform {
namespace {

TEST(ProcessLockTest, OneHolderAtATimeAndTheFileAloneHoldsNothing) {
  test::TempFolder folder;
  const auto file = folder / "In-Use.lock";
  // A file left behind by an earlier run is no lock.
  test::WriteRaw(file, "");
  std::optional<ProcessLock> first(std::in_place, file);
  EXPECT_EQ(first->State(), LockState::Held);
  EXPECT_EQ(ProcessLock(file).State(), LockState::InUse);
  first.reset();
  EXPECT_EQ(ProcessLock(file).State(), LockState::Held);
  EXPECT_EQ(ProcessLock(folder / "missing" / "In-Use.lock").State(), LockState::Unavailable);
}

// The other holder is a process of its own, which is then killed as a
// crash would end it.
TEST(ProcessLockTest, AKilledHolderLeavesNoLockBehind) {
  test::TempFolder folder;
  const auto file = folder / "In-Use.lock";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const ProcessLock lock(file);
    const char state = lock.State() == LockState::Held ? 'H' : 'x';
    if (write(ready[1], &state, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char state = 0;
  EXPECT_EQ(read(ready[0], &state, 1), 1);
  close(ready[0]);
  EXPECT_EQ(state, 'H');
  EXPECT_EQ(ProcessLock(file).State(), LockState::InUse);
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_EQ(ProcessLock(file).State(), LockState::Held);
}

// A program the holder starts (a document's viewer) may outlive it; it
// must not keep the lock.
TEST(ProcessLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock) {
  test::TempFolder folder;
  const auto file = folder / "In-Use.lock";
  std::optional<ProcessLock> holder(std::in_place, file);
  ASSERT_EQ(holder->State(), LockState::Held);
  char sleep[] = "sleep";
  char seconds[] = "60";
  char* arguments[] = {sleep, seconds, nullptr};
  pid_t started = 0;
  ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, arguments, environ), 0);
  holder.reset();
  EXPECT_EQ(ProcessLock(file).State(), LockState::Held);
  kill(started, SIGKILL);
  waitpid(started, nullptr, 0);
}

}  // namespace
}  // namespace zephra::platform
