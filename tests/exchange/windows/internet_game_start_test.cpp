#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet_play/game_start_messages.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/internet_sends.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "exchange/windows/internet/internet_windows_install.h"
#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "shell/windows/main_window.h"
#include "engine/turns/game_over.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/internet/raw_caller.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/windows/roster_window.h"

namespace zephra::exchange {
namespace {

// The start of an internet game on a program that has just started: no
// game window has been loaded in this run.
class InternetGameStartTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    delete gamescreen::BBPLAYGAME::Instance();
    gamescreen::ScreenServiceTable().ShowBBROSTER = [] {};
    gamescreen::SetUpDemoGameForWindow(drive_, 1, 41);
    test::MarkRosterHintsSeen();
    ResetConnectionState();
  }
  void TearDown() override {
    delete gamescreen::BBPLAYGAME::Instance();
    delete teams::BBROSTER::Existing();
    ResetConnectionState();
    DataTreeTest::TearDown();
  }

  // Both ends of the link over real sockets on 127.0.0.1: the host listens,
  // the remote calls and the host accepts.
  static bool ConnectOverLoopback() {
    HostLink().UsePeer(platform::MakeQtTcpPeer());
    RemoteLink().UsePeer(platform::MakeQtTcpPeer());
    if (!ListenForCalls(0) || !CallHost("Slugger", "127.0.0.1", HostLink().ListeningPort())) return false;
    if (!test::Until([] { return !Connection().CallerName.empty(); })) return false;
    AcceptCall();
    return test::Until([] { return game::Game().IsInternetClient; });
  }
  // The host's "GAMEREADY" opens the remote's game window.
  static bool HostOpensTheRemotesGame() {
    return SendFromHost(std::string_view("GAMEREADY           ")) && test::Until([] {
             gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
             return window != nullptr && window->isVisible();
           });
  }
  static void UsePlainPeers() {
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
  }
};

TEST_F(InternetGameStartTest, ANewGameOpensTheRosterForTheStartingLineup) {
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  Connection().RemoteSide = 2;
  std::string opened;
  platform::ActOnNextModal([&opened](QWidget* window) {
    opened = window->objectName().toStdString();
    window->hide();
  });
  StartRemotePlay();
  EXPECT_EQ(opened, "BBROSTER");
  EXPECT_EQ(g.LocalInternetSide, 2);
  EXPECT_EQ(gamescreen::BBPLAYGAME::Instance(), nullptr);
}

// The remote's lineup has gone to the host and the roster stays open; the
// host's "GAMEREADY" closes it and the game window opens.
// The remote's game as the host's "GAMEREADY" opens it; the peer's
// connection stays in place when `keepPeer`.
bool OpenRemoteGame(bool keepPeer) {
  InstallInternetWindows();
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  Connection().RemoteSide = 2;
  Connection().HostSide = 1;
  bool closedByTheHost = false;
  platform::ActOnNextModal([&](QWidget* roster) {
    peer.Deliver("GAMEREADY           ");
    closedByTheHost = !roster->isVisible();
    if (roster->isVisible()) roster->hide();
  });
  StartRemotePlay();
  if (!keepPeer) RemoteLink().UsePeer(platform::MakeTcpPeer());
  return closedByTheHost;
}

TEST_F(InternetGameStartTest, GameReadyFromTheHostClosesTheRoster) {
  game::GameState& g = game::Game();
  EXPECT_TRUE(OpenRemoteGame(false));
  EXPECT_TRUE(g.GameUnderWay);
  ASSERT_NE(gamescreen::BBPLAYGAME::Instance(), nullptr);
  EXPECT_TRUE(gamescreen::BBPLAYGAME::Instance()->isVisible());
}

