/*
 * Drives the program's internet windows through the main window's menu, with a fake peer in place
 * of the network, and checks what the user sees and what goes out on the wire. The usual order is
 * to put the fake into the host's or the remote's link, open the window, and then have the fake
 * call, deliver bytes or close. The links, the connection state and the teams are shared by the
 * whole program, so the fixture sets them up before a test and puts links and state back after it.
 * One test stands apart and checks that start-up fills the tables the internet code calls through.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ports/internet_sends.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/chat.h"
#include "exchange/internet_play/peer_windows.h"
#include "game/state.h"
#include "platform/desktop/web_pages.h"
#include "shell/service_install.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/internet/raw_caller.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

// The windows are made by menu entries and the tests hold no pointer to them, so they are searched
// by object name. A hidden window is found too; null means that none has been created yet.
QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

// Uses EXPECT because ASSERT can stand only in a function returning void; a missing child is
// reported under its name and null is returned.
template <class T>
T* Child(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

std::string Text(QLabel* label) { return label->text().toStdString(); }

// An override cursor of whatever shape counts as busy.
std::string Pointer() { return QApplication::overrideCursor() != nullptr ? "busy" : "ordinary"; }

// The firewall layer adds its rule and notes the pointer while it works.
class PointerNotingFirewall : public platform::Firewall {
 public:
  // Installs itself for as long as it lives, so the port opening finds it; the destructor leaves
  // no firewall installed.
  PointerNotingFirewall() { platform::InstallFirewall(this); }
  ~PointerNotingFirewall() override { platform::InstallFirewall(nullptr); }
  // Answers as if the rule had been added, which leads the menu entry to its success message
  // without touching a real firewall.
  platform::FirewallOutcome OpenPort(int, const std::string&) override {
    pointers.push_back(Pointer());
    return {platform::FirewallOutcome::Kind::Added, 0};
  }
  void RemoveRule(const std::string&) override {}
  std::vector<std::string> pointers;
};

// The messages, each with the pointer the user sees over it.
class PointerNotingDialogs : public test::RecordingDialogs {
 public:
  void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    // Recorded first and noted second, so entry i of pointers belongs to entry i of shown as long
    // as only this kind of message comes.
    RecordingDialogs::ShowMessageWith(icon, text, title);
    pointers.push_back(Pointer());
  }
  std::vector<std::string> pointers;
};

// Gives each test a main window over its data folder, with team 3 on side 1 and team 4 on side 2.
class InternetWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    ResetConnectionState();
    std::filesystem::create_directories(DataRoot());
    store::Folders().DataRoot = DataRoot();
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 4;
    store::Teams(3).ManagerName.Set("Casey Stengel");
    store::Teams(3).Wins = 50;
    store::Teams(3).Losses = 40;
    store::Teams(4).ManagerName.Set("Earl Weaver");
    // Team 4 gets colours of its own and team 3 none, so the chat test sees both the team's
    // colours and the fallback.
    store::Teams(4).HomeForeColor = 0x00FFFFFF;
    store::Teams(4).HomeBackColor = 0x00800000;
    main_.show();
  }
  void TearDown() override {
    for (const char* name : {"BBINTERNEThost", "BBINTERNETclient", "BBInternetChat"}) {
      if (QWidget* w = TopLevel(name)) w->hide();
    }
    // Both links get an ordinary peer back, whichever of them the test replaced, so that no later
    // test talks to a fake.
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
    ResetConnectionState();
    DataTreeTest::TearDown();
  }
  // Triggers the action itself, with no menu opened. Qt ignores this for an action that has been
  // disabled, so such an entry must be enabled first.
  void Menu(const char* entry) { main_.findChild<QAction*>(entry)->trigger(); }

  shell::BBMAIN main_;
};

using InternetStartUpTest = test::DataTreeTest;

// The program's start (the services installed, the main window made) fills
// every entry of the internet tables and ports, the lamp's "connection
// ended" with them; none is left doing nothing.
TEST_F(InternetStartUpTest, StartUpFillsEveryInternetEntry) {
  // The four tables are global, so their contents are kept here and restored at the end. The
  // checks between are all EXPECT, which lets the test run on to the restoring lines after a
  // failure.
  const InternetServices keptServices = InternetServiceTable();
  const PeerWindows keptWindows = PeerWindowTable();
  const MessageDispatch keptDispatch = MessageDispatchTable();
  const engine::InternetSends keptSends = engine::InternetSendTable();
  // Emptied so that an entry can be filled only by the start-up below; entries left by an earlier
  // start would otherwise satisfy the checks.
  InternetServiceTable() = {};
  PeerWindowTable() = {};
  MessageDispatchTable() = {};
  engine::InternetSendTable() = {};
  shell::InstallServices();
  {
    // The main window is made after the services and in a scope of its own, so it is gone before
    // the old tables come back.
    shell::BBMAIN main;
    const InternetServices& s = InternetServiceTable();
    // A table made by default holds the unfilled entries, so an entry equal to its counterpart
    // here was not set by the start-up.
    const InternetServices none;
    EXPECT_NE(s.ShowInternetStatus, none.ShowInternetStatus);
    EXPECT_NE(s.ShowInternetHost, none.ShowInternetHost);
    EXPECT_NE(s.ShowInternetRemote, none.ShowInternetRemote);
    EXPECT_NE(s.ShowInternetIdle, none.ShowInternetIdle);
    EXPECT_NE(s.ShowCall, none.ShowCall);
    EXPECT_NE(s.CallEnded, none.CallEnded);
    EXPECT_NE(s.CallAccepted, none.CallAccepted);
    EXPECT_NE(s.ConnectionEnded, none.ConnectionEnded);
    EXPECT_NE(s.ShowChatLine, none.ShowChatLine);
    const PeerWindows& w = PeerWindowTable();
    const PeerWindows noWindow;
    EXPECT_NE(w.DisplayLineupCard, noWindow.DisplayLineupCard);
    EXPECT_NE(w.HideRosterWindow, noWindow.HideRosterWindow);
    EXPECT_NE(w.ShowOpponentReady, noWindow.ShowOpponentReady);
    EXPECT_NE(w.ReceiveReplayReview, noWindow.ReceiveReplayReview);
    EXPECT_NE(w.ReceiveReplayReceived, noWindow.ReceiveReplayReceived);
    EXPECT_NE(w.ReceiveReplayDecision, noWindow.ReceiveReplayDecision);
    EXPECT_NE(w.ReceiveReplayOutcome, noWindow.ReceiveReplayOutcome);
    EXPECT_NE(w.ReceiveBaseCoachQuestion, noWindow.ReceiveBaseCoachQuestion);
    EXPECT_NE(w.ReceiveBaseCoachChoice, noWindow.ReceiveBaseCoachChoice);
    EXPECT_NE(w.ReceiveCloseBaseChoice, noWindow.ReceiveCloseBaseChoice);
    const MessageDispatch& d = MessageDispatchTable();
    const MessageDispatch noDispatch;
    EXPECT_NE(d.Handler, noDispatch.Handler);
    EXPECT_NE(d.PassEnded, noDispatch.PassEnded);
    const engine::InternetSends& e = engine::InternetSendTable();
    const engine::InternetSends noSend;
    EXPECT_NE(e.SendChanceGrid, noSend.SendChanceGrid);
    EXPECT_NE(e.SendCloseBaseChoice, noSend.SendCloseBaseChoice);
    EXPECT_NE(e.SendPlayBox, noSend.SendPlayBox);
    EXPECT_NE(e.SendGameUpdate, noSend.SendGameUpdate);
    EXPECT_NE(e.SendInGameState, noSend.SendInGameState);
    EXPECT_NE(e.SendGameOver, noSend.SendGameOver);
    EXPECT_NE(e.SendPlayByPlay, noSend.SendPlayByPlay);
    EXPECT_NE(e.AwaitPlaySent, noSend.AwaitPlaySent);
    EXPECT_NE(e.AwaitPlayViewed, noSend.AwaitPlayViewed);
  }
  InternetServiceTable() = keptServices;
  PeerWindowTable() = keptWindows;
  MessageDispatchTable() = keptDispatch;
  engine::InternetSendTable() = keptSends;
}

TEST_F(InternetWindowsTest, TheHostWaitsForANameThenAcceptsTheCall) {
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  // With the fake unconnected, the window opens waiting for a call.
  peer.connected = false;
  Menu("HOSTGAME");
  QWidget* host = TopLevel("BBINTERNEThost");
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(host->windowTitle(), "Incoming Internet Call");
  EXPECT_TRUE(peer.listening);
  EXPECT_EQ(Text(Child<QLabel>(host, "MESSAGELABEL")), "Waiting For Incoming Call..");
  EXPECT_FALSE(Child<QPushButton>(host, "ACCEPTCommand")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(host, "DECLINECommand")->isEnabled());
  test::SaveWindowShots(*host, "waiting");

  peer.Call();
  peer.Deliver(test::WireMessage("HERE IS MY NAME", "     Slugger", 45));
  // The blanks sent before the name are dropped, and the address is the one the fake gives.
  EXPECT_EQ(Text(Child<QLabel>(host, "MESSAGELABEL")), " 'Slugger' (10.0.0.7) would like to join a game session. ");
  EXPECT_TRUE(Child<QPushButton>(host, "ACCEPTCommand")->isEnabled());
  test::SaveWindowShots(*host, "call");

  QTest::mouseClick(Child<QPushButton>(host, "ACCEPTCommand"), Qt::LeftButton);
  EXPECT_FALSE(host->isVisible());
  EXPECT_TRUE(game::Game().IsInternetHost);
  QLabel* banner = Child<QLabel>(&main_, "WinsockLabel");
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(Text(banner), " * Internet Host * ");
  EXPECT_FALSE(main_.findChild<QAction*>("HOSTGAME")->isEnabled());
  EXPECT_TRUE(main_.findChild<QAction*>("BBMAINMENUchat")->isEnabled());
  // CALLACCEPTED is the second and last message sent, its twelve letters filled with blanks to 20
  // characters.
  ASSERT_EQ(peer.sent.size(), 2u);
  EXPECT_EQ(peer.sent[1], "CALLACCEPTED        ");

  // Disconnect empties the banner.
  Menu("INTERNETDISCONNECT");
  EXPECT_FALSE(banner->isVisible());
  EXPECT_FALSE(game::Game().IsInternetHost);
}

// While connected the banner stands clear of the button bar: a click where
// Exit shows reaches Exit.
TEST_F(InternetWindowsTest, ExitStaysClickableUnderTheConnectionBanner) {
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  peer.connected = false;
  int ended = 0;
  // Exit runs this counter, so the click at the end can be seen to reach it exactly once.
  main_.SetProgramEnd([&] { ++ended; });
  Menu("HOSTGAME");
  QWidget* host = TopLevel("BBINTERNEThost");
  ASSERT_NE(host, nullptr);
  peer.Call();
  peer.Deliver(test::WireMessage("HERE IS MY NAME", "     Slugger", 45));
  QTest::mouseClick(Child<QPushButton>(host, "ACCEPTCommand"), Qt::LeftButton);
  QLabel* banner = Child<QLabel>(&main_, "WinsockLabel");
  ASSERT_TRUE(banner->isVisible());
  // Checked at the size the window opened with and at 1024 by 740, as the banner must clear the
  // buttons in both layouts.
  for (const QSize size : {main_.size(), QSize(1024, 740)}) {
    main_.resize(size);
    // Lets the new layout settle before positions are read from it.
    QApplication::processEvents();
    auto* exit = Child<QWidget>(&main_, "MainCommand(16)");
    // childAt takes a point in the main window's coordinates and gives the child on top there,
    // hence the mapping. Were the banner lying over Exit, it would be returned instead.
    const QPoint centre = exit->mapTo(&main_, exit->rect().center());
    EXPECT_EQ(main_.childAt(centre), exit) << "at " << size.width();
    for (const char* other : {"MainCommand(16)", "RecentList"}) {
      auto* control = Child<QWidget>(&main_, other);
      EXPECT_FALSE(banner->geometry().intersects(QRect(control->mapTo(&main_, QPoint(0, 0)), control->size()))) << other;
    }
  }
  test::SaveWindowShots(main_, "connected");
  auto* exit = Child<QWidget>(&main_, "MainCommand(16)");
  const QPoint centre = exit->mapTo(&main_, exit->rect().center());
  QWidget* under = main_.childAt(centre);
  ASSERT_NE(under, nullptr);
  // The click goes to whatever lies at that point, not to Exit directly, so a covering widget
  // would swallow it and leave the count at 0.
  QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&main_, centre));
  EXPECT_EQ(ended, 1);
}

TEST_F(InternetWindowsTest, DecliningEndsTheCallersConnectionAndListeningGoesOn) {
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  peer.connected = false;
  Menu("HOSTGAME");
  QWidget* host = TopLevel("BBINTERNEThost");
  ASSERT_NE(host, nullptr);
  peer.Call();
  peer.Deliver(test::WireMessage("HERE IS MY NAME", "     Slugger", 45));
  QTest::mouseClick(Child<QPushButton>(host, "DECLINECommand"), Qt::LeftButton);
  EXPECT_FALSE(peer.connected);
  EXPECT_TRUE(peer.listening);
  EXPECT_FALSE(game::Game().IsInternetHost);
  EXPECT_FALSE(host->isVisible());
}

TEST_F(InternetWindowsTest, TheRemoteNeedsAScreenNameOfThreeLetters) {
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  peer.connected = false;
  Menu("JOINGAME");
  QWidget* client = TopLevel("BBINTERNETclient");
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->windowTitle(), "Connect To Internet Baseball Session");
  EXPECT_EQ(Text(Child<QLabel>(client, "MESSAGELabel")), "Enter IP address of host computer and select connect.");
  QLineEdit* name = Child<QLineEdit>(client, "MyScreenText");
  QLineEdit* address = Child<QLineEdit>(client, "IPText");
  // Cleared because the box may open with the stored screen name, which would lengthen what is
  // typed.
  name->clear();
  QTest::keyClicks(name, "Al");
  QTest::keyClicks(address, "127.0.0.1");
  QTest::mouseClick(Child<QPushButton>(client, "CONNECTCommand"), Qt::LeftButton);
  ASSERT_FALSE(dialogs_.shown.empty());
  // Two letters are refused before a call is placed, so the peer stays unconnected.
  EXPECT_EQ(dialogs_.shown.back().text, "Please Enter A Valid Screen Name!");
  EXPECT_FALSE(peer.connected);

  QTest::keyClicks(name, "f");
  // The third letter makes the name long enough, and the setup holds it as soon as it is typed,
  // ahead of the second Connect click.
  EXPECT_EQ(store::Setup().ScreenName.Str(), "Alf");
  QTest::mouseClick(Child<QPushButton>(client, "CONNECTCommand"), Qt::LeftButton);
  EXPECT_TRUE(peer.connected);
  EXPECT_EQ(Text(Child<QLabel>(client, "MESSAGELabel")), "Locating host computer...");
  // Connect stays off while the call is under way, so it cannot be placed twice.
  EXPECT_FALSE(Child<QPushButton>(client, "CONNECTCommand")->isEnabled());
  test::SaveWindowShots(*client);

  // The host takes the call: the remote's window hides and the banner shows.
  peer.Deliver(test::WireMessage("CALLACCEPTED", "", 20));
  EXPECT_FALSE(client->isVisible());
  EXPECT_TRUE(game::Game().IsInternetClient);
  EXPECT_EQ(Text(Child<QLabel>(&main_, "WinsockLabel")), " * Internet Remote * ");
}

// On a fresh install the join window asks once about the default screen
// name. The box stands over the main window and hands it the keyboard as it
// closes; answered "No", the join window is in front again, ready to type in.
TEST_F(InternetWindowsTest, TheJoinWindowIsInFrontAfterTheScreenNameQuestion) {
  class OwnedByMain : public test::RecordingDialogs {
   public:
    explicit OwnedByMain(QWidget& main) : main_(main) {}
    bool AskYesNo(std::string_view text, std::string_view title) override {
      // Activated before the answer is given, so the join window has already lost the front when
      // the answer comes back.
      main_.activateWindow();
      return RecordingDialogs::AskYesNo(text, title);
    }

   private:
    QWidget& main_;
  };
  // These two lines make the setup of a fresh install: the default name, and the reminder not yet
  // shown.
  store::Setup().ScreenName.Set("MyName");
  store::Setup().ScreenNameReminderShown = 0;
  test::UseFakePeer(RemoteLink()).connected = false;
  OwnedByMain dialogs(main_);
  Menu("JOINGAME");
  QWidget* client = TopLevel("BBINTERNETclient");
  ASSERT_NE(client, nullptr);
  // The question may come a moment after the window, so it is waited for. The outcome is kept and
  // asserted only once the fixture's recorder is back in place.
  const bool asked = test::Until([&dialogs] { return !dialogs.shown.empty(); });
  test::Until([client] { return QApplication::activeWindow() == client; });
  platform::InstallDialogs(&dialogs_);
  ASSERT_TRUE(asked);
  EXPECT_EQ(dialogs.shown[0].title, "Change Your Screen Name?");
  EXPECT_TRUE(client->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), client);
}

TEST_F(InternetWindowsTest, ChatLinesReadNameAndText) {
  game::Game().IsInternetHost = true;
  // This end is the host and plays side 2, so Earl speaks here and Casey is the opponent.
  Connection().HostSide = 2;
  Connection().RemoteSide = 1;
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  // Enabled by hand, since no call was accepted in this test to do it.
  main_.SetMenuEnabled("BBMAINMENUchat", true);
  Menu("BBMAINMENUchat");
  QWidget* chat = TopLevel("BBInternetChat");
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->isVisible());
  QLabel* casey = Child<QLabel>(chat, "ManagerName(1)");
  // Team 3 plays side 1: its manager's name stands over its 50 wins and 40 losses.
  EXPECT_EQ(Text(casey), "Casey Stengel\n50-40");
  // A team with no colours of its own reads black on white, not black on black.
  EXPECT_NE(casey->palette().color(QPalette::WindowText), casey->palette().color(QPalette::Window));
  EXPECT_EQ(Child<QLabel>(chat, "ManagerName(2)")->palette().color(QPalette::WindowText), QColor(Qt::white));
  QTest::keyClicks(Child<QLineEdit>(chat, "ChatText"), "  good game  ");
  QTest::mouseClick(Child<QPushButton>(chat, "SENDCommand"), Qt::LeftButton);
  QListWidget* list = Child<QListWidget>(chat, "ChatList");
  ASSERT_EQ(list->count(), 1);
  // The manager's first name stands before the line, and the blanks around the text are cut both
  // in the list and in the message sent.
  EXPECT_EQ(list->item(0)->text(), "Earl>good game");
  EXPECT_TRUE(Child<QLineEdit>(chat, "ChatText")->text().isEmpty());
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(peer.sent[0], test::WireMessage("CHAT", "good game", 85));

  for (int i = 1; i <= 5; ++i) peer.Deliver(test::WireMessage("CHAT", "line " + std::to_string(i), 85));
  ASSERT_EQ(list->count(), 6);
  EXPECT_EQ(list->item(5)->text(), "Casey>line 5");
  // One own line and five received make six, so the newest is row 5, and the list has moved to it.
  EXPECT_EQ(list->currentRow(), 5);
  test::SaveWindowShots(*chat);

  QTest::mouseClick(Child<QPushButton>(chat, "CLEARCommand"), Qt::LeftButton);
  EXPECT_EQ(list->count(), 0);
}

// Strangers at the port: a caller's name reads on one line; bad bytes from
// a caller not taken end its connection with no word of a lost opponent,
// and the window waits again; such a caller's chat never reaches the chat
// window.
TEST_F(InternetWindowsTest, TheHostLetsAStrangerGoQuietlyAndKeepsItsChatOut) {
  test::FakeTcpPeer& peer = test::UseFakePeer(HostLink());
  peer.connected = false;
  Menu("HOSTGAME");
  QWidget* host = TopLevel("BBINTERNEThost");
  ASSERT_NE(host, nullptr);
  peer.Call();
  peer.Deliver(test::WireMessage("HERE IS MY NAME", "     Slug\r\nger\x07", 45));
  QLabel* message = Child<QLabel>(host, "MESSAGELABEL");
  // Carriage return and line feed each turn into a blank, which gives the two between Slug and
  // ger; the bell at the end leaves no trace.
  EXPECT_EQ(Text(message), " 'Slug  ger' (10.0.0.7) would like to join a game session. ");
  test::SaveWindowShots(*host, "stranger_name");

  // Counted after the named caller, so the comparison shows that none of the three strangers below
  // brought up a message.
  const std::size_t shown = dialogs_.shown.size();
  for (int stranger = 1; stranger <= 3; ++stranger) {
    peer.Call();
    // The test does not close the connection itself: it is the host that ends it on bytes it
    // cannot read.
    peer.Deliver(std::string(64, '\x02'));
    EXPECT_FALSE(peer.connected);
  }
  EXPECT_EQ(dialogs_.shown.size(), shown) << dialogs_.shown.back().title;
  EXPECT_EQ(Text(message), "Waiting For Incoming Call..");
  EXPECT_FALSE(Child<QPushButton>(host, "ACCEPTCommand")->isEnabled());
  EXPECT_TRUE(peer.listening);

  store::Setup().ChatNarrateIncomingMessages = 1;
  peer.Call();
  peer.Deliver(test::WireMessage("CHAT", "\x07\x07\x07 raw bytes", 85));
  QWidget* chat = TopLevel("BBInternetChat");
  EXPECT_TRUE(chat == nullptr || !chat->isVisible());
  // Chat from a caller not yet taken is only ignored: unlike the bytes above, it leaves the
  // connection open.
  EXPECT_TRUE(peer.connected);
}

// The remote calls and the connection ends (no host there, or the host
// closed it): "Connect" is offered again with a word of why; the banner and
// the flags are back to idle.
TEST_F(InternetWindowsTest, TheJoinWindowOffersConnectAgainOnceTheConnectionEnds) {
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  peer.connected = false;
  Menu("JOINGAME");
  QWidget* client = TopLevel("BBINTERNETclient");
  ASSERT_NE(client, nullptr);
  QLineEdit* name = Child<QLineEdit>(client, "MyScreenText");
  name->clear();
  QTest::keyClicks(name, "Alf");
  QTest::keyClicks(Child<QLineEdit>(client, "IPText"), "127.0.0.1");
  QPushButton* connectButton = Child<QPushButton>(client, "CONNECTCommand");
  QTest::mouseClick(connectButton, Qt::LeftButton);
  ASSERT_FALSE(connectButton->isEnabled());
  peer.connected = false;
  // Changing the fake's flag tells nobody, so the link is told of the end by hand.
  RemoteLink().Closed();
  EXPECT_TRUE(connectButton->isEnabled());
  EXPECT_EQ(Text(Child<QLabel>(client, "MESSAGELabel")),
            "The connection to the host computer has ended. Check the address and select connect.");
  EXPECT_FALSE(game::Game().IsInternetClient);
  test::SaveWindowShots(*client, "connection_ended");

  // Called again, the host takes it, and later closes the link: the banner
  // goes, the user is told his opponent is gone, and the menu offers a new
  // connection.
  QTest::mouseClick(connectButton, Qt::LeftButton);
  peer.Deliver(test::WireMessage("CALLACCEPTED", "", 20));
  QLabel* banner = Child<QLabel>(&main_, "WinsockLabel");
  EXPECT_TRUE(banner->isVisible());
  EXPECT_FALSE(main_.findChild<QAction*>("JOINGAME")->isEnabled());
  const std::size_t shown = dialogs_.shown.size();
  peer.connected = false;
  RemoteLink().Closed();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_TRUE(Text(banner).empty());
  // Exactly one box this time, because the host had taken the call. The earlier end, before any
  // answer, was told on the join window's label.
  ASSERT_EQ(dialogs_.shown.size(), shown + 1);
  EXPECT_EQ(dialogs_.shown.back().title, "Disconnected!");
  EXPECT_TRUE(main_.findChild<QAction*>("JOINGAME")->isEnabled());
  EXPECT_FALSE(client->isVisible());
}

// What the user is told as a connection is made or lost: the port opened
// says so under the ordinary pointer, after the firewall's work under the
// busy one; a lost opponent and a host of another edition are faults of the
// game, told with the error icon.
TEST_F(InternetWindowsTest, EachConnectionMessageComesWithItsIconAndPointer) {
  // The opening screen repainted after the port is opened reads the open
  // league.
  store::Folders().LeagueFolder = DataRoot() / "League";
  std::filesystem::create_directories(LeagueFolder());
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  // Puts the remote into a running connection. Each case that needs one calls it afresh, since a
  // disconnect clears the flags.
  const auto inPlay = [&peer] {
    peer.connected = true;
    game::Game().IsInternetClient = true;
    game::Game().LocalInternetSide = 2;
  };
  // The year before this edition's, in two bytes with the low one first. Were EditionYear 2025,
  // the year sent would be 2024, or 0x07E8, and the bytes E8 and 07.
  std::string otherEdition(2, '\0');
  otherEdition[0] = static_cast<char>((store::EditionYear - 1) & 0xFF);
  otherEdition[1] = static_cast<char>((store::EditionYear - 1) >> 8);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string title;
    platform::DialogIcon icon;
    std::vector<std::string> firewallPointers;
  };
  // Only the first case opens a port, so only it expects a note from the firewall; the empty lists
  // of the others check that the firewall was left alone.
  const std::vector<Case> cases{
      {"Open Windows Port 1452", [this] { Menu("OpenPort1452"); }, "Port 1452 Has Been Opened!",
       platform::DialogIcon::Information, {"busy"}},
      {"the host hangs up during the game",
       [&] {
         inPlay();
         peer.connected = false;
         RemoteLink().Closed();
       },
       "Disconnected!", platform::DialogIcon::Critical, {}},
      {"the host's bytes make no sense",
       [&] {
         inPlay();
         peer.Deliver(test::WireMessage("NONSENSE", "", 40));
       },
       "Disconnected!", platform::DialogIcon::Critical, {}},
      {"a host of another edition",
       [&] {
         inPlay();
         peer.Deliver(test::WireMessage("PLAYBYPLAY", otherEdition, 6980));
       },
       "Incompatible Game Editions!", platform::DialogIcon::Critical, {}},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the counts start at zero. Both take effect by being constructed,
    // with no install call here.
    PointerNotingFirewall firewall;
    PointerNotingDialogs dialogs;
    c.act();
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
    EXPECT_EQ(dialogs.shown[0].title, c.title) << c.what;
    EXPECT_EQ(dialogs.shown[0].icon, c.icon) << c.what;
    EXPECT_EQ(dialogs.pointers, std::vector<std::string>{"ordinary"}) << c.what;
    EXPECT_EQ(firewall.pointers, c.firewallPointers) << c.what;
    // The pointer must also be back afterwards, not only while the message stood.
    EXPECT_EQ(Pointer(), "ordinary") << c.what;
  }
}

}  // namespace
}  // namespace zephra::exchange
