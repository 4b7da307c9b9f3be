/*
 * Paints the team batting and team pitching views, which share all drawing code and differ only in
 * a TableView of columns, ranking, limits and side lists. The main table lists teams in rank order
 * for the chosen stat set. With fewer than 30 rows there is space for three side lists, taken from
 * one of two sets drawn at random, so the same view can show different lists each time. Pitching
 * counts such as hits, walks and strikeouts come from the batting lines of the team's opponents.
 */
#include <algorithm>
#include <array>
#include <string>

#include "season/schedule_builder/in_league_team_count.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "shell/snapshot/teams/team_view_layout.h"
#include "shell/snapshot/teams/team_views.h"
#include "store/basics/display_random.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

constexpr double kLeft = 141;
// Must equal the entries in both column arrays. With fewer entries the array still compiles, but
// the rest have null Text pointers that PaintTable would call.
constexpr int kColumnCount = 15;
constexpr int kReplay = 2;  // the side lists only list the replay's teams

using Line = store::TeamBattingLine;

std::string Whole(int value) { return RankText(value); }

// Adds one field over the two batting lines a team keeps per stat set. With opponents true the
// same field is read from the other side's batters, so HR becomes home runs allowed. The fields
// are 16 bits wide but the sum is an int: 20000 and 20000 give 40000 without wrapping.
int Sum(const store::TeamRecord& t, std::int16_t Line::*field, int statSet, bool opponents) {
  const Line& a = opponents ? store::TeamOpponentBatting(t, 1, statSet) : store::TeamBatting(t, 1, statSet);
  const Line& b = opponents ? store::TeamOpponentBatting(t, 2, statSet) : store::TeamBatting(t, 2, statSet);
  return a.*field + b.*field;
}

// A table column: its heading, its width as a share of the panel's and its
// value's text.
struct Column {
  const char* Heading;
  double Width;
  std::string (*Text)(const store::TeamRecord&, int statSet);
};

using Columns = std::array<Column, kColumnCount>;

// Runs and stolen bases are read from the team's totals, the other counts after G are summed from
// the two lines. G takes no notice of the stat set.
const Columns kBattingColumns = {{
    {"G", 0.045, [](const store::TeamRecord& t, int) { return Whole(t.Wins + t.Losses); }},
    {"AB", 0.055, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::AB, s, false)); }},
    {"H", 0.055, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::H, s, false)); }},
    {"2B", 0.045, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::Doubles, s, false)); }},
    {"3B", 0.045, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::Triples, s, false)); }},
    {"HR", 0.045, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::HR, s, false)); }},
    {"Runs", 0.055, [](const store::TeamRecord& t, int s) { return Whole(t.BattingTotals[s].R); }},
    {"RBI", 0.055, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::RBI, s, false)); }},
    {"BB", 0.055, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::BB, s, false)); }},
    {"K", 0.055, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::K, s, false)); }},
    {"SB", 0.045, [](const store::TeamRecord& t, int s) { return Whole(t.BattingTotals[s].SB); }},
    {"Avg", 0.055,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).Average, "#.000"); }},
    {"OB", 0.055, [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).OnBase, "#.000"); }},
    {"Slg", 0.055,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).Slugging, "###.000"); }},
    {"OPS", 0.055,
     [](const store::TeamRecord& t, int s) {
       // Fetched once for both parts of the sum. The closing blank is part of the cell, as
       // PaintTable adds none in this table.
       const TeamRates r = RatesOf(t, s);
       return " " + store::FormatNumber(r.OnBase + r.Slugging, "###.000") + " ";
     }},
}};

// Hits, home runs, walks and strikeouts are sums over the opponents' lines; runs, earned runs and
// the pitchers' own counts come from PitchingTotals.
const Columns kPitchingColumns = {{
    {"G", 0.045, [](const store::TeamRecord& t, int) { return Whole(t.Wins + t.Losses); }},
    {"CG", 0.04, [](const store::TeamRecord& t, int s) { return Whole(t.PitchingTotals[s].CG); }},
    {"IP", 0.057,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(t.PitchingTotals[s].Outs / 3, "###0"); }},
    {"H", 0.057, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::H, s, true)); }},
    {"R", 0.057, [](const store::TeamRecord& t, int s) { return Whole(t.PitchingTotals[s].R); }},
    {"ER", 0.057, [](const store::TeamRecord& t, int s) { return Whole(t.PitchingTotals[s].ER); }},
    {"HR", 0.045, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::HR, s, true)); }},
    {"BB", 0.057, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::BB, s, true)); }},
    {"K", 0.057, [](const store::TeamRecord& t, int s) { return Whole(Sum(t, &Line::K, s, true)); }},
    {"SHO", 0.04, [](const store::TeamRecord& t, int s) { return Whole(t.PitchingTotals[s].ShO); }},
    {"SV", 0.04, [](const store::TeamRecord& t, int s) { return Whole(t.PitchingTotals[s].Sv); }},
    {"Avg", 0.057,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).OpponentAverage, "#.##0"); }},
    {"OB", 0.057,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).OpponentOnBase, "###.000"); }},
    {"Slg", 0.057,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).OpponentSlugging, "###.000"); }},
    {"ERA", 0.057,
     [](const store::TeamRecord& t, int s) {
       // The cap affects only the text: an average of 135 shows as 99.00, while the team's row is
       // still set by the ranking.
       return store::FormatNumber(std::min(99.0, RatesOf(t, s).Era), "#0.00") + " ";
     }},
}};

