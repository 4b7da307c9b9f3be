#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exchange/internet/play_layout.h"
#include "exchange/internet_play/peer_windows.h"
#include "exchange/internet_play/play_message.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/helpers/marker_spots.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "store/league/league_tables.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/allocation_counter.h"
#include "support/internet/internet_pair.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_dialogs.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange {
namespace {

// The game window's hiding, and the hold label, as the messages set them.
class WindowRecorder : public test::PlayViewRecorder {
 public:
  void HideForNewGame() override { hidden = true; }
  void ShowHoldTip(std::string_view tip) override { holdTip = std::string(tip); }
  void BeginPlayDisplay() override { ++playsShown; }
  void BeginPlayAnimation() override { videoSeen.push_back(store::Setup().DisplayVideoChalkboard); }
  bool hidden = false;
  std::vector<int> videoSeen;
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

// The remote shows a play with the video chalkboard only when the host
// does, so both keep one pace, and keeps its own setting for later.
TEST_F(PlayMessageTest, TheRemoteShowsThePlayWithVideoOnlyWhenTheHostDoes) {
  struct Case {
    int hostVideo;
    int remoteVideo;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 0}, {1, 1, 1}, {1, 0, 0}}) {
    view_.videoSeen.clear();
    AddLines(1);
    store::Setup().DisplayVideoChalkboard = static_cast<std::uint8_t>(c.hostVideo);
    SendPlayByPlay();
    store::Setup().DisplayVideoChalkboard = static_cast<std::uint8_t>(c.remoteVideo);
    ToRemote();
    EXPECT_EQ(view_.videoSeen, std::vector<int>{c.shown}) << c.hostVideo << c.remoteVideo;
    EXPECT_EQ(store::Setup().DisplayVideoChalkboard, c.remoteVideo) << c.hostVideo << c.remoteVideo;
    BeHost();
  }
}

// A play of another edition is laid out by another program: the remote
// takes none of its fields, tells the user, marks its status file closed,
// hides its game window and ends the connection, so the host does not wait
// for a play never shown.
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
  game::Game().Play.PlayLines = {};
  game::Game().Play.PlayLineCount = 0;
  ToRemote();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Incompatible Game Editions!");
  EXPECT_EQ(dialogs.shown[0].text, "Incompatible Game Editions! Your opponent is NOT running the 2026 game. "
                                   "Game screen will be closed.");
  EXPECT_TRUE(view_.hidden);
  EXPECT_EQ(view_.playsShown, 0);
  EXPECT_EQ(game::Game().Counts.Balls, 0);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
  EXPECT_EQ(game::PlayLineText(1), "");
  EXPECT_TRUE(remote_->sent.empty());
  EXPECT_EQ(remote_->closes, 1);
  std::ifstream status(root.Path() / "oqsports-data" / "Baseball-status.txt");
  std::string line;
  ASSERT_TRUE(std::getline(status, line));
  EXPECT_EQ(line, "\"Closed\"");
}

// A message of the play's table: every field holds a value the remote can
// take (numbers inside their ranges, the code fields one of their codes, a
// text in each line), none the remote's own after a reset.
std::string RichPlay() {
  using F = PlayField;
  const std::map<F, std::string> texts = {
      {F::ContinuationCode, std::string(game::Text(game::ContinuationCode::DoubleContinue))},
      {F::ChanceResultCode, std::string(game::Text(game::ResultCode::Strike))},
      {F::ResultCode, std::string(game::Text(game::ResultCode::Foul))},
      {F::HitDepthDetail, std::string(game::Text(game::BallDepth::LongPlus))},
      {F::HitDepth, std::string(game::Text(game::BallDepth::Long))},
      {F::BattedBallType, std::string(game::Text(game::BattedBall::InfieldCollision))},
      {F::DoubleKind, "GROUND"},
      {F::PitchStrategy, std::string(game::Text(game::PitchStrategy::Aggressive))},
      {F::OutfieldAlignment, std::string(game::Text(game::OutfieldAlignment::NoDoubles))},
      {F::InfieldAlignment, std::string(game::Text(game::InfieldAlignment::Corners))},
      {F::ErrorCodeText, "E6"},
      {F::RunnerSafe, "S"},
      {F::GameTimeMinutesText, "07"},
  };
  std::string m(kNetPlayRecord.Length, '\0');
  std::string("PLAYBYPLAY          ").copy(m.data(), 20);
  char* out = m.data() + 20;
  for (const WireField& f : kNetPlayRecord.Fields) {
    for (std::size_t e = 0; e < f.Count; ++e) {
      char* at = out + f.Offset + f.Width * e;
      const int n = std::clamp(f.Low + 1 + static_cast<int>(e % 3), f.Low, f.High);
      switch (f.Kind) {
        case WireKind::Byte:
          *at = static_cast<char>(n);
          break;
        case WireKind::Short:
          at[0] = static_cast<char>(n & 0xFF);
          at[1] = static_cast<char>((n >> 8) & 0xFF);
          break;
        case WireKind::Double: {
          const double d = 2.0 + static_cast<double>(e);
          std::memcpy(at, &d, sizeof d);
          break;
        }
        case WireKind::Text: {
          const auto text = texts.find(static_cast<F>(f.Id));
          std::string value = text != texts.end() ? text->second : f.Width == 1 ? "Y" : "line " + std::to_string(e + 1);
          value.resize(f.Width, ' ');
          value.copy(at, f.Width);
          break;
        }
        default:
          break;
      }
    }
  }
  const auto put = [&](F field, int value) {
    out[kNetPlayRecord[field].Offset] = static_cast<char>(value & 0xFF);
    if (kNetPlayRecord[field].Width == 2) out[kNetPlayRecord[field].Offset + 1] = static_cast<char>(value >> 8);
  };
  put(F::EditionYear, store::EditionYear);
  put(F::PlayLineCount, kLinesSent);
  return m;
}

