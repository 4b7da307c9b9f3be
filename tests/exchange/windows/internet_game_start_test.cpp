#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/game_start_messages.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet_sends.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "exchange/windows/internet_windows_install.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/qt_modal.h"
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
TEST_F(InternetGameStartTest, GameReadyFromTheHostClosesTheRoster) {
  InstallInternetWindows();
  test::FakeTcpPeer& peer = test::UseFakePeer(RemoteLink());
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  Connection().RemoteSide = 2;
  bool closedByTheHost = false;
  platform::ActOnNextModal([&](QWidget* roster) {
    peer.Deliver("GAMEREADY           ");
    closedByTheHost = !roster->isVisible();
    if (roster->isVisible()) roster->hide();
  });
  StartRemotePlay();
  RemoteLink().UsePeer(platform::MakeTcpPeer());
  EXPECT_TRUE(closedByTheHost);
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

}  // namespace
}  // namespace zephra::exchange