// The host awaits a call from `sideToCall` (the remote plays side 2, its
// side in the field) with "1 Pitch" in its play box; the remote calls
// "1 Pitch" and the host takes the message in.
void RemoteCallsAPitch(int sideToCall) {
  test::FakeTcpPeer& remote = test::UseFakePeer(RemoteLink());
  test::FakeTcpPeer& host = test::UseFakePeer(HostLink());
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.LocalInternetSide = 1;
  Connection().HostSide = 1;
  Connection().RemoteSide = 2;
  g.Counts.BattingSide = 1;
  g.Counts.FieldingSide = 2;
  g.Turns.SideToCall = sideToCall;
  g.Step.Calling = sideToCall == 2 ? game::CallingSide::Defense : game::CallingSide::Offense;
  gamescreen::PlayList().Items = {"1 Pitch"};
  gamescreen::GameScreen().SetVisible("Command2(1)", true);
  gamescreen::GameScreen().SetEnabled("Command2(1)", true);
  gamescreen::PlayList().Offered[1] = true;
  g.IsInternetHost = false;
  g.IsInternetClient = true;
  SendPlayCall("1 Pitch");
  ASSERT_EQ(remote.sent.size(), 1u);
  g.IsInternetClient = false;
  g.IsInternetHost = true;
  host.Deliver(remote.sent.front());
  HostLink().UsePeer(platform::MakeTcpPeer());
  RemoteLink().UsePeer(platform::MakeTcpPeer());
}

// Both sides' fielders, as a game under way has them.
// The host's next game of a session, its visiting club renamed: "RULES",
// "GAMEDATA" and "TEAMGAMEDATA" as its start sends them.
std::vector<std::string> HostsNextGame(const std::string& visitors) {
  test::FakeTcpPeer& host = test::UseFakePeer(HostLink());
  game::GameState& g = game::Game();
  store::TeamRecord& club = store::Teams(store::Sides().SideTeam[1]);
  const store::TeamRecord kept = club;
  club.City.Set(visitors);
  g.IsInternetClient = false;
  g.IsInternetHost = true;
  SendRules();
  SendGameData();
  SendTeamGameData();
  g.IsInternetHost = false;
  g.IsInternetClient = true;
  g.LocalInternetSide = 2;
  club = kept;
  std::vector<std::string> sent = std::move(host.sent);
  HostLink().UsePeer(platform::MakeTcpPeer());
  return sent;
}

// The remote's last game of a session ended in its box score or in "Game
// Done", still on screen when the host's next game arrives inside that
// window: the window goes with the next game's first message, and the game
// that arrived stands once the old game's end has run out: in progress,
// its clubs as the host sent them, the main window usable.
TEST_F(InternetGameStartTest, TheNextGamesDataClosesTheLastGamesEndWindowAndStands) {
  struct Case {
    int autoBox;
    const char* window;
  };
  shell::BBMAIN main;
  main.show();
  const reports::StatReportWindowDisplay reportWindow;
  for (const Case c : {Case{1, "BBSTATREPORT"}, Case{0, "BBGAMEDONE"}}) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(OpenRemoteGame(false));
    const std::vector<std::string> next = HostsNextGame("Host Town");
    ASSERT_EQ(next.size(), 3u);
    test::FakeTcpPeer& remote = test::UseFakePeer(RemoteLink());
    store::Setup().BoxScoreExtraOption = static_cast<std::uint8_t>(c.autoBox);
    std::string shown;
    bool goneOnRules = false;
    bool stillUp = false;
    platform::ActOnNextModal([&](QWidget* window) {
      shown = window->objectName().toStdString();
      remote.Deliver(next[0]);
      goneOnRules = !window->isVisible();
      for (std::size_t i = 1; i < next.size(); ++i) remote.Deliver(next[i]);
      stillUp = window->isVisible();
      if (stillUp) window->hide();
    });
    engine::EndRemoteGame();
    EXPECT_EQ(shown, c.window);
    EXPECT_TRUE(goneOnRules);
    EXPECT_FALSE(stillUp);
    const game::GameState& g = game::Game();
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_FALSE(g.GameUnderWay);
    EXPECT_TRUE(g.IsInternetClient);
    EXPECT_EQ(store::Teams(store::Sides().SideTeam[1]).City.Str(), "Host Town");
    EXPECT_TRUE(main.isEnabled());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
  }
}

