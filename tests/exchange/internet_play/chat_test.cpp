/*
 * Checks chat from both ends: how a typed text is cut into segments, sent and echoed, and how a
 * received line is trimmed and shown. The name before a line comes from the team on the side that
 * speaks, or from a screen name while no sides are set. The fixture records shown lines with their
 * direction, and a fake TCP peer holds what was sent and delivers what arrives. SendChat takes its
 * text from the shared connection state, so a test sets ChatOutText before each call.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exchange/internet_play/chat.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange {
namespace {

std::vector<std::string>& Lines() {
  // Shared by the whole run, so the fixture's SetUp empties it.
  static std::vector<std::string> lines;
  return lines;
}

// The segments a text goes in.
std::vector<std::size_t> SegmentLengths(std::string_view text) {
  std::vector<std::size_t> lengths;
  // The loop ends because the rest gets shorter with each cut. Blanks alone give one segment of
  // length 0 and no rest.
  while (!text.empty()) {
    const ChatSegment next = NextChatSegment(text);
    lengths.push_back(next.Segment.size());
    text = next.Rest;
  }
  return lengths;
}

TEST(ChatSegmentTest, TextIsCutAtTheLastBlankWithinSixtyFiveCharacters) {
  // 59 letters, a blank as the 60th character and 6 more letters: 66 in all, one too many for a
  // segment.
  const std::string blankAt60 = std::string(59, 'a') + " " + std::string(6, 'b');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::size_t> segments;
  };
  // A blank at the cut belongs to neither segment, so 66 characters become 59 and 6. With no blank
  // among the first 65 the cut falls after the 65th, so 70 letters give 65 and 5. A blank in place
  // 66 comes too late to be the cut, but is still dropped from the front of the rest.
  const std::vector<Case> cases = {
      {"65 characters", std::string(65, 'a'), {65}},
      {"66 characters, blank at 60", blankAt60, {59, 6}},
      {"70 letters, no blank", std::string(70, 'x'), {65, 5}},
      {"blank at 66 is past the segment", std::string(65, 'a') + " b", {65, 1}},
      {"only blanks", std::string(90, ' '), {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentLengths(c.text), c.segments) << c.name;
}

// Fixture with team 3 on side 1 and team 4 on side 2, each with a named manager; ChatNextGameTest
// builds on it.
class ChatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
    Lines().clear();
    kept_ = InternetServiceTable();
    // The direction is recorded with the line, so an echo of a sent line cannot pass for a
    // received one.
    InternetServiceTable().ShowChatLine = [](std::string_view line, bool incoming) {
      Lines().push_back(std::string(incoming ? "in " : "out ") + std::string(line));
    };
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 4;
    store::Teams(3).ManagerName.Set("Casey Stengel");
    store::Teams(4).ManagerName.Set("Earl Weaver");
    // Comes after the teams and their managers' names are set, since it works from them. The
    // expected lines below carry just the first word of a name.
    RebuildChatManagerNames();
  }
  void TearDown() override {
    InternetServiceTable() = kept_;
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
  }
  InternetServices kept_;
};

TEST_F(ChatTest, SentSegmentsAreEchoedWithTheLocalManagersNameAndPadded) {
  game::Game().IsInternetHost = true;
  Connection().HostSide = 2;
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  Connection().ChatOutText = std::string(59, 'a') + " " + "bbbbbb";
  SendChat();
  // Each segment is echoed as a line of its own, with the name repeated.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"out Earl>" + std::string(59, 'a'), "out Earl>bbbbbb"}));
  ASSERT_EQ(peer.sent.size(), 2u);
  // The text is padded with blanks to the full 85 bytes, since the receiver goes by the tag's
  // fixed length.
  EXPECT_EQ(peer.sent[1], test::WireMessage("CHAT", "bbbbbb", 85));
  EXPECT_TRUE(Connection().ChatOutText.empty());
}

TEST_F(ChatTest, BlanksSendNothingAndAClosedConnectionEndsQuietly) {
  game::Game().IsInternetClient = true;
  Connection().RemoteSide = 1;
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  // Five blanks make one empty segment, which is neither sent nor echoed.
  Connection().ChatOutText = "     ";
  SendChat();
  EXPECT_TRUE(peer.sent.empty());
  peer.connected = false;
  // 70 letters would go out as 65 and 5. The first segment is echoed, then the closed connection
  // stops the rest, so the 5 letters never show.
  Connection().ChatOutText = std::string(70, 'x');
  SendChat();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"out Casey>" + std::string(65, 'x')}));
}

TEST_F(ChatTest, TheExitNoticeGoesOnlyDuringAnInternetGame) {
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  // No game flag is set yet, so nothing may go out although the peer is connected.
  SendExitNotice();
  EXPECT_TRUE(peer.sent.empty());
  game::Game().IsInternetClient = true;
  Connection().RemoteSide = 1;
  SendExitNotice();
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(peer.sent[0], test::WireMessage("CHAT", "Your opponent has exited the program!", 85));
}

TEST_F(ChatTest, ALineArrivesWithThePeerManagersName) {
  game::Game().IsInternetClient = true;
  Connection().HostSide = 2;
  Connection().RemoteSide = 1;
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  // Blanks at both ends are cut. The remote takes the name from the host's side, 2, which is team
  // 4.
  peer.Deliver(test::WireMessage("CHAT", "  nice hit  ", 85));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"in Earl>nice hit"}));
}

// On the host a line takes the remote side's name, its own the host
// side's. Before a game sets the sides a line carries a screen name: each
// machine's own for what it sends, the caller's for what reaches the host;
// the host's screen name never travels, so its line reaches the remote
// without one.
TEST_F(ChatTest, LinesTakeTheSidesNamesInAGameAndScreenNamesBeforeIt) {
  game::GameState& g = game::Game();
  test::FakeTcpPeer& host = test::UseFakePeer(HostLink());
  test::FakeTcpPeer& remote = test::UseFakePeer(RemoteLink());
  store::Setup().ScreenName.Set("Homer");
  // One process plays the host first and the remote afterwards by switching the flags. No sides
  // are set, so the names come from the screen name and the caller's name.
  g.IsInternetHost = true;
  Connection().CallerName = "Visitor";
  Connection().ChatOutText = "welcome";
  SendChat();
  host.Deliver(test::WireMessage("CHAT", "thanks", 85));
  g.IsInternetHost = false;
  g.IsInternetClient = true;
  store::Setup().ScreenName.Set("Visitor");
  Connection().ChatOutText = "hello";
  SendChat();
  remote.Deliver(test::WireMessage("CHAT", "hi", 85));
  // The last line has no name although CallerName still holds "Visitor": on the remote that value
  // is not the host's name and must not be shown as one.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"out Homer>welcome", "in Visitor>thanks", "out Visitor>hello", "in >hi"}));

  Lines().clear();
  // With the sides set, the managers' names take over from the screen names, which are still
  // there.
  Connection().HostSide = 1;
  Connection().RemoteSide = 2;
  g.IsInternetClient = false;
  g.IsInternetHost = true;
  Connection().ChatOutText = "play ball";
  SendChat();
  host.Deliver(test::WireMessage("CHAT", "good luck", 85));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"out Casey>play ball", "in Earl>good luck"}));
}

// The lines of one machine in a game: sent, or received from the peer.
struct ChatLine {
  bool Incoming;
  const char* Text;
};

// One run of the test: the role played, the lines of two games in a row and what the window should
// show for both.
struct NextGameCase {
  const char* Name;
  bool Host;
  std::vector<ChatLine> LastGame, NextGame;
  std::vector<std::string> Shown;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in a
// failure instead of the struct's bytes.
void PrintTo(const NextGameCase& c, std::ostream* out) { *out << c.Name; }

class ChatNextGameTest : public ChatTest, public ::testing::WithParamInterface<NextGameCase> {};

// The next game of a session puts the clubs on other sides: each
// machine's first lines of it, sent or received, carry the managers of that
// game, though nothing else has passed since the last game's lines.
TEST_P(ChatNextGameTest, EveryLineTakesTheManagersOfTheGameNowPlayed) {
  const NextGameCase& c = GetParam();
  game::GameState& g = game::Game();
  (c.Host ? g.IsInternetHost : g.IsInternetClient) = true;
  Connection().HostSide = 1;
  Connection().RemoteSide = 2;
  test::FakeTcpPeer& peer = test::UseFakePeer(c.Host ? HostLink() : RemoteLink());
  // Plays a list in order: an incoming line is delivered by the peer, an outgoing one is typed and
  // sent.
  const auto play = [&peer](const std::vector<ChatLine>& lines) {
    for (const ChatLine& line : lines) {
      if (line.Incoming) {
        peer.Deliver(test::WireMessage("CHAT", line.Text, 85));
      } else {
        Connection().ChatOutText = line.Text;
        SendChat();
      }
    }
  };
  play(c.LastGame);
  // Swaps the clubs and nothing else. RebuildChatManagerNames is not called here, so a name kept
  // from the last game would show up as the wrong manager.
  store::Sides().SideTeam[1] = 4;
  store::Sides().SideTeam[2] = 3;
  play(c.NextGame);
  EXPECT_EQ(Lines(), c.Shown);
}

// In both cases the remote's side, 2, speaks first in each game. Its line "one" carries team 4's
// manager and, after the swap, "two" carries team 3's. The host's side then shows the opposite
// change in "three". The lambda at the end turns Name into part of the test's name, so it must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Roles, ChatNextGameTest,
    ::testing::Values(NextGameCase{"Host",
                                   true,
                                   {{true, "one"}},
                                   {{true, "two"}, {false, "three"}},
                                   {"in Earl>one", "in Casey>two", "out Earl>three"}},
                      NextGameCase{"Remote",
                                   false,
                                   {{false, "one"}},
                                   {{false, "two"}, {true, "three"}},
                                   {"out Earl>one", "out Casey>two", "in Earl>three"}}),
    [](const ::testing::TestParamInfo<NextGameCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zephra::exchange