// The side lists' values, of the replay.
std::string Counted(int value) { return RankText(value) + " "; }
// The decimals have to agree with the pattern: 3 goes with "#.000" and 2 with "##0.00".
std::string Rate(double TeamRates::*rate, int decimals, const char* pattern, int team) {
  const double value = RatesOf(SoundTeam(team, kReplay), kReplay).*rate;
  return store::FormatNumber(store::ShownValue(value, decimals), pattern) + " ";
}
// Gives a copy of the team's record for the replay, made anew for each value a list asks for.
store::TeamRecord Replay(int team) { return SoundTeam(team, kReplay); }

struct SideSet {
  const char* Title;
  TeamRank Rank;
  // Takes only the team's number, so the value function fetches the record itself and has the
  // replay fixed in it.
  std::string (*Value)(int team);
};
using SideSets = std::array<std::array<SideSet, 3>, 2>;  // set A, set B

// The outer index is the set, the inner one the place from left to right. The sets are drawn
// whole, so a title here appears only together with its two neighbours.
const SideSets kBattingSides = {{
    {{{"Home Runs", TeamRank::HomeRuns, [](int team) { return Counted(Sum(Replay(team), &Line::HR, kReplay, false)); }},
      {"Stolen Bases", TeamRank::StolenBases, [](int team) { return Counted(Replay(team).BattingTotals[kReplay].SB); }},
      {"Runs/Game", TeamRank::RunsPerGameTenths,
       [](int team) { return store::FormatNumber(RatesOf(Replay(team), kReplay).RunsPerGame, "#0.0") + " "; }}}},
    {{{"On Base%", TeamRank::OnBase, [](int team) { return Rate(&TeamRates::OnBase, 3, "#.000", team); }},
      {"Slugging%", TeamRank::Slugging, [](int team) { return Rate(&TeamRates::Slugging, 3, "###.000", team); }},
      {"On Base + Slugging", TeamRank::OnBasePlusSlugging,
       [](int team) {
         // A sum of two rates has no member of its own, so Rate cannot serve. The parts are added
         // before rounding: .3334 and .4333 show .767, where rounding each first would give .766.
         const TeamRates r = RatesOf(Replay(team), kReplay);
         return store::FormatNumber(store::ShownValue(r.OnBase + r.Slugging, 3), "###.000") + " ";
       }}}},
}};

// The counts pass true to Sum to read the opponents' lines; with false they would show the team's
// own batting.
const SideSets kPitchingSides = {{
    {{{"Strikeouts", TeamRank::Strikeouts,
       [](int team) { return Counted(Sum(Replay(team), &Line::K, kReplay, true)); }},
      {"Home Runs Allowed", TeamRank::HomeRunsAllowed,
       [](int team) { return Counted(Sum(Replay(team), &Line::HR, kReplay, true)); }},
      {"Base On Balls", TeamRank::Walks,
       [](int team) { return Counted(Sum(Replay(team), &Line::BB, kReplay, true)); }}}},
    {{{"Opponent Average", TeamRank::OpponentAverage,
       [](int team) { return Rate(&TeamRates::OpponentAverage, 3, "#.000", team); }},
      {"Starters ERA", TeamRank::StarterEra, [](int team) { return Rate(&TeamRates::StarterEra, 2, "##0.00", team); }},
      {"Bullpen ERA", TeamRank::BullpenEra, [](int team) { return Rate(&TeamRates::BullpenEra, 2, "##0.00", team); }}}},
}};

// Cells and Sides are references, so the arrays they name must outlive the view; here all of them
// are constants of this file.
struct TableView {
  const char* Title;
  const Columns& Cells;
  TeamRank Rank;
  int MaxTeams;
  // When false, a click on the rank does nothing while the rest of the row stays linked.
  bool RankLinked;
  double MiddleLeft;  // the second side list's, a share of the panel's width
  const SideSets& Sides;
};

