/*
 * Drives the receive pass end to end: WireMessage builds padded messages, a fake TCP peer delivers
 * their bytes to the host's or the remote's link, and the link cuts them into messages and hands
 * them to the handlers. The fixture replaces entries of the process-wide service, dispatch and
 * window tables with recorders that append to one shared list, so a test compares what happened
 * and in which order. Other tests read the connection and game state directly, or the bytes the
 * fake peer was asked to send. Which tags are accepted depends on the role and, on the host, on
 * whether the caller has been taken yet. Tables and peers must be put back after a test, since
 * they outlive it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet/message_tags.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/peer_windows.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/one_shot_sound.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::exchange {
namespace {

using test::UseFakePeer;
using test::WireMessage;

// What the services saw, in order.
std::vector<std::string>& Seen() {
  // A function-local static lets the free functions and captureless recorders below reach the list
  // without a fixture pointer. It outlives a test, so SetUp clears it.
  static std::vector<std::string> seen;
  return seen;
}

// A hook a test sets to run inside the chat window's step, as a nested
// event loop would.
void (*&InsideChatLine())() {
  // Returned by reference, so a test arms the hook by assigning to the call's result.
  static void (*hook)() = nullptr;
  return hook;
}

// The game screen's redraws, as the messages ask for them.
class ScreenRecorder : public test::PlayViewRecorder {
 public:
  // Both UPDATE and GAMEDONE lead here in the tests below.
  void RefreshGameScreen() override { Seen().emplace_back("screen redrawn"); }
};

// What internet play does after a pass, as the pass told it: the host
// carries out a call taken, the remote starts play after "TIRED" and ends
// the game after "GAMEDONE".
void SeePassEnded(Role role, std::optional<Tag> last, bool tookGameDone) {
  // The exchange reads the mark and clears it in one step, so one call is reported by one pass
  // even if more passes follow. The role is tested first, so a pass on the remote leaves the mark
  // alone.
  if (role == Role::Host && std::exchange(Connection().PlayCallTaken, false)) Seen().emplace_back("play called");
  // An empty optional never equals a tag, so a pass that took no message starts no play.
  if (role == Role::Remote && last == Tag::Tired) Seen().emplace_back("play starts");
  // GAMEDONE comes as its own flag because it need not be the last message: with GAMEDONE and CHAT
  // in one pass, the last tag is CHAT.
  if (role == Role::Remote && tookGameDone) Seen().emplace_back("game ends");
}

// Fixture that keeps copies of the three tables, installs the recorders and puts the copies back.
// A test may therefore overwrite further entries, as the one that sets CallEnded does, without
// undoing it.
class ReceivePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    ResetConnectionState();
    Seen().clear();
    InsideChatLine() = nullptr;
    InternetServices& s = InternetServiceTable();
    // The copies must be taken before the first entry is replaced below, or TearDown would restore
    // the recorders instead of the real services.
    kept_ = s;
    keptDispatch_ = MessageDispatchTable();
    keptWindows_ = PeerWindowTable();
    MessageDispatchTable().PassEnded = SeePassEnded;
    PeerWindows& w = PeerWindowTable();
    s.ShowChatLine = [](std::string_view line, bool) {
      Seen().emplace_back("chat " + std::string(line));
      // The hook is copied out and cleared before it runs. It delivers chat lines itself, which
      // come back into this function; left armed, it would start itself again for each of them.
      if (void (*hook)() = InsideChatLine()) {
        InsideChatLine() = nullptr;
        hook();
      }
    };
    s.ShowCall = [](std::string_view name, std::string_view address) {
      Seen().emplace_back("call " + std::string(name) + " " + std::string(address));
    };
    // The two flags add a word only when set, so chief without booth reads "review STEAL-OUT 7 2
    // chief Jones".
    w.ReceiveReplayReview = [](std::string_view code, int chance, int side, bool chief, bool booth,
                               std::string_view name) {
      Seen().emplace_back("review " + std::string(code) + " " + std::to_string(chance) + " " + std::to_string(side) +
                          (chief ? " chief" : "") + (booth ? " booth" : "") + " " + std::string(name));
      return true;
    };
    w.ReceiveReplayDecision = [](bool challenge) {
      Seen().emplace_back(challenge ? "challenge" : "no challenge");
      return true;
    };
  }
  void TearDown() override {
    InternetServiceTable() = kept_;
    MessageDispatchTable() = keptDispatch_;
    PeerWindowTable() = keptWindows_;
    // Both links get a fresh platform peer, whichever of them the test used, so no fake peer is
    // carried into the next test.
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
    ResetConnectionState();
  }

  // A chat message is 85 bytes: the 20 of the padded tag and 65 of text.
  static std::string Chat(std::string_view text) { return WireMessage("CHAT", text, 85); }

  InternetServices kept_;
  MessageDispatch keptDispatch_;
  PeerWindows keptWindows_;
  ScreenRecorder screen_;
};

TEST_F(ReceivePassTest, MessagesAreTakenOnceInOrderHoweverTheBytesArrive) {
  std::string stream;
  std::vector<std::string> expected;
  // Twelve messages of 85 bytes make a stream of 1020. No caller name or sides are set, so nothing
  // stands before the ">" of an expected line.
  for (int i = 1; i <= 12; ++i) {
    stream += Chat("line " + std::to_string(i));
    expected.push_back("chat >line " + std::to_string(i));
  }
  const std::size_t message = 85;
  struct Feed {
    const char* name;
    std::size_t chunk;
  };
  // The sizes put the cuts in different places. Single bytes split even the tag, the whole stream
  // and the pairs put several messages in one chunk, and with 37 the third chunk holds the last 11
  // bytes of the first message and 26 of the second.
  for (const Feed feed : {Feed{"a byte at a time", 1}, Feed{"whole", stream.size()}, Feed{"two a chunk", 2 * message},
                          Feed{"uneven chunks", 37}}) {
    SCOPED_TRACE(feed.name);
    Seen().clear();
    game::Game().IsInternetHost = true;
    test::FakeTcpPeer& peer = UseFakePeer(HostLink());
    // substr shortens the last piece by itself: at 37 bytes a chunk, 27 full chunks cover 999
    // bytes and the 28th has 21.
    for (std::size_t at = 0; at < stream.size(); at += feed.chunk) peer.Deliver(std::string_view(stream).substr(at, feed.chunk));
    EXPECT_EQ(Seen(), expected);
    // Nothing may stay behind, since the stream ends exactly at a message's end.
    EXPECT_TRUE(HostLink().Buffered().empty());
  }
}

TEST_F(ReceivePassTest, PlayStartsAfterTiredBeforeWhatFollowsInTheSameChunk) {
  test::FakeTcpPeer& peer = UseFakePeer(RemoteLink());
  // One chunk of 1020 + 6320 + 85 = 7425 bytes. TIRED must end the pass, so that play starts
  // before the update behind it changes anything.
  peer.Deliver(WireMessage("TIRED", "", 1020) + WireMessage("UPDATE", "", 6320) + Chat("after"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"play starts"}));
  // An assertion, because the queued pass is run by hand below and has to exist. Without it the
  // 6405 bytes left over would wait until the peer sent more.
  ASSERT_EQ(peer.queuedPasses, 1);
  EXPECT_EQ(RemoteLink().Buffered().size(), 6320u + 85u);
  // The queued pass takes the rest without new bytes.
  peer.RunQueuedPass();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"play starts", "screen redrawn", "chat >after"}));
  EXPECT_TRUE(RemoteLink().Buffered().empty());
}

TEST_F(ReceivePassTest, TagLengthsAndTheHostsTable) {
  // Lengths count the whole message, its 20-byte tag included: a 321-byte PLAYCALL carries 301
  // bytes of payload.
  const std::vector<std::pair<std::string_view, std::size_t>> lengths = {
      {"HERE IS MY NAME", 45}, {"UPDATE", 6320}, {"PLAYERPLAYOFFDATA", 100020}, {"CHAT", 85},
      {"MANAGER-1", 20020},    {"MANAGER-2", 20020}, {"PLAYCALL", 321}, {"BASECOACH", 126}};
  for (const auto& [name, length] : lengths) {
    // The padded tag alone is enough for a lookup; the payload is not needed to learn the length.
    const std::string tag = WireMessage(name, "", 20);
    const TagEntry* entry = FindReceivedTag(tag, Role::Remote);
    // The roles accept different tags, so one the remote does not know is looked up for the host
    // before the test gives up.
    if (entry == nullptr) entry = FindReceivedTag(tag, Role::Host);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->Length, length) << name;
  }
  std::vector<std::string_view> host;
  int remote = 0;
  // Goes through the whole table for both roles. The host's names are compared as a list, so their
  // order in the table counts too.
  for (const TagEntry& entry : TagTable()) {
    const std::string tag = WireMessage(entry.Name, "", 20);
    if (FindReceivedTag(tag, Role::Host) != nullptr) host.push_back(entry.Name);
    if (FindReceivedTag(tag, Role::Remote) != nullptr) ++remote;
  }
  EXPECT_EQ(host, (std::vector<std::string_view>{"HERE IS MY NAME", "OK", "LINEUP", "PLAYCALL", "CLIENT-VIEWED-PBP",
                                                 "BASECOACHCHOICE", "CLIENT-CHALLENGE", "CLIENT-GOT-REPLAY", "CHAT"}));
  // The two roles overlap: CHAT, for one, is received by both, so this count and the host's nine
  // do not add up to the table's size.
  EXPECT_EQ(remote, 32);
}

TEST_F(ReceivePassTest, AnUnknownTagClosesTheConnectionAsLost) {
  test::RecordingDialogs dialogs;
  game::Game().IsInternetHost = true;
  Connection().HostSide = 2;
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  // "UPDATE" goes only from the host: the host's table does not hold it.
  for (const std::string& wrong : {WireMessage("UPDATE", "", 6320), WireMessage("NONSENSE", "", 40)}) {
    // The round before closed the connection and ended the host's game, so both are set up again.
    // Without the game flag the peer would count as a caller not yet taken, who is let go without
    // a dialog.
    peer.connected = true;
    game::Game().IsInternetHost = true;
    // The line before the bad tag is still shown. With an unknown tag there is no length to skip
    // by, so the line behind it goes with the buffer.
    peer.Deliver(Chat("before") + wrong + Chat("after"));
    EXPECT_FALSE(peer.connected);
    EXPECT_FALSE(game::Game().IsInternetHost);
    EXPECT_EQ(Connection().HostSide, 0);
    EXPECT_TRUE(HostLink().Buffered().empty());
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "You Are No Longer Connected To Your Opponent!");
    EXPECT_EQ(dialogs.shown.back().title, "Disconnected!");
  }
  EXPECT_EQ(Seen(), (std::vector<std::string>{"chat >before", "chat >before"}));
}

// Strangers at the port while the host waits for a call: bad bytes end only
// that connection, with no word of a lost opponent, and the window waits
// again; a caller not yet taken is heard only for its name, which is shown
// on one line.
TEST_F(ReceivePassTest, ACallerNotTakenIsHeardOnlyForItsNameAndBadBytesLetItGoQuietly) {
  test::RecordingDialogs dialogs;
  // The fixture does not record this service; the test adds it to see the window go back to
  // waiting.
  InternetServiceTable().CallEnded = [] { Seen().emplace_back("waiting again"); };
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  // Three kinds of bad bytes: a tag in no table, a real tag the host does not accept, and control
  // characters as long as a name message.
  for (const std::string& bad : {WireMessage("NONSENSE", "", 40), WireMessage("UPDATE", "", 6320), std::string(45, '\x01')}) {
    peer.connected = false;
    peer.Call();
    peer.Deliver(bad);
    EXPECT_FALSE(peer.connected);
    EXPECT_TRUE(HostLink().Buffered().empty());
  }
  EXPECT_TRUE(dialogs.shown.empty());
  // The parentheses matter: this is three copies of one string, one for each bad caller.
  EXPECT_EQ(Seen(), (std::vector<std::string>(3, "waiting again")));

  Seen().clear();
  peer.connected = false;
  peer.Call();
  // Chat, OK and PLAYCALL have known lengths, so they are stepped over without effect and the name
  // behind them is still found. In the name the leading blanks go, and the carriage return, line
  // feed and escape each become a blank: "Slug", two blanks, "ger", a blank, "[2J".
  peer.Deliver(Chat("\x07\x07 raw bytes") + WireMessage("OK", "", 20) + WireMessage("PLAYCALL", "1 Hit", 321) +
               WireMessage("HERE IS MY NAME", std::string("     Slug\r\nger\x1b[2J"), 45) + Chat("more"));
  EXPECT_TRUE(peer.connected);
  // The skipped OK must not leave a ready mark for a game that has not been agreed to.
  EXPECT_FALSE(Connection().OpponentLineupReady);
  EXPECT_FALSE(teams::Card().ReadyToPlay);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"call Slug  ger [2J 10.0.0.7"}));

  // Once the call is taken, the caller's lines come in under its name.
  game::Game().IsInternetHost = true;
  peer.Deliver(Chat("hello"));
  EXPECT_EQ(Seen().back(), "chat Slug  ger [2J>hello");
}

TEST_F(ReceivePassTest, APlayCallFollowedByChatIsCarriedOutOnce) {
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  game::Game().IsInternetHost = true;
  // Side 1 is the remote's and has the turn, and its play 1 is listed and offered, so the call
  // that arrives is one the host can take.
  Connection().RemoteSide = 1;
  game::Game().Turns.SideToCall = 1;
  gamescreen::PlayList().Items = {"1 Hit"};
  gamescreen::GameScreen().SetVisible("Command2(1)", true);
  gamescreen::GameScreen().SetEnabled("Command2(1)", true);
  gamescreen::PlayList().Offered[1] = true;
  // Chat is the last message of this pass, so the call has to be remembered in PlayCallTaken until
  // the pass ends. That is why "play called" follows the chat line.
  peer.Deliver(WireMessage("PLAYCALL", "1 Hit", 321) + Chat("hi"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"chat >hi", "play called"}));
}

TEST_F(ReceivePassTest, GameDoneFollowedByChatStillEndsTheGame) {
  test::FakeTcpPeer& peer = UseFakePeer(RemoteLink());
  // The game ends after the chat line, once the pass is over, although CHAT and not GAMEDONE was
  // taken last.
  peer.Deliver(WireMessage("GAMEDONE", "", 20) + Chat("gg"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"screen redrawn", "chat >gg", "game ends"}));
}

TEST_F(ReceivePassTest, APassNestedInAHandlerTakesOnlyTheLaterMessages) {
  // The hook is a plain function pointer, so its lambda can capture nothing; a static local can be
  // used without capture.
  static test::FakeTcpPeer* peer = nullptr;
  peer = &UseFakePeer(HostLink());
  game::Game().IsInternetHost = true;
  // Runs while "first" is still being shown. The nested pass must no longer find that message, or
  // it would be shown twice.
  InsideChatLine() = [] { peer->Deliver(Chat("second") + Chat("third")); };
  peer->Deliver(Chat("first"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"chat >first", "chat >second", "chat >third"}));
}

TEST_F(ReceivePassTest, TheOuterPassGoesOnAfterANestedOneEndedEarly) {
  static test::FakeTcpPeer* peer = nullptr;
  peer = &UseFakePeer(RemoteLink());
  // TIRED ends the nested pass with "second" still buffered. No queued pass is run here, so the
  // outer pass has to pick that line up when the handler returns.
  InsideChatLine() = [] { peer->Deliver(WireMessage("TIRED", "", 1020) + Chat("second")); };
  peer->Deliver(Chat("first"));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"chat >first", "play starts", "chat >second"}));
  EXPECT_TRUE(RemoteLink().Buffered().empty());
}

TEST_F(ReceivePassTest, ACallIsTakenWithItsAddressOrRefusedDuringAGame) {
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  peer.connected = false;
  peer.Call();
  EXPECT_EQ(peer.accepted, 1);
  ASSERT_EQ(peer.sent.size(), 1u);
  // The tag is padded to 20 characters and has no payload. It asks the caller for his name.
  EXPECT_EQ(peer.sent[0], "ID-REQUEST          ");
  // Compares the last 13 characters, the length of the file name, so the folder before it does not
  // matter.
  EXPECT_EQ(platform::DefaultOneShotSound().LastFile.substr(platform::DefaultOneShotSound().LastFile.size() - 13),
            "zvq knock.wav");
  peer.Deliver(WireMessage("HERE IS MY NAME", "     Slugger", 45));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"call Slugger 10.0.0.7"}));

  // A second call during the game is refused; the game's connection stays.
  game::Game().IsInternetHost = true;
  peer.Call();
  EXPECT_EQ(peer.refused, 1);
  EXPECT_EQ(peer.accepted, 1);
  EXPECT_TRUE(peer.connected);
  // The refused caller is not asked for a name, so nothing more was sent.
  EXPECT_EQ(peer.sent.size(), 1u);
}

// A call waits for the host's answer once its caller has sent his name:
// a second call meanwhile is refused quietly and changes neither the
// waiting caller nor what "Accept Call" takes. A connection that sent no
// name is no call yet: "Accept Call" takes nothing, and the next call
// takes its place.
TEST_F(ReceivePassTest, AWaitingCallIsItsCallers) {
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  peer.connected = false;
  peer.Call();
  // Accepting before a name has arrived changes nothing: no game starts and no CALLACCEPTED goes
  // out.
  AcceptCall();
  EXPECT_FALSE(game::Game().IsInternetHost);
  EXPECT_EQ(peer.sent, (std::vector<std::string>{"ID-REQUEST          "}));

  // The first connection still stands but gave no name, so this call replaces it and the count of
  // accepted calls rises to 2.
  peer.Call();
  EXPECT_EQ(peer.accepted, 2);
  peer.Deliver(WireMessage("HERE IS MY NAME", "     MyName", 45));
  for (int stranger = 1; stranger <= 2; ++stranger) peer.Call();
  EXPECT_EQ(peer.refused, 2);
  EXPECT_EQ(peer.accepted, 2);
  EXPECT_TRUE(peer.connected);
  EXPECT_EQ(Connection().CallerName, "MyName");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"call MyName 10.0.0.7"}));

  AcceptCall();
  EXPECT_TRUE(game::Game().IsInternetHost);
  // One request went to each of the two accepted connections and none to the two refused callers;
  // the acceptance follows last.
  EXPECT_EQ(peer.sent,
            (std::vector<std::string>{"ID-REQUEST          ", "ID-REQUEST          ", "CALLACCEPTED        "}));
}

// A call taken is no call waiting any more: once its game is over, the
// caller who calls again while his old connection still stands is taken,
// as any call is when none waits.
TEST_F(ReceivePassTest, ACallTakenWaitsNoMoreOnceItsGameIsOver) {
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  peer.connected = false;
  peer.Call();
  peer.Deliver(WireMessage("HERE IS MY NAME", "     MyName", 45));
  AcceptCall();
  ASSERT_TRUE(game::Game().IsInternetHost);
  peer.Call();
  EXPECT_EQ(peer.refused, 1) << "a call during the game is refused";

  // Only the game flag changes. The peer stays connected and the caller's name was received, yet
  // neither may make the old call count as waiting.
  game::Game().IsInternetHost = false;
  peer.sent.clear();
  peer.Call();
  EXPECT_EQ(peer.refused, 1);
  EXPECT_EQ(peer.accepted, 2);
  EXPECT_EQ(peer.sent, (std::vector<std::string>{"ID-REQUEST          "}));
}

TEST_F(ReceivePassTest, TheRemoteAnswersWithItsScreenName) {
  store::Setup().ScreenName.Set("Slugger");
  test::FakeTcpPeer& peer = UseFakePeer(RemoteLink());
  peer.Deliver(WireMessage("ID-REQUEST", "", 20));
  ASSERT_EQ(peer.sent.size(), 1u);
  // 20 characters of tag and the name padded to 25 make the 45 bytes the host expects of this
  // message.
  EXPECT_EQ(peer.sent[0], "HERE IS MY NAME     Slugger                  ");
}

// The tag's last character picks the side whose manager the record is; the
// side reaches the record's reader as it is, no cursor moved.
TEST_F(ReceivePassTest, ManagerMessagesPickTheSideByTheirLastCharacter) {
  // Host and remote share one store in this process. The records are therefore emptied after
  // sending, so a photo found later can only have come from the message.
  store::Sides().SideTeam[1] = 3;
  store::Sides().SideTeam[2] = 4;
  store::Managers(3).ManagerPhoto.Set("visitors.jpg");
  store::Managers(4).ManagerPhoto.Set("home.jpg");
  test::FakeTcpPeer& host = UseFakePeer(HostLink());
  // Side 2 is sent first, so the first message is for team 4 while the cursor is set to side 1. A
  // reader that went by the cursor would fill team 3 instead.
  SendManagerRecord(2);
  SendManagerRecord(1);
  ASSERT_EQ(host.sent.size(), 2u);
  store::Managers(3) = {};
  store::Managers(4) = {};
  store::Cursor().CurrentSide = 1;
  test::FakeTcpPeer& remote = UseFakePeer(RemoteLink());
  remote.Deliver(host.sent[0]);
  EXPECT_EQ(store::Managers(4).ManagerPhoto.Str(), "home.jpg");
  EXPECT_EQ(store::Managers(3).ManagerPhoto.Str(), "");
  remote.Deliver(host.sent[1]);
  EXPECT_EQ(store::Managers(3).ManagerPhoto.Str(), "visitors.jpg");
  EXPECT_EQ(store::Cursor().CurrentSide, 1);
}

TEST_F(ReceivePassTest, ReplayReviewAndChallengeMessages) {
  test::FakeTcpPeer& remote = UseFakePeer(RemoteLink());
  std::string replay = WireMessage("REPLAY", "", 20);
  // After the tag come the code in 50 characters (9 + 41 blanks), the chance in 2, one character
  // each for the side, chief and booth, and the name in 15 (5 + 10 blanks).
  replay += std::string("STEAL-OUT").append(41, ' ') + "7 " + "2" + "1" + "0" + std::string("Jones").append(10, ' ');
  remote.Deliver(replay);
  test::FakeTcpPeer& host = UseFakePeer(HostLink());
  game::Game().IsInternetHost = true;
  // "X" is neither answer: it is passed over without a record and without closing the connection,
  // so the "N" behind it still counts.
  host.Deliver(WireMessage("CLIENT-CHALLENGE", "Y", 21) + WireMessage("CLIENT-CHALLENGE", "X", 21) +
               WireMessage("CLIENT-CHALLENGE", "N", 21));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"review STEAL-OUT 7 2 chief Jones", "challenge", "no challenge"}));
}

TEST_F(ReceivePassTest, TheExitNoticeLeavesTheHostManagingBothSides) {
  game::GameState& g = game::Game();
  g.IsInternetHost = true;
  g.SideManagerType[1] = game::ManagerType::Computer;
  Connection().HostSide = 2;
  Connection().RemoteSide = 1;
  g.Counts.FieldingSide = 2;
  test::FakeTcpPeer& peer = UseFakePeer(HostLink());
  // The notice travels as an ordinary chat message and is known by its text. It ends the pass,
  // which leaves the line behind it to the one queued pass.
  peer.Deliver(Chat("Your opponent has exited the program!") + Chat("later"));
  EXPECT_FALSE(g.IsInternetHost);
  EXPECT_EQ(Connection().RemoteSide, 0);
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  // The turn to call goes to the fielding side, 2 here.
  EXPECT_EQ(Connection().CallTurnSide, 2);
  EXPECT_EQ(peer.queuedPasses, 1);
}

TEST_F(ReceivePassTest, ACloseFromThePeerIdlesThisSide) {
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.LocalInternetSide = 1;
  Connection().HostSide = 2;
  UseFakePeer(RemoteLink());
  // Calls the link's own close handler directly, with no bytes delivered before it.
  RemoteLink().Closed();
  EXPECT_FALSE(g.IsInternetClient);
  EXPECT_EQ(g.LocalInternetSide, 0);
  EXPECT_EQ(Connection().HostSide, 0);
}

}  // namespace
}  // namespace zephra::exchange
