/*
 * Checks the marks that accompany a play on screen: pitch badge, ejection and injury icons, error
 * light, result tag and scoreboard home run. Tests write the play, its line marks and the display
 * options into global state, then either ask a helper for a caption or spot or call ShowPlayLines.
 * For the latter, recorder classes override the window's calls and log them as strings, so the
 * order can be compared as well as the content. FinishPlayEffects comes after the lines and adds
 * the error light and the blinking.
 */
#include "narration/play_display/play_badges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/lines/play_line_marks.h"
#include "game/state.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/play_effects.h"
#include "narration/play_display/result_tags.h"
#include "platform/playback/waits.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/recording/play_view_recorder.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class PlayBadgesTest : public test::StoreTest {
 protected:
  // Display, waiter and game are shared by the whole process, so they are put into a known state
  // here. StoreTest::SetUp goes first so that it can't undo these values.
  void SetUp() override {
    StoreTest::SetUp();
    PlayDisplay() = {};
    platform::DefaultWaiter().SecondsAsked = 0;
    game::Game().GameInProgress = true;
  }
};

TEST_F(PlayBadgesTest, BadgeCaptionFollowsTheTwoOptions) {
  game::StepState& step = game::Game().Step;
  store::SetupRecord& prefs = store::Setup();
  struct Case {
    int speed;
    int type;
    game::PitchKind kind;
    const char* caption;
  };
  for (const Case& k : {Case{1, 1, game::PitchKind::Slider, " 95-Slider "},
                        Case{1, 0, game::PitchKind::Slider, " 95 "},
                        Case{0, 1, game::PitchKind::Knuckle, " Knuckle "},
                        // A pitch not told yet is a fastball.
                        Case{0, 1, game::PitchKind::None, " Fastball "},
                        // Both off: the badge keeps the last play's caption.
                        Case{0, 0, game::PitchKind::Slider, ""}}) {
    prefs.GameDisplayOptionPitchSpeed = static_cast<std::uint8_t>(k.speed);
    prefs.GameDisplayOptionPitchType = static_cast<std::uint8_t>(k.type);
    step.PitchSpeed = 95;
    step.PitchType = k.kind;
    EXPECT_EQ(PitchBadgeCaption(), k.caption) << k.caption;
  }
}

// A mark is a number with ranges: a small one such as 6 is the fielder at that position, 100 is
// the batter, and 102 is the runner on second, mark minus 100. Marks 0 and 104 show nothing.
// Injuries use the runner marks, ejections ignore them.
TEST_F(PlayBadgesTest, IconsStandOverThePlayerTheLineMarks) {
  game::PlayLineCues& cues = game::Game().Play.Cues;
  store::SetupRecord& prefs = store::Setup();
  prefs.GameDisplayOptionEjectionIcon = 1;
  prefs.GameDisplayOptionInjuryIcon = 1;
  struct Case {
    int mark;
    int ejectedPosition;
    int injuredPosition;
    int injuredBase;
  };
  for (const Case& k : {Case{6, 6, 6, 0},
                        // The batter's icon stands over the catcher's marker.
                        Case{100, 2, 2, 0},
                        // A hurt runner's over his base; a runner is never ejected.
                        Case{102, 0, 0, 2}, Case{0, 0, 0, 0}, Case{104, 0, 0, 0}}) {
    game::SetEjectionMark(3, k.mark);
    cues.PlayInjuryMarks[3] = k.mark;
    EXPECT_EQ(EjectionIconSpot(3).Position, k.ejectedPosition) << k.mark;
    EXPECT_EQ(EjectionIconSpot(3).Base, 0) << k.mark;
    EXPECT_EQ(InjuryIconSpot(3).Position, k.injuredPosition) << k.mark;
    EXPECT_EQ(InjuryIconSpot(3).Base, k.injuredBase) << k.mark;
  }
  // Two ejections on one play: each line's icon over its own player.
  game::SetEjectionMark(2, 100);
  game::SetEjectionMark(3, 1);
  // The line now has an ejection mark and an injury mark, so when both icons vanish further down
  // it is the switched-off options that hide them.
  cues.PlayInjuryMarks[3] = 101;
  EXPECT_EQ(EjectionIconSpot(2).Position, 2);
  EXPECT_EQ(EjectionIconSpot(3).Position, 1);
  EXPECT_FALSE(EjectionIconSpot(4).Shown());
  prefs.GameDisplayOptionEjectionIcon = 0;
  prefs.GameDisplayOptionInjuryIcon = 0;
  EXPECT_FALSE(EjectionIconSpot(3).Shown());
  EXPECT_FALSE(InjuryIconSpot(3).Shown());
}