// The fields of two messages of the play's table that differ, by name.
std::vector<std::string> FieldsThatDiffer(const std::string& a, const std::string& b) {
  std::vector<std::string> differ;
  for (const WireField& f : kNetPlayRecord.Fields) {
    if (a.compare(20 + f.Offset, f.Width * f.Count, b, 20 + f.Offset, f.Width * f.Count) != 0) {
      differ.emplace_back(f.Name);
    }
  }
  return differ;
}

// A field the remote cannot take, a number outside its range or a text
// that names no code, is skipped: the remote keeps its own value there and
// takes every other field of the play. A runner's slot outside the roster
// is no runner.
TEST_F(PlayMessageTest, AFieldOutOfRangeIsSkippedAndEveryOtherFieldTaken) {
  using F = PlayField;
  struct Case {
    const char* name;
    F field;
    int element;
    std::string bytes;                // what the field's element holds in the message
    std::function<void()> own;        // the remote's own value
    std::function<bool()> kept;       // the remote's value after the play
    std::vector<std::string> differ;  // the fields the remote sends on otherwise
  };
  // Each reset makes the game state anew: the steps look it up each time.
  const Case cases[] = {
      {"balls", F::Balls, 0, std::string(1, '\x09'), [] { game::Game().Counts.Balls = 3; },
       [] { return game::Game().Counts.Balls == 3; }, {"Balls"}},
      {"a side", F::InjuredPlayerSide, 0, std::string(1, '\x07'), [] { game::Game().Play.InjuredPlayerSide = 2; },
       [] { return game::Game().Play.InjuredPlayerSide == 2; }, {"InjuredPlayerSide"}},
      {"a location", F::HitLocation, 0, std::string("\xe8\x03", 2), [] { game::Game().Play.HitLocation = 78; },
       [] { return game::Game().Play.HitLocation == 78; }, {"HitLocation"}},
      {"a line's grade", F::PlayFieldingGrade, 5, std::string("\x14\x00", 2),
       [] { game::Game().Play.Cues.PlayFieldingGrade[5] = -4; },
       [] { return game::Game().Play.Cues.PlayFieldingGrade[5] == -4; }, {"PlayFieldingGrade"}},
      {"a result", F::ResultCode, 0, "NO SUCH RESULT" + std::string(16, ' '),
       [] { game::Game().Play.Result = game::ResultCode::HomeRun; },
       [] { return game::Game().Play.Result == game::ResultCode::HomeRun; }, {"ResultCode"}},
      {"a runner", F::RunnerOnBase, 0, std::string(1, '\x96'), [] { game::Game().Counts.RunnerOnBase[1] = 7; },
       [] { return game::Game().Counts.RunnerOnBase[1] == 0; }, {"RunnerOnBase", "BaseSituation"}},
  };
  // The remote takes a rich play and sends it on as a host would: that is
  // the whole play as a remote holds it.
  store::Setup().DisplayVideoChalkboard = 1;
  BeRemote();
  ASSERT_TRUE(TakePlayByPlay(RichPlay()));
  BeHost();
  SendPlayByPlay();
  const std::string whole = host_->sent.back();
  EXPECT_EQ(FieldsThatDiffer(whole, std::string(whole.size(), '\0')).size(), kNetPlayRecord.Fields.size())
      << "every field holds something";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WireField& field = kNetPlayRecord[c.field];
    std::string bad = whole;
    bad.replace(20 + field.Offset + field.Width * static_cast<std::size_t>(c.element), c.bytes.size(), c.bytes);
    test::ResetProgramState();
    PlaceSpots(0);
    store::Setup().DisplayVideoChalkboard = 1;
    c.own();
    BeRemote();
    ASSERT_TRUE(TakePlayByPlay(bad));
    EXPECT_TRUE(c.kept());
    BeHost();
    host_->sent.clear();
    SendPlayByPlay();
    EXPECT_EQ(FieldsThatDiffer(whole, host_->sent.back()), c.differ);
  }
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
// The remote's outcome box shows the chances the host worked out.
TEST_F(PlayMessageTest, TheChanceGridFillsTheRemotesOutcomeBox) {
  game::GameState& g = game::Game();
  store::League().LeagueRules.ShowOutcomeBox = 1;
  store::Setup().OutcomeBoxRunInningChoice = 6;
  g.GameUnderWay = true;
  g.Counts.BattingSide = 1;
  g.Counts.FieldingSide = 2;
  g.Counts.Fielders(2, 1) = 11;
  g.Outcome.Chances = {245, 50, 5, 30, 80, 10, 180};
  SendChanceGrid();
  g.Outcome.Chances = {};
  ToRemote();
  EXPECT_EQ(gamescreen::GameScreen().Get("ChanceGrid").Caption,
            "Hit\t24.5% \n2B\t5.0% \n3B\t.5% \nHR\t3.0% \nBB\t8.0% \nK\t18.0% ");
}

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
