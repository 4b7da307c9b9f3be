#include "narration/manual_entry_summary.h"

#include <string_view>

#include "engine/frame/play_people.h"
#include "engine/game/fixed_line.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/side_names.h"
#include "postgame/summary/game_lines.h"
#include "store/sides.h"

namespace zephra::narration {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

using engine::NumberText;

bool IsSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// "Errors: " and each charged fielder, his count in brackets past one.
void ErrorsLine() {
  const engine::ManualEntryState& manual = engine::Game().Manual;
  engine::FixedLine<200> list;
  int total = 0;
  for (int position = 1; position <= 9; ++position) {
    const int credit = manual.ManualFielderCredits[position];
    if (credit <= 0) continue;
    total += credit;
    list += engine::FielderName(position);
    if (credit > 1) {
      list += "(";
      list += NumberText(credit).View();
      list += ")";
    }
    list += ",";
  }
  if (total > 0) engine::AddBlankThenPlayLine({"Errors: ", list.View().substr(0, list.Size() - 1)});
}

// The per-play reset keeps each side's runs; a side whose runs moved scored on this play.
bool SideScoredOnPlay(int side) {
  const engine::GameState& g = engine::Game();
  return g.Counts.TeamRuns[side] != g.PlateAppearance.RunsAtPlateAppearanceStart[side];
}

// A pitcher's tenth strikeout, a batter's third hit or fifth run batted in.
void BigDayLines() {
  const engine::GameState& g = engine::Game();
  const engine::GameCounts& c = g.Counts;
  if (g.PlayoffGame) return;
  using engine::ResultCode;
  const ResultCode r = g.Play.Result;
  if (r == ResultCode::Strikeout && IsSlot(c.CurrentPitcher)) {
    const int strikeouts = postgame::GameBattingAgainst(c.FieldingSide, c.CurrentPitcher).K;
    if (strikeouts >= 10) {
      engine::AddBlankThenPlayLine({g.Play.PitcherNameText.View(), ": ", NumberText(strikeouts).View(), " Ks"});
    }
  }
  const bool hit = r == ResultCode::Single || r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
  if (!hit || !IsSlot(c.CurrentBatter)) return;
  const store::BattingStatLine batting = postgame::GameBatting(c.BattingSide, c.CurrentBatter);
  const std::string_view batter = g.Play.BatterNameText.View();
  if (batting.H >= 3) engine::AddBlankThenPlayLine({batter, ": ", NumberText(batting.H).View(), " hits"});
  if (SideScoredOnPlay(c.BattingSide) && batting.RBI >= 5) {
    engine::AddBlankThenPlayLine({batter, ": ", NumberText(batting.RBI).View(), " RBI"});
  }
}

// The score, the leader first; a tie names the visitors first.
void ScoreLine() {
  const engine::GameCounts& c = engine::Game().Counts;
  if (!SideScoredOnPlay(kVisitors) && !SideScoredOnPlay(kHome) && c.Outs != 3) return;
  const int leader = c.TeamRuns[kVisitors] < c.TeamRuns[kHome] ? kHome : kVisitors;
  const int other = 3 - leader;
  engine::AddBlankThenPlayLine({SideCity(leader), " ", NumberText(c.TeamRuns[leader]).View(), " ", SideCity(other),
                                " ", NumberText(c.TeamRuns[other]).View()});
}

void NotationLine() {
  const engine::GameState& g = engine::Game();
  const int side = g.Counts.BattingSide;
  const int column = g.Sheet.ScoresheetColumn[side];
  const int batter = g.Counts.CurrentBatter;
  if (column < 1 || column > engine::kScoresheetColumns || batter < 1 || batter > 100) return;
  engine::AddBlankThenPlayLine({engine::TrimmedText(g.Sheet.ScoresheetCells(side, column)[batter].View())});
}

}  // namespace

void AddManualEntrySummary() {
  ErrorsLine();
  BigDayLines();
  ScoreLine();
  NotationLine();
}

}  // namespace zephra::narration
