/*
 * Drives the team choice that a host's "Play!" opens and checks what reaches the remote. Each test
 * goes through one path: a set-up host game, the preferences window, a callback acting inside the
 * modal window, then the connection state and the messages kept by a fake peer. One test cancels,
 * the other gives the remote a side.
 */
#include "exchange/windows/internet/choose_team_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "game/state.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "platform/qt/qt_modal.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/recording/play_view_recorder.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A host whose game is loaded and not yet under way presses "Play!" in the
// game preferences, and the team choice opens.
class ChooseTeamWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    ResetConnectionState();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::Exhibition;
    g.IsInternetHost = true;
    // Sides 1 and 2 get teams 3 and 12, so the button for side 1 must read "Harbor" and the one
    // for side 2 "Summit".
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 12;
    store::Teams(3).City.Set("Harbor");
    store::Teams(12).City.Set("Summit");
    peer_ = &test::UseFakePeer(HostLink());
  }
  void TearDown() override {
    // The host link outlives a single test, so it gets a real peer again; peer_ must not be used
    // after this.
    HostLink().UsePeer(platform::MakeTcpPeer());
    ResetConnectionState();
    DataTreeTest::TearDown();
  }
  // Presses "Play!", and `choose` acts on the team choice once it shows.
  void Play(const std::function<void(QWidget*)>& choose) {
    gamescreen::BBGAMESETUP setup;
    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    QPushButton* play = setup.findChild<QPushButton*>("Command1");
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->text(), "Play!");
    // Set before the click, because the click itself opens the window that `choose` has to answer.
    platform::ActOnNextModal(choose);
    play->click();
    setup.hide();
  }
  test::FakeTcpPeer* peer_ = nullptr;
  BeepCounter view_;
};

TEST_F(ChooseTeamWindowTest, CancelBeepsAndSendsNothing) {
  // The checks inside the callback count only if it runs, and a failed ASSERT in Play ends Play
  // alone; this flag makes either case fail the test.
  bool shown = false;
  Play([&](QWidget* window) {
    shown = window->objectName() == "BBINTchooseteam";
    EXPECT_EQ(window->findChild<QPushButton*>("TeamCommand(1)")->text(), "Opponent coach Harbor");
    EXPECT_EQ(window->findChild<QPushButton*>("TeamCommand(2)")->text(), "Opponent coach Summit");
    EXPECT_TRUE(window->findChild<QLabel*>("SendingLabel")->isHidden());
    test::SaveWindowShots(*window, "choose_team");
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(view_.beeps, 1);
  EXPECT_TRUE(peer_->sent.empty());
  EXPECT_EQ(Connection().RemoteSide, 0);
}

// The remote gets the home side: every start message goes, one for every
// roster slot of both sides.
TEST_F(ChooseTeamWindowTest, ATeamChosenSendsTheWholeGameStart) {
  Play([](QWidget* window) { window->findChild<QPushButton*>("TeamCommand(2)")->click(); });
  EXPECT_EQ(Connection().RemoteSide, 2);
  EXPECT_EQ(Connection().HostSide, 1);
  EXPECT_EQ(game::Game().LocalInternetSide, 1);
  ASSERT_EQ(peer_->sent.size(), 211u);
  EXPECT_EQ(peer_->sent.front().substr(0, 5), "RULES");
  EXPECT_EQ(peer_->sent[1].substr(0, 8), "GAMEDATA");
  // The side is a raw byte of value 2 at index 22, not the digit '2'.
  EXPECT_EQ(peer_->sent[1][20 + 2], 2);  // the remote's side
  // substr throws if this message is shorter than 6220 characters, so the line checks its length
  // as well.
  EXPECT_EQ(peer_->sent[202].substr(6220, 6), "2  100");
  EXPECT_EQ(peer_->sent[209].substr(0, 5), "TIRED");
  EXPECT_EQ(peer_->sent.back().substr(0, 6), "UPDATE");
  EXPECT_EQ(view_.beeps, 0);
}

}  // namespace
}  // namespace zephra::exchange
