#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/windows/internet/internet_windows_install.h"
#include "game/state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/windows/shown_boxes.h"

namespace zephra::exchange {
namespace {

constexpr int kHostSide = 1;
constexpr int kRemoteSide = 2;

// The host of an internet game bats first; the remote, in the field, has
// called its pitch, so the host's box is the batting side's.
class InternetRefusedCallTest : public gamescreen::GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    ResetConnectionState();
    InstallInternetWindows();
    host_ = &test::UseFakePeer(HostLink());
    remote_ = &test::UseFakePeer(RemoteLink());
    game::GameState& g = game::Game();
    Connection().HostSide = kHostSide;
    Connection().RemoteSide = kRemoteSide;
    g.LocalInternetSide = kHostSide;
    g.IsInternetHost = true;
    g.GameUnderWay = true;
  }
  void TearDown() override {
    HostLink().UsePeer(platform::MakeTcpPeer());
    RemoteLink().UsePeer(platform::MakeTcpPeer());
    ResetConnectionState();
    GameWindowTest::TearDown();
  }

  // The remote's call reaches the host.
  void RemoteCalls(const char* call) {
    game::GameState& g = game::Game();
    g.IsInternetHost = false;
    g.IsInternetClient = true;
    g.LocalInternetSide = kRemoteSide;
    SendPlayCall(call);
    g.IsInternetClient = false;
    g.IsInternetHost = true;
    g.LocalInternetSide = kHostSide;
    ASSERT_EQ(remote_->sent.size(), 1U);
    const std::string message = remote_->sent.front();
    remote_->sent.clear();
    host_->Deliver(message);
  }

  // The messages the host has sent since the last look, by their tags.
  std::vector<std::string> SentTags() {
    std::vector<std::string> tags;
    for (const std::string& m : host_->sent) tags.push_back(m.substr(0, m.find(' ')));
    host_->sent.clear();
    return tags;
  }

  test::FakeTcpPeer* host_ = nullptr;
  test::FakeTcpPeer* remote_ = nullptr;
};

// The host's call is refused while his hurt runner stands on first: once
// the box that says so is gone and the game window is active again, the
// call is still the host's, with his box, and the remote is not asked for
// another pitch.
TEST_F(InternetRefusedCallTest, TheHostsRefusedCallKeepsTheTurnAtTheHost) {
  gamescreen::BBPLAYGAME& window = Drawn();
  window.Activate();
  game::GameState& g = game::Game();
  ASSERT_EQ(g.Turns.SideToCall, kRemoteSide);
  ASSERT_FALSE(g.TurnLightGreen);
  RemoteCalls("1 Pitch");
  auto* first = window.findChild<QPushButton*>("Command2(1)");
  ASSERT_EQ(first->text().toStdString(), "&1 Hit");
  ASSERT_EQ(g.Turns.SideToCall, kHostSide);
  ASSERT_TRUE(g.TurnLightGreen);

  game::GameCounts& c = g.Counts;
  const int hurt = c.BattingOrder(kHostSide, 9);
  c.RunnerOnBase[1] = hurt;
  store::Sides().UsedInGame(kHostSide, hurt) = 1;
  SentTags();
  const int pitches = g.Play.PitchLogCount;
  {
    test::ShownBoxes boxes;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->click();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 2000));
    QTest::qWait(50);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown.front().text.toStdString(), "The Injured Runner Must Be Replaced!");
    EXPECT_EQ(boxes.shown.front().title.toStdString(), "Injured Runner!");
  }
  EXPECT_EQ(first->text().toStdString(), "&1 Hit");
  EXPECT_EQ(g.Turns.SideToCall, kHostSide);
  EXPECT_TRUE(g.TurnLightGreen) << "the host's turn";
  EXPECT_EQ(SentTags(), std::vector<std::string>{}) << "nothing asks the remote for a pitch";
  EXPECT_EQ(g.Play.PitchLogCount, pitches);
}

}  // namespace
}  // namespace zephra::exchange
