#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/review/replay_review.h"
#include "game/decision_provider.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window_test.h"
#include "manager/windows/dialog_decisions.h"
#include "manager/windows/peer_wait.h"
#include "manager/windows/replay_peer.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::manager {
namespace {

constexpr int kHostSide = 1;
constexpr int kRemoteSide = 2;

// The other machine of the game: at each wait of this one it sends the
// next message of its script, and nothing once the script is done.
class FakePeer : public platform::Waiter {
 public:
  void Sleep(double seconds) override { slept += seconds; }
  void WaitWhile(const std::function<bool()>& busy, double limitSeconds) override {
    waits.push_back(limitSeconds);
    if (waits.size() <= script.size() && script[waits.size() - 1]) script[waits.size() - 1]();
    busy();
  }
  std::vector<std::function<void()>> script;
  std::vector<double> waits;
  double slept = 0;
};

QWidget* ReplayWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "BBReplayChallenge") return w;
  }
  return nullptr;
}

QString Text(QWidget* window, const char* name) { return window->findChild<QLabel*>(name)->text(); }
bool Enabled(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name)->isEnabled(); }
bool Green(QWidget* window) { return window->findChild<QFrame*>("ChallengeShape")->styleSheet().contains("green"); }

// An internet game between two people: the host manages the visitors, the
// remote the home side.
class InternetDecisionsTest : public gamescreen::GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    store::SeedRandom(12);
  }
  void TearDown() override {
    platform::InstallWaiter(nullptr);
    platform::ActOnNextModal({});
    game::InstallDecisionProvider(nullptr);
    GameWindowTest::TearDown();
  }

  // The game window on screen, this machine's waits on the fake peer (the
  // window installs its own waiter).
  void Ready() {
    Drawn();
    platform::InstallWaiter(&peer_);
  }

  static void BeHost() {
    game::Game().IsInternetHost = true;
    game::Game().LocalInternetSide = kHostSide;
  }
  static void BeRemote() {
    game::Game().IsInternetClient = true;
    game::Game().LocalInternetSide = kRemoteSide;
  }
  static void PendingReview(int side, const char* code, int chance) {
    game::PlayValues& play = game::Game().Play;
    play.ReviewPlayerSlot = side;
    play.ReviewPlayCode = std::string_view(code);
    play.ReviewOverturnChance = chance;
    play.CrewChiefReview = play.BoothReview = play.ComputerChallenge = false;
    game::Game().Rules.ChallengesLeft[side] = 2;
  }

  FakePeer peer_;
};

// The host shows the review, has the remote show it, and takes the remote
// manager's decision about the remote's side; each wait has its limit.
TEST_F(InternetDecisionsTest, TheHostReviewsTheRemoteSidesCallAsTheRemoteDecides) {
  Ready();
  BeHost();
  InstallDialogDecisions();
  game::GameState& g = game::Game();
  struct Case {
    const char* name;
    std::function<bool()> decide;  // the remote's message while the host waits
    int challengesLeft;
    const char* ruling;
  };
  const Case cases[] = {
      {"challenge", [] { return ReceiveReplayDecision(true); }, 2, "Replay Overturned The Call. Foul ball."},
      {"let stand", [] { return ReceiveReplayDecision(false); }, 2, "Call Not Challenged."},
      {"silence", [] { return true; }, 2, "Call Not Challenged."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    store::SeedRandom(12);
    PendingReview(kRemoteSide, "FOUL-D", 99);
    peer_ = {};
    bool sawWaitingWindow = false;
    peer_.script = {[] { EXPECT_TRUE(ReceiveReplayReceived()); },
                    [&] {
                      // The host's own window shows the review but takes no answer.
                      QWidget* replay = ReplayWindow();
                      ASSERT_NE(replay, nullptr);
                      sawWaitingWindow = replay->isVisible() && !Green(replay) && !Enabled(replay, "ChallengeCommand") &&
                                         !Enabled(replay, "CancelCommand");
                      EXPECT_TRUE(k.decide());
                    },
                    [] { EXPECT_TRUE(ReceiveReplayReceived()); }};
    engine::OfferReplayChallenge();
    EXPECT_TRUE(sawWaitingWindow);
    EXPECT_EQ(peer_.waits, std::vector<double>(3, kPeerWaitSeconds));
    EXPECT_EQ(g.Rules.ChallengesLeft[kRemoteSide], k.challengesLeft);
    EXPECT_EQ(Text(ReplayWindow(), "RulingOnTheFieldLabel").toStdString(), k.ruling);
    EXPECT_FALSE(ReplayWindow()->isVisible());
  }
  // Messages nobody waits for are refused.
  EXPECT_FALSE(ReceiveReplayDecision(true));
  EXPECT_FALSE(ReceiveReplayReceived());
  EXPECT_FALSE(ReceiveReplayOutcome(1)) << "only a remote takes an outcome";
}

// The host's own side decides on the host, after the remote has the review.
TEST_F(InternetDecisionsTest, TheHostsOwnChallengeFailsAndCostsOne) {
  Ready();
  BeHost();
  InstallDialogDecisions();
  PendingReview(kHostSide, "BANGBANG-SAFE", 1);
  peer_.script = {[] { EXPECT_TRUE(ReceiveReplayReceived()); }, [] { EXPECT_TRUE(ReceiveReplayReceived()); }};
  platform::ActOnNextModal([](QWidget* replay) {
    EXPECT_TRUE(Green(replay));
    replay->findChild<QPushButton*>("ChallengeCommand")->click();
  });
  engine::OfferReplayChallenge();
  EXPECT_EQ(peer_.waits.size(), 2u);
  EXPECT_EQ(game::Game().Rules.ChallengesLeft[kHostSide], 1);
  EXPECT_EQ(Text(ReplayWindow(), "RulingOnTheFieldLabel"), "The Ruling On The Field Stands: Safe");
}

TEST_F(InternetDecisionsTest, TheRemoteTakesOnlyAReviewWhoseValuesFit) {
  Ready();
  struct Case {
    bool remote;
    const char* code;
    int chance, side;
  };
  const Case refused[] = {{false, "STEAL-OUT", 40, 2}, {true, "STEAL-LATE", 40, 2}, {true, "STEAL-OUT", 0, 2},
                          {true, "STEAL-OUT", 100, 2}, {true, "STEAL-OUT", 40, 0}, {true, "STEAL-OUT", 40, 3}};
  for (const Case& k : refused) {
    SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.chance) + " " + std::to_string(k.side));
    game::Game().IsInternetClient = k.remote;
    game::Game().LocalInternetSide = k.remote ? kRemoteSide : 0;
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* replay) {
      shown = true;
      replay->hide();
    });
    EXPECT_FALSE(ReceiveReplayReview(k.code, k.chance, k.side, false, false, "Ortiz"));
    EXPECT_FALSE(shown);
    platform::ActOnNextModal({});
  }
  EXPECT_FALSE(ReceiveReplayOutcome(0)) << "no review is open";
}

