#include <gtest/gtest.h>

#include <string>

#include "exchange/internet_play/peer_windows.h"
#include "exchange/internet_play/play_message.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/helpers/marker_spots.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "support/allocation_counter.h"
#include "support/internet_pair.h"
#include "support/play_view_recorder.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

namespace zephra::exchange {
namespace {

// The game window's hiding, and the hold label, as the messages set them.
class WindowRecorder : public test::PlayViewRecorder {
 public:
  void HideForNewGame() override { hidden = true; }
  void ShowHoldTip(std::string_view tip) override { holdTip = std::string(tip); }
  void BeginPlayDisplay() override { ++playsShown; }
  bool hidden = false;
  int playsShown = 0;
  std::string holdTip;
};

void PlaceSpots(int shift) {
  game::MarkerSpotTable& s = game::MarkerSpots();
  for (int k = 1; k <= 4; ++k) {
    s.MarkerSpotLeft[k] = 1000 * k + shift;
    s.MarkerSpotTop[k] = 100 * k + shift;
  }
}

int PayloadByte(const std::string& m, std::size_t offset) { return static_cast<unsigned char>(m[20 + offset]); }
int PayloadShort(const std::string& m, std::size_t offset) {
  return static_cast<std::int16_t>(PayloadByte(m, offset) | (PayloadByte(m, offset + 1) << 8));
}

class PlayMessageTest : public test::InternetPairTest {
 protected:
  void SetUp() override {
    test::InternetPairTest::SetUp();
    PlaceSpots(0);
  }
  void AddLines(int count) {
    for (int k = 1; k <= count; ++k) game::AddPlayLine({"line ", std::to_string(k)});
  }
  WindowRecorder view_;
};

TEST_F(PlayMessageTest, AFortyFiveLinePlaySendsFortyLinesAndTheHostKeepsItsOwn) {
  AddLines(45);
  game::Game().Play.PlayCrowdSounds[40] = 61;
  game::Game().Play.PlayCrowdSounds[41] = 62;
  SendPlayByPlay();
  ASSERT_EQ(host_->sent.size(), 1u);
  const std::string m = host_->sent[0];
  ASSERT_EQ(m.size(), 6980u);
  EXPECT_EQ(m.substr(0, 20), "PLAYBYPLAY          ");
  EXPECT_EQ(PayloadByte(m, 15), 45);
  EXPECT_EQ(m.substr(20 + 16 + 39 * 60, 7), "line 40");
  EXPECT_EQ(PayloadShort(m, 0), store::EditionYear);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 45);
  EXPECT_EQ(m.back(), '*');

