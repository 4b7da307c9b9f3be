#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/game_start_messages.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet_sends.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "exchange/windows/internet/internet_windows_install.h"
#include "game/helpers/play_list_focus.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "support/data_tree_test.h"
#include "support/fake_tcp_peer.h"
#include "support/roster_hints_seen.h"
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

// The host's play box waits for the remote's call: the call that comes is
// carried out at the host as its own person's would be, and the game is
// under way.
TEST_F(InternetGameStartTest, TheHostCarriesOutTheRemotesCall) {
  InstallInternetWindows();
  test::FakeTcpPeer& remote = test::UseFakePeer(RemoteLink());
  test::FakeTcpPeer& host = test::UseFakePeer(HostLink());
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.LocalInternetSide = 1;
  Connection().HostSide = 1;
  Connection().RemoteSide = 2;
  g.Turns.SideToCall = 2;
  g.Step.Calling = game::CallingSide::Defense;
  gamescreen::PlayList().Items = {"1 Pitch"};
  gamescreen::GameScreen().SetVisible("Command2(1)", true);
  gamescreen::GameScreen().SetEnabled("Command2(1)", true);
  g.IsInternetClient = true;
  SendPlayCall("1 Pitch");
  ASSERT_EQ(remote.sent.size(), 1u);
  g.IsInternetClient = false;
  g.IsInternetHost = true;
  host.Deliver(remote.sent.front());
  HostLink().UsePeer(platform::MakeTcpPeer());
  RemoteLink().UsePeer(platform::MakeTcpPeer());
  EXPECT_EQ(g.Turns.PlayCall.View(), "1 Pitch");
  EXPECT_TRUE(g.GameUnderWay) << "the call was carried out";
}

// The host closes the link during the game: the remote's connection lamp
// goes black and hidden, the banner empties, and no message is shown.
TEST_F(InternetGameStartTest, APeersCloseTurnsTheRemotesLampOff) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(OpenRemoteGame(true));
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
  EXPECT_EQ(dialogs_.shown.size(), shown);
  RemoteLink().UsePeer(platform::MakeTcpPeer());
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

}  // namespace
}  // namespace zephra::exchange
