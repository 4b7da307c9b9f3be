#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/ports/internet_sends.h"
#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet_play/internet_play_install.h"
#include "game/helpers/matchup_players.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_called.h"
#include "gamescreen/screen_services.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::exchange {
namespace {

// What happens at the host while it waits for the remote to have shown
// its play.
std::function<void()>& InTheWait() {
  static std::function<void()> act;
  return act;
}

// The host's screen: whether a play's display holds the window disabled,
// as it does from the play's start to its end.
class ShownPlayView : public test::PlayViewRecorder {
 public:
  void BeginPlayDisplay() override { showing = true; }
  void EndPlayDisplay() override { showing = false; }
  bool showing = false;
};

// The host (side 2, in the field) of an internet game between people on a
// connection with nobody at its other end; the remote bats. Every play goes
// out to the remote, and the host waits for the remote to have shown it.
class HostStepCallsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetConnectionState();
    keptSends_ = engine::InternetSendTable();
    keptScreen_ = gamescreen::ScreenServiceTable();
    keptDispatch_ = MessageDispatchTable();
    keptLine_ = game::Services().ShowLineToRemote;
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
    InstallInternetPlay();
    engine::InternetSendTable().AwaitPlayViewed = [] {
      if (InTheWait()) std::exchange(InTheWait(), nullptr)();
    };
    game::Services().ShowLineToRemote = [] {};
    gamescreen::ScreenServices& screen = gamescreen::ScreenServiceTable();
    screen.SetPlayBox = engine::SetPlayBox;
    screen.PlayNextPitch = engine::PlayNextPitch;
    remote_ = &test::UseFakePeer(HostLink());
    remote_->connected = true;
    game::GameState& g = game::Game();
    g.IsInternetHost = true;
    g.LocalInternetSide = 2;
    Connection().HostSide = 2;
    Connection().RemoteSide = 1;
    g.ForcedResult.Visible = true;
  }
  void TearDown() override {
    InTheWait() = nullptr;
    HostLink().UsePeer(platform::MakeTcpPeer());
    engine::InternetSendTable() = keptSends_;
    gamescreen::ScreenServiceTable() = keptScreen_;
    MessageDispatchTable() = keptDispatch_;
    game::Services().ShowLineToRemote = keptLine_;
    ResetConnectionState();
    DataTreeTest::TearDown();
  }

  engine::InternetSends keptSends_;
  gamescreen::ScreenServices keptScreen_;
  MessageDispatch keptDispatch_;
  void (*keptLine_)() = nullptr;
  test::FakeTcpPeer* remote_ = nullptr;
  ShownPlayView view_;
};

// A ball with a runner on first is being shown. Meanwhile the host's person
// answers the box the play has opened again, and the remote's "1 Hit"
// comes back: carried out there, its ground ball would end the plate
// appearance inside the ball's step, which would then end it once more,
// with nobody at bat (a runner left on base credited to no one, "side 0",
// and the next batter skipped). Neither call is carried out inside the
// step: the window was still held while the host waited, the ball is the
// step's one pitch, nobody is out and the same batter is up.
TEST_F(HostStepCallsTest, NoCallIsCarriedOutWhileTheHostWaitsForTheRemoteToShowThePlay) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.RunnerOnBase[1] = c.BattingOrder(1, 9);
  c.RunnerResponsiblePitcher[1] = c.Fielders(2, 1);
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.Fielders(2, 1));
  c.BaseSituation = game::BasesFromRunners(c);
  const int spot = c.BattingSpot[1];
  bool shownWhileWaiting = false;
  InTheWait() = [&] {
    shownWhileWaiting = view_.showing;
    g.ForcedResult.FakeText = "GB";
    g.Turns.PlayCall = std::string_view("1 Pitch");
    gamescreen::PlayCalled();
    remote_->Deliver(test::WireMessage("PLAYCALL", "1 Hit", 321));
  };
  g.ForcedResult.FakeText = "BALL";
  engine::PlayNextPitch();
  for (const test::RecordingDialogs::Shown& s : dialogs_.shown) EXPECT_NE(s.title, "Statistics") << s.text;
  EXPECT_TRUE(shownWhileWaiting);
  EXPECT_EQ(g.Play.Result, game::ResultCode::Ball);
  EXPECT_EQ(c.Balls, 1);
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.BattingSpot[1], spot);
}

}  // namespace
}  // namespace zephra::exchange