  game::Game().Play.PlayLines = {};
  game::Game().Play.PlayCrowdSounds = {};
  game::Game().Play.PlayLineCount = 0;
  ToRemote();
  const game::CurrentPlay& p = game::Game().Play;
  EXPECT_EQ(p.PlayLineCount, 40);
  EXPECT_EQ(game::PlayLineText(40), "line 40");
  EXPECT_EQ(p.PlayCrowdSounds[40], 61);
  EXPECT_EQ(p.PlayCrowdSounds[41], 0);
  EXPECT_EQ(view_.playsShown, 1);
  ASSERT_EQ(remote_->sent.size(), 1u);
  EXPECT_EQ(remote_->sent[0], "CLIENT-VIEWED-PBP   ");
}

// The game's time, worked out only on the host, reaches the remote with
// each play; an hour count out of range is dropped.
TEST_F(PlayMessageTest, TheHostsGameTimeTravelsWithThePlay) {
  game::GameRecords& r = game::Game().Records;
  AddLines(1);
  r.GameTimeHours = 3;
  r.GameTimeMinutes = 9;
  r.GameTimeMinutesText = std::string_view("09");
  SendPlayByPlay();
  r.GameTimeHours = 0;
  r.GameTimeMinutes = 0;
  r.GameTimeMinutesText = std::string_view("00");
  ToRemote();
  EXPECT_EQ(r.GameTimeHours, 3);
  EXPECT_EQ(r.GameTimeMinutes, 9);
  EXPECT_EQ(r.GameTimeMinutesText.View(), "09");

  host_->sent.clear();
  r.GameTimeHours = 120;
  SendPlayByPlay();
  r.GameTimeHours = 2;
  ToRemote();
  EXPECT_EQ(r.GameTimeHours, 2);
}

// Throw, path and ball points travel as the spot they hit, and land on the
// remote's own spot; a point off every spot travels as 0 and stays empty.
TEST_F(PlayMessageTest, AnimationPointsTravelAsSpotCodes) {
  struct Case {
    int top;
    int code;
  };
  for (const Case c : {Case{200, 2}, Case{160, 0}, Case{400, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.top);
    EXPECT_EQ(SpotCode(c.top), c.code);
  }
  AddLines(2);
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayThrowTop(1, 3) = 200;
  cues.PlayThrowLeft(1, 3) = 2000;
  cues.PlayThrowTop(1, 4) = 160;  // 40 above second base
  cues.PlayPathTop(2, 1) = 300;
  cues.PlayBallTop[2] = 400;
  SendPlayByPlay();
  EXPECT_EQ(PayloadShort(host_->sent[0], 3242 + 2 * 2), 2);
  EXPECT_EQ(PayloadShort(host_->sent[0], 3242 + 2 * 3), 0);

  PlaceSpots(7);  // the remote's picture is laid out otherwise
  cues = {};
  cues.PlayBallTop[1] = 55;  // kept: its code is 0
  ToRemote();
  EXPECT_EQ(cues.PlayThrowTop(1, 3), 207);
  EXPECT_EQ(cues.PlayThrowLeft(1, 3), 2007 - 100);
  EXPECT_EQ(cues.PlayThrowTop(1, 4), 0);
  EXPECT_EQ(cues.PlayThrowLeft(1, 4), 0);
  EXPECT_EQ(cues.PlayPathTop(2, 1), 307);
  EXPECT_EQ(cues.PlayPathLeft(2, 1), 3007);
  EXPECT_EQ(cues.PlayBallTop[2], 407);
  EXPECT_EQ(cues.PlayBallTop[1], 55);
}

// A remote of another edition hides its game window and ends the
// connection, so the host does not wait for a play never shown.
TEST_F(PlayMessageTest, AHostOfAnotherEditionClosesTheRemotesGame) {
  test::TempFolder root;
  store::Folders().DataRoot = root.Path() / "oqsports-data" / "baseball";
  std::filesystem::create_directories(store::Folders().DataRoot);
  test::RecordingDialogs dialogs;
  AddLines(1);
  game::Game().Counts.Balls = 3;
  SendPlayByPlay();
  std::string m = host_->sent[0];
  m[20] = static_cast<char>(2025 & 0xFF);
  m[21] = static_cast<char>(2025 >> 8);
  host_->sent[0] = m;
  game::Game().Counts.Balls = 0;
  ToRemote();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Incompatible Game Editions!");
  EXPECT_EQ(dialogs.shown[0].text, "Incompatible Game Editions! Your opponent is NOT running the 2026 game. "
                                   "Game screen will be closed.");
  EXPECT_TRUE(view_.hidden);
  EXPECT_EQ(view_.playsShown, 0);
  EXPECT_EQ(game::Game().Counts.Balls, 3);  // the state was taken before the check
  EXPECT_TRUE(remote_->sent.empty());
  EXPECT_EQ(remote_->closes, 1);
  EXPECT_TRUE(std::filesystem::exists(root.Path() / "oqsports-data" / "Baseball-status.txt"));
}

// What indexes a table on the remote is dropped when out of range; the
// bases before the play are the remote's own, and the cut-off man is
// worked out from the play that arrived.
TEST_F(PlayMessageTest, BadIndexesAreDroppedAndTheRemoteWorksOutItsOwnBasesAndCutoff) {
  game::GameState& g = game::Game();
  AddLines(1);
  g.Play.Result = game::ResultCode::Double;
  g.Play.HitLocation = 9;
  g.Counts.RunnerOnBase[1] = 101;
  g.Counts.RunnerOnBase[3] = 12;
  g.Play.ErrorFielderSlot = 200;
  g.Play.InjuredPlayerSide = 7;
  SendPlayByPlay();

  g.Play.Result = game::ResultCode::FlyOut;
  g.Play.HitLocation = 7;
  g.Play.ErrorFielderSlot = 4;
  g.Play.InjuredPlayerSide = 1;
  g.Counts.RunnerOnBase = {};
  g.Counts.RunnerOnBase[2] = 5;
  g.Counts.BaseSituation = game::BaseState::Second;
  ToRemote();
  EXPECT_EQ(g.Counts.RunnerOnBase[1], 0);
  EXPECT_EQ(g.Counts.RunnerOnBase[2], 0);
  EXPECT_EQ(g.Counts.RunnerOnBase[3], 12);
  EXPECT_EQ(g.Counts.BaseSituation, game::BaseState::Third);
  EXPECT_EQ(g.Play.BasesBeforePlay, game::BaseState::Second);
  EXPECT_EQ(g.Play.ErrorFielderSlot, 4);
  EXPECT_EQ(g.Play.InjuredPlayerSide, 1);
  EXPECT_EQ(g.Play.Result, game::ResultCode::Double);
  EXPECT_EQ(g.Play.CutoffPosition, 4);
}

TEST(RemoteCutoffTest, FollowsTheHitAndWhereItWent) {
  struct Case {
    game::ResultCode result;
    int location;
    int fielder;
    int hand;
    game::DoubleKind kind;
    int cutoff;
  };
  const Case cases[] = {
      {game::ResultCode::HomeRun, 7, 9, 1, game::DoubleKind::None, 4},
      {game::ResultCode::HomeRun, 7, 8, 2, game::DoubleKind::None, 4},
      {game::ResultCode::HomeRun, 7, 7, 1, game::DoubleKind::None, 6},
      {game::ResultCode::Double, 64, 8, 1, game::DoubleKind::None, 4},
      {game::ResultCode::Double, 64, 8, 2, game::DoubleKind::None, 6},
      {game::ResultCode::Double, 9, 9, 2, game::DoubleKind::Hustle, 0},
      {game::ResultCode::Triple, 90, 9, 2, game::DoubleKind::None, 4},
      {game::ResultCode::Single, 9, 9, 2, game::DoubleKind::None, 0},
  };
  test::ResetProgramState();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result) * 1000 + c.location);
    game::GameState& g = game::Game();
    g.Play.Result = c.result;
    g.Play.HitLocation = c.location;
    g.Play.FielderPosition = c.fielder;
    g.Outcome.BatterHand = c.hand;
    g.Play.Double = c.kind;
    EXPECT_EQ(RemoteCutoffPosition(), c.cutoff);
  }
}

