/*
 * AwaitPeer is tested without real time or a network: a scripted waiter replaces the platform's
 * and plays one event per wait, such as a message arriving or the connection closing. The tests
 * then check the result, the number of waits and the questions shown to the user.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/peer_wait.h"
#include "platform/playback/waits.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange {
namespace {

// Runs the next step of its script at each wait.
class ScriptedWaiter : public platform::Waiter {
 public:
  ScriptedWaiter() { platform::InstallWaiter(this); }
  ~ScriptedWaiter() override { platform::InstallWaiter(nullptr); }
  void Sleep(double) override {}
  void WaitWhile(const std::function<bool()>& busy, double) override {
    // A null step, or a wait beyond the end of the script, does nothing, which AwaitPeer sees as a
    // wait that ran out.
    if (waits < script.size() && script[waits]) script[waits]();
    ++waits;
    // The condition is evaluated once and its result ignored, so a wait always returns at once.
    busy();
  }
  std::vector<std::function<void()>> script;
  std::size_t waits = 0;
};

class PeerWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
  }
  // The link is global, so a fake peer left in it would reach later tests.
  void TearDown() override { RemoteLink().UsePeer(platform::MakeTcpPeer()); }
  bool arrived_ = false;
  test::RecordingDialogs dialogs_;
  ScriptedWaiter waiter_;
};

TEST_F(PeerWaitTest, TheMessageEndsTheWait) {
  waiter_.script = {[this] { arrived_ = true; }};
  EXPECT_TRUE(AwaitPeer([this] { return arrived_; }, 120));
  EXPECT_EQ(waiter_.waits, 1u);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PeerWaitTest, AClosedConnectionEndsTheWaitWithoutAQuestion) {
  test::UseFakePeer(RemoteLink());
  waiter_.script = {[] { RemoteLink().Closed(); }};
  EXPECT_FALSE(AwaitPeer([this] { return arrived_; }, 120));
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PeerWaitTest, AtTheTimeLimitTheUserChoosesToKeepWaitingOrNot) {
  dialogs_.yesNoAnswers = {true};
  // The first wait runs out and raises the question; after the yes, the second brings the message.
  waiter_.script = {nullptr, [this] { arrived_ = true; }};
  EXPECT_TRUE(AwaitPeer([this] { return arrived_; }, 120));
  EXPECT_EQ(waiter_.waits, 2u);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Waiting For Opponent");

  arrived_ = false;
  dialogs_.yesNoAnswers = {false};
  // The wait counter is not reset, but with an empty script no step can run, so the time limit is
  // reached again.
  waiter_.script.clear();
  EXPECT_FALSE(AwaitPeer([this] { return arrived_; }, 120));
}

}  // namespace
}  // namespace zephra::exchange