// The remote's manager challenges; the window stays until the host's
// outcome, shows it three seconds and closes.
TEST_F(InternetDecisionsTest, TheRemoteChallengesAndShowsTheHostsOutcome) {
  Ready();
  BeRemote();
  struct Case {
    const char* button;
    int result;
    const char* shown;
    const char* colors;
  };
  const Case cases[] = {{"ChallengeCommand", 1, "The Ruling On The Field Has Been Overturned.", "background-color: red"},
                        {"ChallengeCommand", 0, "The Ruling On The Field Is Confirmed.", "background-color: white"},
                        {"CancelCommand", 2, "Call Not Challenged.", "background-color: white"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.result);
    peer_ = {};
    peer_.script = {[&] { EXPECT_TRUE(ReceiveReplayOutcome(k.result)); }};
    QString ruling;
    platform::ActOnNextModal([&](QWidget* replay) {
      ruling = Text(replay, "ChallengeLabel");
      EXPECT_TRUE(Green(replay));
      replay->findChild<QPushButton*>(k.button)->click();
    });
    EXPECT_TRUE(ReceiveReplayReview("BASEPLAY-OUT-3", 40, kRemoteSide, false, false, "Ortiz"));
    EXPECT_EQ(ruling, "Ortiz out at 3rd?");
    QWidget* replay = ReplayWindow();
    EXPECT_FALSE(replay->isVisible());
    EXPECT_EQ(Text(replay, "RulingOnTheFieldLabel"), k.shown);
    EXPECT_TRUE(replay->findChild<QLabel*>("RulingOnTheFieldLabel")->styleSheet().contains(k.colors));
    EXPECT_EQ(peer_.slept, 3.0);
    EXPECT_FALSE(ReceiveReplayOutcome(k.result)) << "the review is closed";
  }
}

// A review of the host's side: the remote only watches, and an outcome that
// comes after the remote stopped waiting is still taken (the host hears back).
TEST_F(InternetDecisionsTest, TheRemoteWatchesTheHostsReviewAndGivesUpWaitingInTime) {
  Ready();
  BeRemote();
  bool watching = false;
  peer_.script = {[&] {
    QWidget* replay = ReplayWindow();
    watching = replay->isVisible() && !Green(replay) && !Enabled(replay, "ChallengeCommand");
    EXPECT_FALSE(ReceiveReplayReview("STEAL-OUT", 40, kHostSide, false, false, "Ortiz")) << "one review at a time";
  }};
  EXPECT_TRUE(ReceiveReplayReview("STEAL-OUT", 40, kHostSide, false, false, "Ortiz"));
  EXPECT_TRUE(watching);
  EXPECT_EQ(peer_.waits, std::vector<double>{kPeerWaitSeconds});
  EXPECT_FALSE(ReplayWindow()->isVisible());
  EXPECT_EQ(Text(ReplayWindow(), "ChallengeLabel"), "Ortiz out at 2nd?");
  EXPECT_TRUE(ReceiveReplayOutcome(0));
  EXPECT_FALSE(ReceiveReplayOutcome(0));
}

// The host goes on to the next play: a question the remote has not
// answered closes with no answer; one it answered turns the turn light red.
TEST_F(InternetDecisionsTest, TheHostsCloseEndsTheRemotesOpenQuestion) {
  Ready();
  EXPECT_FALSE(ReceiveCloseBaseChoice()) << "only the remote takes it";
  BeRemote();
  bool open = false;
  platform::ActOnNextModal([&](QWidget* coach) {
    open = coach->isVisible();
    EXPECT_TRUE(ReceiveCloseBaseChoice());
    EXPECT_FALSE(coach->isVisible());
  });
  EXPECT_TRUE(ReceiveBaseCoachQuestion("Send Smith home?", kRemoteSide, 8, 3, "Single to center"));
  EXPECT_TRUE(open);
  EXPECT_NE(gamescreen::GameScreen().Get("ControlShape").Back, gamescreen::kRed);

  platform::ActOnNextModal([](QWidget* coach) { coach->findChild<QPushButton*>("Command(1)")->click(); });
  EXPECT_TRUE(ReceiveBaseCoachQuestion("Send Smith home?", kRemoteSide, 8, 3, "Single to center"));
  EXPECT_EQ(gamescreen::GameScreen().Get("ControlShape").Back, gamescreen::kRed);
}

}  // namespace
}  // namespace zephra::manager