TEST_F(PlayMessageTest, QuickPrintCarriesTheFortiethLineOfALongPlay) {
  AddLines(45);
  game::Game().Play.Cues.PlayBallTop[40] = 300;
  SendQuickPrint();
  ASSERT_EQ(host_->sent.size(), 1u);
  const std::string m = host_->sent[0];
  ASSERT_EQ(m.size(), 520u);
  EXPECT_EQ(PayloadByte(m, 0), 40);
  EXPECT_EQ(m.substr(21, 7), "line 40");
  EXPECT_EQ(game::Game().Play.PlayLineCount, 45);

  game::Game().Play.PlayLines[40] = std::string_view();
  game::Game().Play.Cues.PlayBallTop[40] = 0;
  ToRemote();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 40);
  EXPECT_EQ(game::PlayLineText(40), "line 40");
  EXPECT_EQ(game::Game().Play.Cues.PlayBallTop[40], 300);
  // The newest line is listed on the remote's screen.
  ASSERT_EQ(view_.listedItems.size(), 1u);
  EXPECT_EQ(view_.listedItems[0].line, 40);
  ASSERT_EQ(remote_->sent.size(), 1u);
  EXPECT_EQ(remote_->sent[0], "CLIENT-VIEWED-PBP   ");
}

TEST_F(PlayMessageTest, TheBaseCoachQuestionNamesItsRunnerAndTheAnswerComesBackInCapitals) {
  struct Asked {
    std::string question;
    int side = 0, fielder = 0, runner = 0;
    std::string hit;
  };
  static Asked asked;
  asked = {};
  const PeerWindows kept = PeerWindowTable();
  PeerWindowTable().ReceiveBaseCoachQuestion = [](std::string_view q, int side, int fielder, int runner,
                                                      std::string_view hit) {
    asked = {std::string(q), side, fielder, runner, std::string(hit)};
    return true;
  };
  static std::string answer;
  PeerWindowTable().ReceiveBaseCoachChoice = [](std::string_view m) {
    answer = std::string(m);
    return true;
  };
  game::GameState& g = game::Game();
  g.Play.Advance.BaseCoachQuestion = "Send the runner home? " + std::string(40, 'x');
  g.Play.Advance.DecidingSide = 2;
  g.Play.Advance.DecisionRunnerSlot = 5;
  g.Play.FielderPosition = 8;
  g.Records.HitLabelText = "Single to center";
  SendBaseCoachQuery();
  ASSERT_EQ(host_->sent.size(), 1u);
  const std::string m = host_->sent[0];
  ASSERT_EQ(m.size(), 126u);
  EXPECT_EQ(m.substr(70, 2), "28");
  EXPECT_EQ(m.substr(72, 3), "5  ");
  EXPECT_EQ(m.back(), '0');
  ToRemote();
  EXPECT_EQ(asked.question.size(), 50u);
  EXPECT_EQ(asked.side, 2);
  EXPECT_EQ(asked.fielder, 8);
  EXPECT_EQ(asked.runner, 5);
  EXPECT_EQ(asked.hit, "Single to center");

  remote_->sent.push_back("BASECOACHCHOICE     y");
  ToHost();
  EXPECT_EQ(answer, "BASECOACHCHOICE     Y");
  PeerWindowTable() = kept;
}

// Every play of an internet game goes through these two: neither takes
// memory from the heap.
TEST_F(PlayMessageTest, APlayIsBuiltAndAppliedWithoutAllocating) {
  AddLines(12);
  game::Game().Play.Cues.PlayThrowTop(3, 2) = 300;
  SendPlayByPlay();
  const std::string m = host_->sent[0];
  test::UseFakePeer(HostLink()).keepSent = false;
  test::UseFakePeer(RemoteLink()).keepSent = false;
  const auto play = [&] {
    BeHost();
    SendPlayByPlay();
    BeRemote();
    TakePlayByPlay(std::span<const char>(m.data(), m.size()));
  };
  play();
  const long before = test::AllocationCount();
  play();
  EXPECT_EQ(test::AllocationCount(), before);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 12);
}

}  // namespace
}  // namespace zephra::exchange