// The host confirms its preferences during the game and sends its rules
// again while the remote looks at a report: the report stays, and so does
// the game under way.
TEST_F(InternetGameStartTest, RulesSentAgainDuringTheGameLeaveTheRemotesReportAndGame) {
  const reports::StatReportWindowDisplay reportWindow;
  ASSERT_TRUE(OpenRemoteGame(false));
  game::GameState& g = game::Game();
  g.Counts.Inning = 4;
  const std::vector<std::string> rules = HostsNextGame("Host Town");
  test::FakeTcpPeer& remote = test::UseFakePeer(RemoteLink());
  bool stillUp = false;
  platform::ActOnNextModal([&](QWidget* report) {
    remote.Deliver(rules[0]);
    stillUp = report->isVisible();
    report->hide();
  });
  reports::WriteReportFile({"", "Team Batting"});
  reports::Report().ReportKind = "DATA";
  reports::StatReportXXX();
  EXPECT_TRUE(stillUp);
  EXPECT_TRUE(g.GameUnderWay);
  EXPECT_EQ(g.Counts.Inning, 4);
  RemoteLink().UsePeer(platform::MakeTcpPeer());
}

void FillFields() {
  for (int side = 1; side <= 2; ++side) {
    for (int position = 1; position <= 9; ++position) game::Game().Counts.Fielders(side, position) = position;
  }
}

// The host's play box waits for the remote's call: the call that comes is
// carried out at the host as its own person's would be, and the game is
// under way.
TEST_F(InternetGameStartTest, TheHostCarriesOutTheRemotesCall) {
  FillFields();
  InstallInternetWindows();
  RemoteCallsAPitch(2);
  EXPECT_EQ(game::Game().Turns.PlayCall.View(), "1 Pitch");
  EXPECT_TRUE(game::Game().GameUnderWay) << "the call was carried out";
}

// Calls the remote made on a play box the host has changed since: the
// step that opened it took the remote's pitcher off with a sore arm (its
// state reaches the remote after the box), or the host has gone on to its
// own person's call. Neither is carried out; for the emptied mound the
// host prepares the play box again (which sends the remote its box), so
// the remote can bring in a reliever and call anew. A field that is whole
// takes the call.
TEST_F(InternetGameStartTest, TheHostDropsARemoteCallThatNoLongerFitsItsGame) {
  struct Case {
    const char* name;
    int sideToCall;
    bool pitcherLeft;
    bool carriedOut;
    int boxesPrepared;
  };
  const Case cases[] = {
      {"the remote's turn, its field whole", 2, false, true, 1},
      {"the remote's pitcher has just left", 2, true, false, 1},
      {"the host's own turn", 1, false, false, 0},
  };
  InstallInternetWindows();
  FillFields();
  static int boxes = 0;
  gamescreen::ScreenServices& screen = gamescreen::ScreenServiceTable();
  const auto kept = screen.SetPlayBox;
  screen.SetPlayBox = [] { ++boxes; };
  game::GameState& g = game::Game();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.GameUnderWay = false;
    boxes = 0;
    g.Counts.Fielders(2, 1) = k.pitcherLeft ? 0 : 1;
    RemoteCallsAPitch(k.sideToCall);
    EXPECT_EQ(g.GameUnderWay, k.carriedOut);
    EXPECT_EQ(boxes, k.boxesPrepared);
  }
  g.Counts.Fielders(2, 1) = 1;
  screen.SetPlayBox = kept;
}

// The host closes the link during the game: the remote's connection lamp
// goes black and hidden, the banner empties, the user is told he has lost
// his opponent, and the Internet menu offers a new connection.
TEST_F(InternetGameStartTest, APeersCloseTurnsTheRemotesLampOff) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(OpenRemoteGame(true));
  InternetServiceTable().ShowInternetRemote();
  gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  auto* lamp = window->findChild<QFrame*>("ControlShape");
  ASSERT_NE(lamp, nullptr);
  ASSERT_TRUE(lamp->isVisible());
  const std::size_t shown = dialogs_.shown.size();
  RemoteLink().Closed();
  EXPECT_FALSE(lamp->isVisible());
  EXPECT_EQ(gamescreen::GameScreen().Get("ControlShape").Back, gamescreen::kBlack);
  EXPECT_FALSE(main.findChild<QWidget*>("WinsockLabel")->isVisible());
  ASSERT_EQ(dialogs_.shown.size(), shown + 1);
  EXPECT_EQ(dialogs_.shown.back().text, "You Are No Longer Connected To Your Opponent!");
  EXPECT_EQ(dialogs_.shown.back().title, "Disconnected!");
  for (const char* entry : {"HOSTGAME", "JOINGAME"}) EXPECT_TRUE(main.findChild<QAction*>(entry)->isEnabled()) << entry;
  EXPECT_FALSE(main.findChild<QAction*>("BBMAINMENUchat")->isEnabled());
  RemoteLink().UsePeer(platform::MakeTcpPeer());
}