// The limit of 35 lets the batting table run past the 30 rows at which the side lists are given
// up.
const TableView kBattingView{"  Team Batting", kBattingColumns, TeamRank::BattingAverage, 35, false, 0.345,
                             kBattingSides};
const TableView kPitchingView{"   Team Pitching", kPitchingColumns, TeamRank::Era, 30, true, 0.34, kPitchingSides};

void PaintTable(SnapshotPanel& panel, const TableView& view, int statSet) {
  const double w = panel.NewsWidth;
  TeamTitle(panel, view.Title, kLeft, panel.Top, 0.205 * w - 14);
  SetLeaderBorderSTART(panel);
  std::array<double, kColumnCount> widths{};
  for (int c = 0; c < kColumnCount; ++c) {
    // Kept for the rows below, so that headings and values use the same widths.
    widths[c] = view.Cells[c].Width * panel.Width;
    TeamHeading(panel, std::string(view.Cells[c].Heading) + " ", widths[c]);
  }
  panel.ScratchLeft = kLeft;
  if (statSet == 1) {
    // Left unframed: the frame closes only over listed teams.
    NoGamesPlayed(panel, 0.19 * w);
    return;
  }
  ++panel.ImageIndex;
  panel.RowCount = 0;
  for (const int team : TeamOrder(view.Rank)) {
    // Tested before the filter, so only listed teams count towards the limit.
    if (panel.RowCount >= view.MaxTeams) break;
    if (!ListsTeam(panel, team)) continue;
    const bool leader = ++panel.RowCount == 1;
    const int rankLabel = TeamRowStart(panel, team, leader);
    // Remembered before the values are drawn, since they move LabelIndex away from the city label.
    const int city = panel.LabelIndex;
    const store::TeamRecord t = SoundTeam(team, statSet);
    for (int c = 0; c < kColumnCount; ++c) {
      // The last column's text, OPS or ERA, ends in a blank, and its label is made a little wider:
      // a share of 0.055 becomes 0.059.
      const double extra = c == kColumnCount - 1 ? 0.004 * panel.Width : 0;
      TeamValue(panel, view.Cells[c].Text(t, statSet), widths[c] + extra);
      // The city's band runs under the row's values, drawn over it.
      if (c == 0) panel.Label(city).Width = 0.27 * panel.Width;
    }
    LinkTeamRow(panel, rankLabel, panel.LabelIndex, team, leader, false);
    // LinkTeamRow has just linked the whole row from the rank on, so the rank's link can only be
    // taken back after it.
    if (!view.RankLinked) {
      panel.Label(rankLabel).Kind = LinkKind::None;
      panel.Label(rankLabel).Number = 0;
    }
  }
  SetLeaderBorderSTOP(panel);
}

void PaintTableView(SnapshotPanel& panel, const TableView& view, int statSet) {
  statSet = TeamViewStatSet(statSet);
  store::Cursor().StatSet = statSet;
  PaintTable(panel, view, statSet);
  // The same limit holds for both views: a batting table of 32 teams is drawn in full but gets no
  // lists.
  if (panel.RowCount >= 30) return;
  // 24 teams in the league give five entries per list, 25 give three.
  const int length = season::InLeagueTeamCount() < 25 ? 5 : 3;
  // The draw counts from 1: 1 picks set A at index 0, 2 picks set B. It is made once before the
  // loop, so the three lists belong together, and not at all when the table is full.
  const auto& drawn = view.Sides[static_cast<std::size_t>(store::DisplayRandomInt(2) - 1)];
  // The first is a fixed distance in line with the table, the others are shares of the panel's
  // width.
  const double lefts[] = {kLeft, view.MiddleLeft * panel.Width, 0.665 * panel.Width};
  // Read before the first list adds labels, so all three lists share one top.
  const double top = SideListTop(panel);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const SideList list{drawn[i].Title, lefts[i], &TeamOrder(drawn[i].Rank), drawn[i].Value};
    // The last argument tells the painter that the rightmost list is being drawn, which is the
    // third of the set.
    PaintSideList(panel, list, {" ", true}, top, length, statSet, i == drawn.size() - 1);
  }
}

}  // namespace

void DisplaySnapShotTeamBatting(SnapshotPanel& panel, int statSet, int) {
  PaintTableView(panel, kBattingView, statSet);
}

// The pitching table stops at 30 rows, exactly where the lists are dropped, so a full table never
// has lists below it.
void DisplaySnapShotTeamPitching(SnapshotPanel& panel, int statSet, int) {
  PaintTableView(panel, kPitchingView, statSet);
}

}  // namespace zephra::shell