TEST_F(PlayBadgesTest, ErrorLightShowsTheCodeBetweenBlanks) {
  game::StepState& step = game::Game().Step;
  // WP is the exception and gets no blanks around it, and an empty code stays empty instead of
  // turning into blanks.
  for (const auto& [code, caption] : std::vector<std::pair<const char*, const char*>>{
           {"E6", " E6 "}, {"H", " H "}, {"PB", " PB "}, {"WP", "WP"}, {"", ""}}) {
    step.ErrorCodeText = std::string_view(code);
    EXPECT_EQ(ErrorLightCaption(), caption) << code;
  }
}

// Both options must be on for the statistics to give way. Manual entry keeps them visible, unless
// the league rules limit it to results, which counts as a normally played play.
TEST_F(PlayBadgesTest, StatsMakeWayForVideoUnlessThePlayIsEnteredByHand) {
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  struct Case {
    int video;
    int hide;
    bool manual;
    bool resultsOnly;
    bool hidden;
  };
  for (const Case& k : {Case{1, 1, false, false, true}, Case{0, 1, false, false, false},
                        Case{1, 0, false, false, false}, Case{1, 1, true, false, false},
                        Case{1, 1, true, true, true}}) {
    prefs.DisplayVideoChalkboard = static_cast<std::uint8_t>(k.video);
    prefs.HideStatsDuringVideo = static_cast<std::uint8_t>(k.hide);
    g.Manual.ManualEntryOn = k.manual;
    store::League().LeagueRules.ManualEntryResultsOnly = k.resultsOnly ? 1 : 0;
    EXPECT_EQ(StatsHiddenDuringVideo(), k.hidden) << k.video << k.hide << k.manual << k.resultsOnly;
  }
}

// Records the result tags drawn on the field.
class TagView : public test::PlayViewRecorder {
 public:
  // The caption is only a view, so the recorder stores a string of its own for the comparison
  // later.
  void DisplayBallMarker(std::string_view caption) override { tags.emplace_back(caption); }
  std::vector<std::string> tags;
};

// The league rules' results-only manual entry leaves the play to the
// engine: it is shown as a played one, graded, its stats making way for
// video and its pitch tagged; only manual entry in full takes them away.
TEST_F(PlayBadgesTest, ResultsOnlyEntryIsShownAsAPlayedPlay) {
  struct Case {
    const char* name;
    bool manual;
    int resultsOnlyRule;
    bool shownAsPlayed;
  };
  const Case cases[] = {
      {"no manual entry", false, 0, true},
      {"the rules' results-only entry", true, 1, true},
      {"manual entry in full", true, 0, false},
  };
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.DisplayVideoChalkboard = 1;
  prefs.HideStatsDuringVideo = 1;
  // The tag depends on this option and on the play's result, a ball. Neither changes between the
  // cases, so a missing tag is due to the entry mode.
  prefs.PostPlayPopupBallStrike = 1;
  g.ZoomTarget = std::string_view("N");
  g.Counts.FieldingSide = 1;
  // Slot 26 is the answer expected from FindGradedFielder; 0 stands for no graded fielder.
  g.Counts.Fielders(1, 6) = 26;
  g.Play.PlayLineCount = 2;
  g.Play.Cues.PlayFieldingGrade[2] = 6;
  g.Play.Result = game::ResultCode::Ball;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each case starts with no tags, so one from an earlier case can't be counted.
    TagView view;
    g.Manual.ManualEntryOn = c.manual;
    store::League().LeagueRules.ManualEntryResultsOnly = static_cast<std::uint8_t>(c.resultsOnlyRule);
    EXPECT_EQ(FindGradedFielder().Slot, c.shownAsPlayed ? 26 : 0);
    EXPECT_EQ(StatsHiddenDuringVideo(), c.shownAsPlayed);
    ShowPitchTag();
    EXPECT_EQ(view.tags, c.shownAsPlayed ? std::vector<std::string>{"BALL"} : std::vector<std::string>{});
  }
}

// Records the marks a shown play asks of the window, in order.
class MarksView : public test::PlayViewRecorder {
 public:
  void ClearLastPlay() override { calls.push_back("clear"); }
  // No separator is added, so the caption's own blanks show up in the log: " 91 " becomes "badge
  // 91 ".
  void SetPitchBadge(std::string_view caption) override { calls.push_back("badge" + std::string(caption)); }
  void HideStatsForVideo() override { calls.push_back("hide"); }
  void ShowBallInPlay(int row) override { calls.push_back("ball " + std::to_string(row)); }
  void ShowPitchBadge(bool radar, int speed) override {
    calls.push_back("shown " + std::to_string(radar) + " " + std::to_string(speed));
  }
  void ShowPlayIcon(game::PlayIcon icon, int position, int base) override {
    // The numbers are the position and then the base, one of them 0: "ejected 2 0" is over the
    // catcher's marker, "injured 0 3" over third base.
    calls.push_back((icon == game::PlayIcon::Ejected ? "ejected " : "injured ") + std::to_string(position) + " " +
                    std::to_string(base));
  }
  void BlinkPlayIcons() override { calls.push_back("blink"); }
  void ShowErrorLight(std::string_view caption) override { calls.push_back("light" + std::string(caption)); }
  std::vector<std::string> calls;
};