using test::Until;

// Over real sockets on 127.0.0.1, with the windows' services as the main
// window's start fills them: the host's "GAMEREADY" opens the remote's
// game, and when the host drops the link the remote's connection lamp goes
// black and hidden.
TEST_F(InternetGameStartTest, AHostThatDropsTheLinkTurnsTheRemotesLampToClosed) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(ConnectOverLoopback());

  // One process plays both machines; from here on it is the remote.
  gamescreen::SetUpDemoGameForWindow(drive_, 1, 41);
  game::GameState& g = game::Game();
  g.IsInternetHost = false;
  g.IsInternetClient = true;
  g.LocalInternetSide = 2;
  Connection().HostSide = 1;
  Connection().RemoteSide = 2;
  ASSERT_TRUE(HostOpensTheRemotesGame());
  auto* lamp = gamescreen::BBPLAYGAME::Instance()->findChild<QFrame*>("ControlShape");
  ASSERT_NE(lamp, nullptr);
  ASSERT_TRUE(lamp->isVisible());

  HostLink().Close();
  EXPECT_TRUE(Until([lamp] { return !lamp->isVisible(); }));
  EXPECT_EQ(gamescreen::GameScreen().Get("ControlShape").Back, gamescreen::kBlack);
  EXPECT_FALSE(g.IsInternetClient);
  EXPECT_FALSE(RemoteLink().IsConnected());
  UsePlainPeers();
}

// Over real sockets on 127.0.0.1: the host's Internet > "Disconnect" during
// a game ends the connection and sends nothing more; the remote, its game
// window open, is told "You Are No Longer Connected To Your Opponent!"
// ("Disconnected!"), its banner goes and its Internet menu offers "Host Game
// Session" and "Join Game Session" again.
TEST_F(InternetGameStartTest, TheHostsDisconnectIsSeenOnTheRemote) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(ConnectOverLoopback());
  gamescreen::SetUpDemoGameForWindow(drive_, 1, 41);
  game::GameState& g = game::Game();
  const auto beRemote = [&g] {
    g.IsInternetHost = false;
    g.IsInternetClient = true;
    g.LocalInternetSide = 2;
    Connection().HostSide = 1;
    Connection().RemoteSide = 2;
    InternetServiceTable().ShowInternetRemote();
  };
  beRemote();
  ASSERT_TRUE(HostOpensTheRemotesGame());

  // One process plays both machines: the host's click, then the remote's
  // state again before the close reaches it.
  g.IsInternetHost = true;
  g.IsInternetClient = false;
  const std::size_t shown = dialogs_.shown.size();
  main.findChild<QAction*>("INTERNETDISCONNECT")->trigger();
  EXPECT_FALSE(HostLink().IsConnected());
  beRemote();
  ASSERT_TRUE(Until([] { return !RemoteLink().IsConnected(); }));
  EXPECT_TRUE(RemoteLink().Buffered().empty()) << "nothing more came";
  ASSERT_EQ(dialogs_.shown.size(), shown + 1);
  EXPECT_EQ(dialogs_.shown.back().text, "You Are No Longer Connected To Your Opponent!");
  EXPECT_EQ(dialogs_.shown.back().title, "Disconnected!");
  EXPECT_FALSE(g.IsInternetClient);
  EXPECT_FALSE(main.findChild<QWidget*>("WinsockLabel")->isVisible());
  for (const char* entry : {"HOSTGAME", "JOINGAME"}) EXPECT_TRUE(main.findChild<QAction*>(entry)->isEnabled()) << entry;
  EXPECT_TRUE(gamescreen::BBPLAYGAME::Instance()->isVisible());
  UsePlainPeers();
}

