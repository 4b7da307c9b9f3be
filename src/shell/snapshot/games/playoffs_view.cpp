/*
 * Draws the playoff leaders in three columns: batters, pitchers and clubs. Each block writes its
 * heading, sorts the grid it shares with the other blocks of its column by its own cell, and walks
 * down from row 1 until it has enough entries. The row's number then leads to the kept playoff
 * record, from which the shown value is computed afresh. The batting and pitching columns end with
 * one block picked at random, and the whole view gives way to a message when there are too few
 * batters.
 */
#include "shell/snapshot/games/playoffs_view.h"

#include <algorithm>
#include <string>

#include "shell/snapshot/games/playoff_grids.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/basics/display_random.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

using Record = store::PlayoffStatsRecord;

struct Sums {
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, HBP = 0, SH = 0, SF = 0;
};

// A template because the players' batting lines, the lines against pitchers and the team lines all
// pass through it. The order of the values must match the fields of `Sums`, since they are
// assigned by position.
template <class Line>
Sums Both(const Line& a, const Line& b) {
  return {static_cast<double>(a.AB + b.AB),      static_cast<double>(a.H + b.H),
          static_cast<double>(a.Doubles + b.Doubles), static_cast<double>(a.Triples + b.Triples),
          static_cast<double>(a.HR + b.HR),      static_cast<double>(a.BB + b.BB),
          static_cast<double>(a.K + b.K),        static_cast<double>(a.RBI + b.RBI),
          static_cast<double>(a.HBP + b.HBP),    static_cast<double>(a.SH + b.SH),
          static_cast<double>(a.SF + b.SF)};
}

Sums Bat(const Record& r) { return Both(r.PlayoffBatting[1], r.PlayoffBatting[2]); }
Sums Against(const Record& r) { return Both(r.PlayoffAgainst[1], r.PlayoffAgainst[2]); }

double OnBase(const Sums& b) {
  const double chances = b.AB + b.BB + b.HBP + b.SF;
  return chances >= 1 ? (b.H + b.BB + b.HBP) / chances : 0;
}
// H already holds one base for each hit, so only the extra bases are added: 10 hits with 2
// doubles, 1 triple and 1 homer make 17 bases, and .425 over 40 at-bats.
double Slugging(const Sums& b) { return b.AB > 0 ? (b.H + b.D + 2 * b.T + 3 * b.HR) / b.AB : 0; }

// The trailing blank keeps the right-aligned figure off the label's edge.
std::string CountText(double count) { return RankText(static_cast<int>(count)) + " "; }
std::string RateText(double value, const char* pattern) { return store::FormatNumber(value, pattern) + " "; }

// What a player's entry shows, from his playoff record and qualifying games.
using PlayerValue = std::string (*)(const Record& r, int qg);

// Describes one list. `Column` is the grid cell to sort by and must agree with what `Value` shows,
// as nothing else ties the two together.
struct PlayerBlock {
  const char* Caption;
  int Column;
  int MaxEntries;
  PlayerValue Value;
  // The count an entry needs at least one of; none for a rate.
  double (*Count)(const Record& r);
  bool QualifiedOnly;
  bool Combined;  // a 777 line passes the league test
};

std::string Average(const Record& r, int) {
  const Sums b = Bat(r);
  return RateText(b.AB > 0 ? b.H / b.AB : 0, "#.000");
}
// Outs are turned into innings by dividing by 3: 2 earned runs in 27 outs give 18 / 9 = 2.00. No
// outs show 0, and the result is capped at 999.
std::string Era(const Record& r, int) {
  const double outs = r.PlayoffPitching.Outs;
  return RateText(outs > 0 ? std::min(999.0, r.PlayoffPitching.ER * 9 / (outs / 3)) : 0, "##0.00");
}

// The average has no count to test, so it relies on the qualification flag instead; the other
// three need at least one of what they count.
constexpr PlayerBlock kBatting[] = {
    {"Playoff Batting Leaders", 6, 10, Average, nullptr, true, false},
    {"Home Runs", 9, 5, [](const Record& r, int) { return CountText(Bat(r).HR); }, [](const Record& r) { return Bat(r).HR; },
     false, true},
    {"Runs Batted In", 10, 3, [](const Record& r, int) { return CountText(Bat(r).RBI); },
     [](const Record& r) { return Bat(r).RBI; }, false, true},
    {"Stolen Bases", 12, 3, [](const Record& r, int) { return CountText(r.PlayoffBattingExtra.SB); },
     [](const Record& r) { return static_cast<double>(r.PlayoffBattingExtra.SB); }, false, true},
};