TEST_F(PlayBadgesTest, ShownPlayPutsEachMarkOnItsLine) {
  MarksView view;
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.GameDisplayOptionPitchSpeed = 1;
  prefs.GameDisplayOptionPitchSpeedRadar = 1;
  prefs.GameDisplayOptionEjectionIcon = 1;
  prefs.GameDisplayOptionInjuryIcon = 1;
  prefs.HideStatsDuringVideo = 1;
  g.Step.PitchSpeed = 91;
  g.Play.PlayLineCount = 4;
  g.Play.PitchLineIndex = 2;
  g.Play.BallInPlayLine = 3;
  game::SetEjectionMark(4, 100);
  g.Play.Cues.PlayInjuryMarks[3] = 103;
  ShowPlayLines();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "badge 91 ", "shown 1 91", "ball 3", "injured 0 3",
                                                  "ejected 2 0"}));

  // With video: the boxes make way and no radar reading.
  view.calls.clear();
  // HideStatsDuringVideo was already on, but "hide" appears only now that video is on too. It
  // comes between the caption and the badge, whose radar flag drops to 0 although the radar option
  // is still set.
  prefs.DisplayVideoChalkboard = 1;
  g.Step.ErrorCodeText = std::string_view("E4");
  ShowPlayLines();
  EXPECT_EQ(view.calls[1], "badge 91 ");
  EXPECT_EQ(view.calls[2], "hide");
  EXPECT_EQ(view.calls[3], "shown 0 91");
  view.calls.clear();
  // The log is emptied first, so it holds only what FinishPlayEffects adds. An error code alone
  // does not make ShowPlayLines light the error light.
  FinishPlayEffects();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"light E4 ", "blink"}));
}

TEST_F(PlayBadgesTest, BallInPlayMarkFollowsItsLineWhileTheRowsScroll) {
  MarksView view;
  game::GameState& g = game::Game();
  // Three rows, as the full-size layout's arrangement leaves them.
  store::Setup().DiamondSize = 1;
  PlayDisplay().PlayByPlayRows = 3;
  g.Play.PlayLineCount = 5;
  g.Play.BallInPlayLine = 3;
  ShowPlayLines();
  // Line 3 on row 3, then rows 2 and 1 as lines 4 and 5 push it up.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "ball 3", "ball 2", "ball 1"}));
}

// Records the lines animated and the scoreboard's home run among them.
class HomeRunView : public test::PlayViewRecorder {
 public:
  // The result tells the caller whether the line was really animated, and the scoreboard's home
  // run depends on it when video is on.
  bool AnimatePlayLine(int line) override {
    calls.push_back("animate " + std::to_string(line));
    return animates;
  }
  void ShowScoreboardHomeRun() override { calls.push_back("scoreboard"); }
  bool animates = true;
  std::vector<std::string> calls;
};

TEST_F(PlayBadgesTest, HomeTeamsHomeRunReachesTheScoreboardAfterItsFlight) {
  struct Case {
    const char* name;
    int video;
    int battingSide;
    game::ResultCode result;
    bool animates;
    std::vector<std::string> calls;
  };
  using RC = game::ResultCode;
  const std::vector<std::string> plain = {"animate 1", "animate 2", "animate 3"};
  const Case cases[] = {
      {"after the flight's line", 1, 2, RC::HomeRun, true, {"animate 1", "animate 2", "scoreboard", "animate 3"}},
      {"visitors' home run", 1, 1, RC::HomeRun, true, plain},
      {"video not animated", 1, 2, RC::HomeRun, false, plain},
      {"no home run", 1, 2, RC::Double, true, plain},
      {"without video on its line", 0, 2, RC::HomeRun, false, {"animate 1", "animate 2", "animate 3", "scoreboard"}},
  };
  for (const Case& c : cases) {
    HomeRunView view;
    view.animates = c.animates;
    game::GameState& g = game::Game();
    store::SetupRecord& prefs = store::Setup();
    prefs.DisplayVideoChalkboard = c.video;
    prefs.GameDisplayOptionScoreboardHomeRun = 1;
    g.Counts.BattingSide = c.battingSide;
    g.Play.Result = c.result;
    g.Play.PlayLineCount = 3;
    g.Play.HomeRunPlayLine = 3;
    g.Play.Cues.PlayMarkerCode = {};
    g.Play.Cues.PlayMarkerCode[1] = 1;
    g.Play.Cues.PlayMarkerCode[2] = 2;
    ShowPlayLines();
    EXPECT_EQ(view.calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace zephra::narration
