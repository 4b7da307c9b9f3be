/*
 * Fills the chance grid of the game screen for the current batter and pitcher. A display call
 * first checks whether the box may show, then places it, runs the chance model if its inputs
 * changed, and builds one caption of tab-separated rows. The results are copied from the game
 * state into the box state, which the row writers read, so the analysis has to come before them.
 */
#include "gamescreen/analysis/outcome_analysis.h"

#include <algorithm>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kGrid = "ChanceGrid";
constexpr int kBoxOn = 1;
constexpr int kBatterBox = 0;
constexpr int kBottomCorner = 3;
constexpr const char* kNoRuns = "----------------------";

bool FullScreen() { return store::Setup().DiamondSize == 1; }

int RunnersOn(const game::GameCounts& c) {
  int on = 0;
  for (int base = 1; base <= 3; ++base) on += c.RunnerOnBase[base] != 0 ? 1 : 0;
  return on;
}

long PitchesOfTheGame() {
  const game::GameState& g = game::Game();
  long pitches = 0;
  for (int side = 1; side <= 2; ++side) {
    // The list of pitchers used is read up to entry 30 at most, whatever the count says.
    for (int i = 1; i <= g.PitchersUsedCount[side] && i <= 30; ++i) pitches += g.PitchesThrown(side, g.PitchersUsed(side, i));
  }
  return pitches;
}

AnalysisBoxState::Key KeyNow() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::SetupRecord& prefs = store::Setup();
  AnalysisBoxState::Key key;
  key.Batter = c.CurrentBatter;
  key.Pitcher = c.CurrentPitcher;
  key.BattingSide = c.BattingSide;
  key.FieldingSide = c.FieldingSide;
  key.Balls = c.Balls;
  key.Strikes = c.Strikes;
  key.Outs = c.Outs;
  key.Inning = c.Inning;
  // Packs the three bases into one number: values 7, 0 and 12 give 70012.
  key.Bases = c.RunnerOnBase[1] * 10000 + c.RunnerOnBase[2] * 100 + c.RunnerOnBase[3];
  // The two display settings are part of the key because a change in them alters the caption,
  // which is rebuilt only after a key change.
  key.DisplayType = prefs.AnalysisDisplayType;
  key.RunInning = prefs.OutcomeBoxRunInningChoice;
  key.Temperature = static_cast<int>(g.Weather.Temperature);
  key.WindSpeed = static_cast<int>(g.Weather.WindSpeed);
  key.Pitches = PitchesOfTheGame();
  return key;
}

// The model runs for the current batter and pitcher, without a draw; false
// when nothing it reads changed, so the box already shows its values.
bool Analyse() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  // Batter and pitcher are brought up to date before the key is taken, since the key reads both. A
  // batting spot outside the lineup gives batter 0.
  c.CurrentBatter = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(c.BattingSide, spot) : 0;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  g.AnalysisBatterSlot = 0;
  g.AnalysisPitcherSlot = 0;
  g.AnalysisBattingSide = 0;
  g.AnalysisFieldingSide = 0;
  // Stays on while the model runs and is cleared before the return; a new early exit in between
  // would leave the game in analysis mode.
  g.ChanceAnalysisOnly = true;
  AnalysisBoxState& box = AnalysisBox();
  const AnalysisBoxState::Key key = KeyNow();
  // The remote shows the values the host sent last.
  const bool fresh = !g.IsInternetClient && (!box.Analysed || !(key == box.Last));
  if (fresh) {
    ScreenServiceTable().AnalyseChances();
    box.Last = key;
    box.Analysed = true;
    ++box.Runs;
  }
  // A remote copies the values on each call and reports them as new, so its caption is rebuilt
  // every time.
  if (fresh || g.IsInternetClient) {
    box.Chances = g.Outcome.AnalysisChances;
    box.RunValues = g.Outcome.RunValues;
    box.RunProductionPercent = g.Outcome.RunProductionPercent;
  }
  g.ChanceAnalysisOnly = false;
  return fresh || g.IsInternetClient;
}

// The line break goes before a row, not after it, so the caption never ends in an empty row.
void AddRow(std::string& caption, const char* label, const std::string& value) {
  if (!caption.empty()) caption += '\n';
  caption += label;
  caption += '\t';
  caption += value;
}

std::string Percent(double value, const char* pattern) { return store::FormatNumber(value, pattern) + "% "; }