constexpr PlayerBlock kPitching[] = {
    {"Playoff ERA", 6, 10, Era, nullptr, true, true},
    {"Wins", 7, 5, [](const Record& r, int) { return CountText(r.PlayoffPitching.W); },
     [](const Record& r) { return static_cast<double>(r.PlayoffPitching.W); }, false, true},
    {"Saves", 8, 3, [](const Record& r, int) { return CountText(r.PlayoffPitching.Sv); },
     [](const Record& r) { return static_cast<double>(r.PlayoffPitching.Sv); }, false, true},
    {"Strikeouts", 9, 3, [](const Record& r, int) { return CountText(Against(r).K); },
     [](const Record& r) { return Against(r).K; }, false, true},
};

// The drawn blocks: caption and value by grid column.
struct Drawn {
  int Column;
  const char* Caption;
  PlayerValue Value;
};

// Columns 9, 10 and 12 are missing because fixed blocks show them already. Every column
// `DrawPlayoffBattingColumn` can return needs an entry here.
constexpr Drawn kDrawnBatting[] = {
    {7, "Doubles", [](const Record& r, int) { return CountText(Bat(r).D); }},
    {8, "Triples", [](const Record& r, int) { return CountText(Bat(r).T); }},
    {11, "Runs", [](const Record& r, int) { return CountText(r.PlayoffBattingExtra.R); }},
    {13, "Walks", [](const Record& r, int) { return CountText(Bat(r).BB); }},
    {14, "On Base%", [](const Record& r, int) { return RateText(OnBase(Bat(r)), "#.000"); }},
    {15, "Slugging%", [](const Record& r, int) { return RateText(Slugging(Bat(r)), "#.000"); }},
    {16, "OPS",
     [](const Record& r, int) {
       const Sums b = Bat(r);
       return RateText(b.AB > 0 && b.AB + b.BB + b.HBP + b.SF >= 1 ? Slugging(b) + OnBase(b) : 0, "#.000");
     }},
    {17, "Hit By Pitch", [](const Record& r, int) { return CountText(Bat(r).HBP); }},
    {18, "Sacrifice Hits", [](const Record& r, int) { return CountText(Bat(r).SH); }},
    {19, "Caught Stealing", [](const Record& r, int) { return CountText(r.PlayoffBattingExtra.CS); }},
    {20, "GIDP", [](const Record& r, int) { return CountText(r.PlayoffBattingExtra.GIDP); }},
};

constexpr Drawn kDrawnPitching[] = {
    {10, "Opponent Average",
     [](const Record& r, int) {
       const Sums a = Against(r);
       return RateText(a.AB > 0 ? a.H / a.AB : 0, "#.000");
     }},
    {11, "WHIP",
     [](const Record& r, int qg) {
       const Sums a = Against(r);
       const double outs = r.PlayoffPitching.Outs;
       // The same limit of three outs per qualifying game as the grid's key, so a pitcher ranked
       // with "0" also shows 0. At 5 qualifying games that is 15 outs; 9 walks and hits in 27 outs
       // give 1.000.
       const double whip = outs > 0 && outs >= 3.0 * qg ? (a.BB + a.H) / (outs / 3) : 0;
       return RateText(std::min(whip, 999.0), "###.000");
     }},
    {12, "Losses", [](const Record& r, int) { return CountText(r.PlayoffPitching.L); }},
    {13, "Walks", [](const Record& r, int) { return CountText(Against(r).BB); }},
    {14, "Complete Games", [](const Record& r, int) { return CountText(r.PlayoffPitching.CG); }},
    {15, "Home Runs Allowed", [](const Record& r, int) { return CountText(Against(r).HR); }},
};

template <std::size_t N>
const Drawn& DrawnAt(const Drawn (&table)[N], int column) {
  // The column must be in the table: the search result is used directly, without a test for the
  // end.
  return *std::find_if(std::begin(table), std::end(table), [column](const Drawn& d) { return d.Column == column; });
}

// The writing position within one screen column. `First` holds for one heading only, so a fresh
// `Column` is needed for each of the three.
struct Column {
  SnapshotPanel& Panel;
  double Left;
  bool First = true;

  // The block's caption: at the column's top for its first block, else
  // 2.3 heights below the last label written.
  void Heading(const std::string& caption) {
    // Copied before the caption is written, as that makes another label current. After a label at
    // top 300 with height 10, the next heading goes to 323.
    const PanelLabel last = Panel.Current();
    const double top = First ? Panel.Top : last.Top + last.Height * 2.3;
    First = false;
    CaptionLabel(Panel, caption, Left, top, Panel.NewsWidth * 0.315 - 21);
    Panel.ScratchLeft = Left;
    Panel.ScratchTop = top;
    // Each heading moves on to the next picture slot, so the rows that follow belong to that slot.
    ++Panel.ImageIndex;
    Panel.RowCount = 0;
  }
};

