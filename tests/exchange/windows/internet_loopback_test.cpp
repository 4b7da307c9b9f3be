/*
 * Runs host and remote in one process over real loopback sockets and checks what each end reports.
 * The fixture swaps the table of window services for callbacks that append text lines to one
 * shared list, and the tests wait on that list with Until while the sockets deliver. Both ends
 * share one game state, so a test must switch the host and client flags to the role that is
 * sending or receiving before each step.
 */
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/internet_play/chat.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "game/state.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "store/setup/setup_state.h"
#include "support/internet/raw_caller.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange {
namespace {

// A function static, so the callbacks reach the list without capturing anything. It outlives each
// test, which is why SetUp clears it.
std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

using test::Until;

bool SeenLine(const std::string& line) {
  for (const std::string& s : Seen()) {
    if (s == line) return true;
  }
  return false;
}

// Counts exact matches, so a message handled twice shows up as 2 where SeenLine would still just
// say true.
int Count(const std::string& line) {
  int n = 0;
  for (const std::string& s : Seen()) n += s == line ? 1 : 0;
  return n;
}

// Both ends of the game in this test, on real sockets over 127.0.0.1.
class InternetLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
    Seen().clear();
    // The whole table is saved before it is replaced; TearDown puts it back, which also undoes a
    // callback a test has swapped itself.
    kept_ = InternetServiceTable();
    InternetServices s;
    s.ShowCall = [](std::string_view name, std::string_view address) {
      Seen().push_back("call " + std::string(name) + " " + std::string(address));
    };
    s.CallAccepted = [] { Seen().emplace_back("accepted"); };
    s.ShowChatLine = [](std::string_view line, bool incoming) {
      Seen().push_back((incoming ? "in " : "out ") + std::string(line));
    };
    s.ShowInternetStatus = [](const char* text) { Seen().emplace_back(std::string("status") + text); };
    InternetServiceTable() = s;
    HostLink().UsePeer(platform::MakeQtTcpPeer());
    RemoteLink().UsePeer(platform::MakeQtTcpPeer());
  }
  void TearDown() override {
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
    InternetServiceTable() = kept_;
    ResetConnectionState();
  }
  InternetServices kept_;
};

TEST_F(InternetLoopbackTest, HandshakeChatALongMessageAndAClose) {
  // Port 0 lets the system pick a free port, so the real number has to be read back from the link
  // before calling.
  ASSERT_TRUE(ListenForCalls(0));
  const int port = HostLink().ListeningPort();
  ASSERT_GT(port, 0);
  store::Setup().ScreenName.Set("Slugger");
  ASSERT_TRUE(CallHost("Slugger", "127.0.0.1", port));
  ASSERT_TRUE(Until([] { return SeenLine("call Slugger 127.0.0.1"); }));

  AcceptCall();
  ASSERT_TRUE(Until([] { return SeenLine("accepted"); }));
  game::GameState& g = game::Game();
  EXPECT_TRUE(g.IsInternetClient);

  // One process plays both machines: each sends under its own role.
  Connection().HostSide = 2;
  Connection().RemoteSide = 1;
  // With the client flag off, the chat goes out as the host's; the flags are then turned round for
  // the remote's reply.
  g.IsInternetClient = false;
  Connection().ChatOutText = "hello from the host";
  SendChat();
  g.IsInternetHost = false;
  g.IsInternetClient = true;
  Connection().ChatOutText = "hello back";
  SendChat();
  // The host takes chat only from the caller it accepted: its flag is on
  // while the remote's line arrives.
  g.IsInternetHost = true;
  // Both lines must be in before going on, and the leading ">" is part of the text the callback
  // receives.
  ASSERT_TRUE(Until([] { return SeenLine("in >hello from the host") && SeenLine("in >hello back"); }));

  // The longest message arrives in several reads and is taken once.
  std::string longest(kLongestMessage, 'x');
  // The tag is 17 letters and 3 spaces, exactly the 20 bytes copied, so the message keeps its full
  // length and only its head changes.
  std::string("PLAYERPLAYOFFDATA   ").copy(longest.data(), 20);
  ASSERT_TRUE(SendFromHost(longest));
  ASSERT_TRUE(Until([] { return Count("status Loading game data, please wait.. ") == 1; }));
  // An empty buffer shows the message was consumed whole, with no tail left to be read as the
  // start of another.
  EXPECT_TRUE(RemoteLink().Buffered().empty());

  // The host ends it: the remote goes back to idle.
  g.LocalInternetSide = 1;
  HostLink().Close();
  ASSERT_TRUE(Until([] { return !game::Game().IsInternetClient; }));
  EXPECT_EQ(g.LocalInternetSide, 0);
  EXPECT_EQ(Connection().HostSide, 0);
  EXPECT_FALSE(RemoteLink().IsConnected());
}

// A handler that waits for the host's next message (as a modal window or a
// wait for the peer does) inside the handling of the one before gets it.
TEST_F(InternetLoopbackTest, BytesKeepArrivingWhileAHandlerWaitsForThem) {
  ASSERT_TRUE(ListenForCalls(0));
  store::Setup().ScreenName.Set("Slugger");
  ASSERT_TRUE(CallHost("Slugger", "127.0.0.1", HostLink().ListeningPort()));
  ASSERT_TRUE(Until([] { return SeenLine("call Slugger 127.0.0.1"); }));
  AcceptCall();
  ASSERT_TRUE(Until([] { return SeenLine("accepted"); }));
  Connection().HostSide = 2;
  Connection().RemoteSide = 1;
  // Swapped in after the handshake. Only the incoming ">first" goes past the early return, so the
  // arrival of ">second" inside the nested loop is recorded without starting another wait.
  InternetServiceTable().ShowChatLine = [](std::string_view line, bool incoming) {
    Seen().push_back((incoming ? "in " : "out ") + std::string(line));
    if (!incoming || line != ">first") return;
    game::Game().IsInternetClient = false;
    Connection().ChatOutText = "second";
    SendChat();
    // Back to the client role before the loop runs, because the line that arrives during it is the
    // remote's to take.
    game::Game().IsInternetClient = true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop] {
      if (SeenLine("in >second")) loop.quit();
    });
    look.start(5);
    // Ends the wait after 5 seconds if the line never comes, so a failure is recorded as "never
    // arrived" and does not hang the test.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    Seen().emplace_back(SeenLine("in >second") ? "arrived while waiting" : "never arrived");
  };
  game::Game().IsInternetClient = false;
  Connection().ChatOutText = "first";
  SendChat();
  game::Game().IsInternetClient = true;
  // Either marker ends the wait; the check after it tells success from the timeout.
  ASSERT_TRUE(Until([] { return SeenLine("arrived while waiting") || SeenLine("never arrived"); }));
  EXPECT_TRUE(SeenLine("arrived while waiting"));
}

}  // namespace
}  // namespace zephra::exchange