void WriteChances(std::string& caption) {
  const game::ChanceTable& t = AnalysisBox().Chances;
  if (store::Setup().AnalysisDisplayType != 1) {
    // Chances are per thousand, so 253 shows as 25.3%.
    AddRow(caption, "Hit", Percent(t.HitChance / 10, "###.0"));
    AddRow(caption, "2B", Percent(t.DoubleChance / 10, "###.0"));
    AddRow(caption, "3B", Percent(t.TripleChance / 10, "###.0"));
    AddRow(caption, "HR", Percent(t.HomeRunChance / 10, "###.0"));
    AddRow(caption, "BB", Percent(t.WalkChance / 10, "###.0"));
    AddRow(caption, "K", Percent(t.StrikeoutChance / 10, "###.0"));
    return;
  }
  // Walks and hit batters are taken out of the thousand: 80 and 10 leave 910, and a hit chance of
  // 273 then gives an average of .300. The floor of 1 keeps the divisions below from dividing by
  // zero.
  const double atBats = std::max(1.0, 1000 - t.WalkChance - t.HitByPitchChance);
  const double average = t.HitChance / atBats;
  const double onBase = (t.HitChance + t.WalkChance + t.HitByPitchChance) / atBats;
  // The hit chance already counts each hit as one base, so doubles, triples and home runs add only
  // their 1, 2 or 3 further bases.
  const double slugging = (t.HitChance + t.DoubleChance + 2 * t.TripleChance + 3 * t.HomeRunChance) / atBats;
  AddRow(caption, "Avg", store::FormatNumber(average, "#.000") + " ");
  AddRow(caption, "OB", store::FormatNumber(onBase, "#.000") + " ");
  AddRow(caption, "Slug", store::FormatNumber(slugging, "#.000") + " ");
  AddRow(caption, "OPS", store::FormatNumber(slugging + onBase, "##.000") + " ");
}

// Chance k belongs to the k-th runner who could score, lead runner first and
// the batter last: more than the runners and the batter cannot score.
void WriteRuns(std::string& caption) {
  const AnalysisBoxState& box = AnalysisBox();
  const char* labels[] = {"1 Rn", "2 Rns", "3 Rns", "4 Rns"};
  // With runners on first and third this is 3, so the fourth row gets dashes.
  const int scorers = RunnersOn(game::Game().Counts) + 1;
  for (int k = 1; k <= 4; ++k) {
    AddRow(caption, labels[k - 1], k > scorers ? kNoRuns : Percent(box.RunValues[k], "##.0"));
  }
  AddRow(caption, "Runs", Percent(box.RunProductionPercent, "###.0"));
}

// Above a stat box in the bottom corner, the pitcher's winning.
void PlaceAboveStatBoxes() {
  if (!FullScreen()) return;
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const double height = t.Get(kGrid).Rect.Height;
  const auto above = [&](int box) {
    const TwipsRect stat = t.Get(Item("PlayerStatBoxPicture", box)).Rect;
    // Keeps the grid's left edge and leaves a gap of 20 above the stat box: a top of 6000 and a
    // height of 1500 put the grid at 4480.
    t.Move(kGrid, t.Get(kGrid).Rect.Left, stat.Top - height - 20);
  };
  if (prefs.BatterStatisticsDisplayChoice == kBottomCorner) above(kBatterBox);
  if (prefs.PitcherStatisticsDisplayChoice == kBottomCorner) above(1);
}

}  // namespace

AnalysisBoxState& AnalysisBox() {
  static AnalysisBoxState state;
  return state;
}

// Also clears the mark of a finished analysis, so the next display outside a remote runs the model
// again.
void ResetAnalysisBox() { AnalysisBox() = {}; }

void DisplayOutcomeAnalysis() {
  game::GameState& g = game::Game();
  // During a quick zoom the grid is left exactly as it was.
  if (!(g.ZoomTarget == std::string_view("N"))) return;
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool fielding = c.FieldingSide == 1 || c.FieldingSide == 2;
  if (!fielding || c.Fielders(c.FieldingSide, 1) == 0 || rules.HideRealStats != 0 ||
      rules.AlternateRealityRatings != 0 || rules.ShowOutcomeBox != kBoxOn) {
    t.SetVisible(kGrid, false);
    return;
  }
  PlaceAboveStatBoxes();
  t.SetVisible(kGrid, !g.Manual.ManualEntryOn && g.GameUnderWay);
  // An empty caption is filled even when the key is unchanged.
  if (!Analyse() && !t.Get(kGrid).Caption.empty()) return;
  AnalysisBoxState& box = AnalysisBox();
  const bool averages = store::Setup().AnalysisDisplayType == 1;
  box.LabelShare = averages ? 0.50 : 0.46;
  box.ValueShare = averages ? 0.49 : 0.53;
  std::string caption;
  WriteChances(caption);
  // The run rows start one inning after the chosen one: a choice of 6 shows them from the 7th.
  if (c.Inning >= store::Setup().OutcomeBoxRunInningChoice + 1) WriteRuns(caption);
  t.SetCaption(kGrid, caption);
}

}  // namespace zephra::gamescreen