// The combined line for a player of both leagues belongs to no single league, so the block decides
// about it and the panel's filter is not asked.
bool PassesLeague(const SnapshotPanel& panel, int team, bool combined) {
  if (team == store::kComboBothLeaguesTeam) return combined;
  return PanelKeeps(panel, team);
}

// Skipped rows do not raise `RowCount`, so a block goes on down the grid until it is full or the
// rows run out. A short list therefore means too few eligible players, not too many skipped ones.
void PlayerRows(Column& at, PlayoffGrids& grids, store::GridTable& grid, const PlayerBlock& block) {
  SnapshotPanel& panel = at.Panel;
  at.Heading(block.Caption);
  // Needed in every block, because the previous block left this same grid in the order of another
  // column.
  grid.SortDescending(block.Column);
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int row = 1; row < grid.Rows() && panel.RowCount < block.MaxEntries; ++row) {
    const int n = static_cast<int>(store::Val(grid.Cell(row, 0)));
    // The number comes from cell text, so it is checked before it is used as an index; entry 0 is
    // the unused one.
    if (n < 1 || n >= static_cast<int>(grids.Stats.size())) continue;
    const Record& r = grids.Stats[static_cast<std::size_t>(n)];
    if (block.QualifiedOnly && grid.Cell(row, 22) != "1") continue;
    if (block.Count != nullptr && block.Count(r) < 1) continue;
    if (!PassesLeague(panel, players.LeaguePlayers(n).Team, block.Combined)) continue;
    ++panel.RowCount;
    // The display helpers are handed nothing but the panel, so the player's number must be in it
    // before they run.
    panel.PlayerSlot = n;
    DisplayOpeningSnapShotPlayerAndTeam(panel);
    PanelLabel& value = ChainedLabel(panel, panel.NewsWidth * 0.05);
    // Computed from the record, not read from the sorted cell, which may be a packed key or a rate
    // set to 0 for too few at-bats.
    value.Caption = block.Value(r, grids.QualifyingGames[static_cast<std::size_t>(n)]);
    value.Alignment = LabelAlignment::Right;
    DisplaySnapShotImageAndColor(panel);
  }
}

void DrawnRows(Column& at, PlayoffGrids& grids, store::GridTable& grid, const Drawn& drawn) {
  // Three entries at most, with neither a count test nor the qualification flag, so a player with
  // none of the drawn statistic can still be listed.
  const PlayerBlock block{drawn.Caption, drawn.Column, 3, drawn.Value, nullptr, false, true};
  PlayerRows(at, grids, grid, block);
}

struct TeamBlock {
  const char* Caption;
  int Column;
  bool Ascending;
  int MaxEntries;
  std::string (*Value)(const store::TeamRecord& t);
};

// Splits 1 and 2 of stat set 2, where the playoff sums are kept.
Sums TeamBat(const store::TeamRecord& t) { return Both(store::TeamBatting(t, 1, 2), store::TeamBatting(t, 2, 2)); }

constexpr TeamBlock kTeamBlocks[] = {
    {"Playoff Team Batting", 6, false, 10,
     [](const store::TeamRecord& t) {
       const Sums b = TeamBat(t);
       return RateText(b.AB > 0 ? b.H / b.AB : 0, "#.000");
     }},
    {"Playoff Team Pitching", 7, true, 10,
     [](const store::TeamRecord& t) {
       const store::TeamPitchingTotals& p = t.PitchingTotals[2];
       const double innings = p.Outs / 3.0;
       return RateText(p.ER * 9 / (innings == 0 ? 1 : innings), "##0.00");
     }},
    // Ranked by (PO + A + 1) / (PO + A + E + 1), shown as (PO + A) / (PO + A + E).
    {"Playoff Team Fielding", 8, false, 5,
     [](const store::TeamRecord& t) {
       const store::TeamFieldingTotals& f = t.FieldingTotals[2];
       const double chances = f.PO + f.A + f.E;
       return RateText(chances != 0 ? (f.PO + f.A) / chances : 0, "#.000");
     }},
};