// A chat line being typed keeps the keyboard: the game screen does not take
// it to its play list until the line is sent, hidden or cleared.
TEST_F(InternetGameStartTest, TypingAChatLineKeepsThePlayListFromTakingTheFocus) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(OpenRemoteGame(true));
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  gamescreen::PlayList().Items = {"1 Pitch", "2 Pitch Out"};
  window->ShowPlayBox();
  auto* plays = window->findChild<QListWidget*>("PLAYlist");
  ASSERT_NE(plays, nullptr);
  // Whatever holds the game window's focus before the line is typed.
  QWidget* before = window->focusWidget();
  ASSERT_NE(before, plays);

  main.SetMenuEnabled("BBMAINMENUchat", true);
  main.findChild<QAction*>("BBMAINMENUchat")->trigger();
  QWidget* chat = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "BBInternetChat" && w->isVisible()) chat = w;
  }
  ASSERT_NE(chat, nullptr);
  QTest::keyClicks(chat->findChild<QLineEdit*>("ChatText"), "nice");
  game::FocusPlayList();
  EXPECT_EQ(window->focusWidget(), before) << "the play list took the focus from the chat line";

  QTest::mouseClick(chat->findChild<QPushButton*>("HIDECommand"), Qt::LeftButton);
  EXPECT_EQ(window->focusWidget(), plays);
  chat->findChild<QLineEdit*>("ChatText")->clear();
  chat->hide();
  RemoteLink().UsePeer(platform::MakeTcpPeer());
}

// The host names a new starter while the remote's roster is open: beside
// the remote's own card the opposing-pitcher label names him at once; on
// the host's card, shown in a game, the label keeps naming the remote's man.
TEST_F(InternetGameStartTest, TheHostsNewStarterIsNamedOnTheRemotesRoster) {
  struct Case {
    int shownSide;
    bool underWay;
    bool named;
  };
  InstallInternetWindows();
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  Connection().RemoteSide = 2;
  Connection().HostSide = 1;
  int starter = 1;
  while (starter < 100 && store::Sides().SidePlayers(1, starter).ShortName.Str().empty()) ++starter;
  ASSERT_LT(starter, 100);
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, starter);
  // "LINEUP" from the host: its mound (payload byte 20) names the starter.
  std::string lineup = "LINEUP              " + std::string(650, '\0');
  lineup[20 + 20] = static_cast<char>(starter);
  for (const Case c : {Case{2, false, true}, Case{1, true, false}}) {
    SCOPED_TRACE(c.shownSide);
    test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
    g.GameUnderWay = false;
    g.Counts.Fielders(1, 1) = 0;
    QString before;
    QString caption;
    QString tip;
    platform::ActOnNextModal([&](QWidget* roster) {
      auto* opp = roster->findChild<QLabel*>("OppPitcherLabel");
      if (opp == nullptr) return;
      g.GameUnderWay = c.underWay;
      store::Cursor().CurrentSide = c.shownSide;
      before = opp->text();
      peer.Deliver(lineup);
      caption = opp->text();
      tip = opp->toolTip();
      roster->hide();
    });
    StartRemotePlay();
    RemoteLink().UsePeer(platform::MakeTcpPeer());
    EXPECT_EQ(g.Counts.Fielders(1, 1), starter);
    if (!c.named) {
      EXPECT_EQ(caption.toStdString(), before.toStdString());
      continue;
    }
    EXPECT_EQ(caption.toStdString(), " Opp:" + p.ShortName.Str() + " " + p.Throws.Str());
    EXPECT_EQ(tip.toStdString(), " Click to view " + p.FirstName.Str() + " " + p.LastName.Str() + " Stats ");
  }
  g.GameUnderWay = false;
}

}  // namespace
}  // namespace zephra::exchange