// Works like `PlayerRows` but on the team grid and with its own labels. `firstTeamBlock` must be
// true for one block, the earliest, so that the manager records are put right before later blocks
// read them.
void TeamRows(Column& at, PlayoffGrids& grids, const TeamBlock& block, bool firstTeamBlock) {
  SnapshotPanel& panel = at.Panel;
  at.Heading(block.Caption);
  store::GridTable& grid = grids.Teams;
  // The earned run key grows with the average, so the best club comes first in ascending order;
  // the other team keys want the highest first.
  if (block.Ascending) {
    grid.SortAscending(block.Column);
  } else {
    grid.SortDescending(block.Column);
  }
  const double w = panel.NewsWidth;
  for (int row = 1; row < grid.Rows() && panel.RowCount < block.MaxEntries; ++row) {
    const int t = static_cast<int>(store::Val(grid.Cell(row, 0)));
    if (!store::IsTeamNumber(t)) continue;
    store::ManagerRecord& m = store::Managers(t);
    // Wins or losses outside 0 to 100 reset both in the shared manager record. `PlayoffGames` then
    // returns 0, and the test below drops the club here and in the later blocks.
    if (firstTeamBlock && (m.PlayoffWins > 100 || m.PlayoffWins < 0 || m.PlayoffLosses > 100 || m.PlayoffLosses < 0)) {
      m.PlayoffWins = m.PlayoffLosses = 0;
    }
    if (!PanelKeeps(panel, t) || PlayoffGames(t) <= 0) continue;
    ++panel.RowCount;
    panel.TeamNumber = t;
    const int first = panel.LabelIndex + 1;
    PanelLabel& rank = NewRowLabel(panel, w * 0.03);
    rank.Caption = RankText(panel.RowCount);
    rank.Alignment = LabelAlignment::Right;
    // The photo helper gets only the panel, so it depends on `TeamNumber` having been set above.
    // Only the leading club has its picture shown.
    if (panel.RowCount == 1) DisplaySnapShotTeamPhoto(panel);
    const store::TeamRecord& totals = grids.TeamTotals[static_cast<std::size_t>(t)];
    ChainedLabel(panel, w * 0.23).Caption = "   " + store::Padded(totals.City);
    PanelLabel& value = ChainedLabel(panel, w * 0.05);
    value.Caption = block.Value(totals);
    value.Alignment = LabelAlignment::Right;
    const bool colours = TakesTeamColours(t, panel.RowCount == 1);
    // Runs over the labels of this row alone, from the rank to the value, so a click on any of
    // them opens the same roster.
    for (int i = first; i <= panel.LabelIndex; ++i) {
      PanelLabel& label = panel.Label(i);
      label.Kind = LinkKind::TeamRoster;
      label.Number = t;
      if (colours) {
        label.BackColor = store::Teams(t).HomeBackColor;
        label.ForeColor = store::Teams(t).HomeForeColor;
      }
    }
  }
}

void NoPlayoffGames(SnapshotPanel& panel) {
  // Goes back to the start of the labels, so the message takes the place of whatever was written
  // before.
  panel.LabelIndex = 0;
  PanelLabel& label = panel.Next();
  label.Caption = "No Playoff Games";
  label.Left = 169;
  label.Top = 169;
  label.Alignment = LabelAlignment::Centre;
  label.Width = panel.NewsWidth * 0.2;
  label.BackColor = kPanelBlack;
  label.ForeColor = kPanelWhite;
  panel.ImageIndex = 0;
}

}  // namespace

int DrawPlayoffBattingColumn() {
  // 0 marks that nothing has been drawn yet. Draws of 1 to 14 give columns 7 to 20, and the loop
  // repeats while one of the fixed blocks' columns comes up.
  int c = 0;
  while (c == 0 || c == 9 || c == 10 || c == 12) c = 6 + store::DisplayRandomInt(14);
  const int r = store::DisplayRandomInt(10);
  // With draws from 1 to 10, nine in ten of the columns from 17 up are exchanged for 14, 15 or 16,
  // so the rarer statistics appear seldom and the rates more often.
  if (r <= 9 && c >= 17) c = 13 + store::DisplayRandomInt(3);
  return c;
}

// Draws of 1 to 6 give columns 10 to 15, which are exactly the entries of `kDrawnPitching`.
int DrawPlayoffPitchingColumn() { return 9 + store::DisplayRandomInt(6); }

void DisplaySnapShotPlayoffs(SnapshotPanel& panel, int statSet, int) {
  PlayoffGrids& grids = FillPlayoffGrids(panel, statSet);
  // `Rows` includes row 0, which the lists skip, so 2 means a single batter: the message appears
  // for one batter as well as for none.
  if (grids.Batters.Rows() <= 2) {
    NoPlayoffGames(panel);
    return;
  }
  Column batting{panel, 141};
  for (const PlayerBlock& block : kBatting) PlayerRows(batting, grids, grids.Batters, block);
  DrawnRows(batting, grids, grids.Batters, DrawnAt(kDrawnBatting, DrawPlayoffBattingColumn()));
  Column pitching{panel, panel.Width * 0.345};
  for (const PlayerBlock& block : kPitching) PlayerRows(pitching, grids, grids.Pitchers, block);
  DrawnRows(pitching, grids, grids.Pitchers, DrawnAt(kDrawnPitching, DrawPlayoffPitchingColumn()));
  Column teams{panel, panel.Width * 0.68};
  // Marks the earliest team block, the one that checks the managers' playoff records.
  bool first = true;
  for (const TeamBlock& block : kTeamBlocks) {
    TeamRows(teams, grids, block, first);
    first = false;
  }
}

}  // namespace zephra::shell
