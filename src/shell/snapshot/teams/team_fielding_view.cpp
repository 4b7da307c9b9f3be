/*
 * Paints the league's team fielding as one ranked table and, if that leaves room, three short
 * lists below it. The table takes teams in fielding order, skips those the panel does not list and
 * fills each row from the column definitions. The number of rows it leaves in the panel decides
 * whether the lists for great plays, double plays and errors are drawn. Those lists read the
 * replay's figures, while the table follows the chosen stat set.
 */
#include <array>
#include <string>

#include "shell/news/team_grid.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "shell/snapshot/teams/team_view_layout.h"
#include "shell/snapshot/teams/team_views.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"

namespace zephra::shell {

namespace {

constexpr int kTableTeams = 30;
constexpr double kLeft = 141;
constexpr int kReplay = 2;  // the side lists only list the replay's teams

std::string Whole(int value) { return std::to_string(value); }

// A table column: its heading, its width as a share of the panel's and its
// value's text.
struct Column {
  const char* Heading;
  double Width;
  // A plain function pointer, so the lambdas below may not capture anything; the stat set comes in
  // as an argument because most team totals are arrays indexed by it.
  std::string (*Text)(const store::TeamRecord&, int statSet);
};

// G has to stay first: PaintTable widens the city's band right after the first value is drawn.
const Column kColumns[] = {
    {"G", 0.05, [](const store::TeamRecord& t, int) { return RankText(t.Wins + t.Losses); }},
    {"PO", 0.06, [](const store::TeamRecord& t, int s) { return Whole(t.FieldingTotals[s].PO); }},
    {"AST", 0.06, [](const store::TeamRecord& t, int s) { return Whole(t.FieldingTotals[s].A); }},
    {"OfA", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.OutfieldAssists[s]); }},
    {"E", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.FieldingTotals[s].E); }},
    {"DP", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.DoublePlays[s]); }},
    {"TP", 0.03, [](const store::TeamRecord& t, int s) { return Whole(t.TriplePlays[s]); }},
    {"Great", 0.06, [](const store::TeamRecord& t, int s) { return Whole(t.FieldingTotals[s].GreatPlays); }},
    // One counter for both stat sets, kept with the real season's totals.
    {"Poor", 0.06, [](const store::TeamRecord& t, int) { return Whole(t.PitchingTotals[1].PoorPlays); }},
    {"PB", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.PassedBalls[s]); }},
    {"SB", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.StolenBasesAllowed[s]); }},
    {"CS", 0.05, [](const store::TeamRecord& t, int s) { return Whole(t.CaughtStealing[s]); }},
    {"SB%", 0.06,
     [](const store::TeamRecord& t, int s) {
       // 60 stolen and 40 caught make 100 attempts and show 60.0. Taken as a double so the share
       // is not cut to a whole number; no attempts show 0.
       const double attempts = double(t.StolenBasesAllowed[s]) + t.CaughtStealing[s];
       return store::FormatNumber(attempts > 0 ? t.StolenBasesAllowed[s] / attempts * 100 : 0, "##0.0");
     }},
    {"PCT", 0.07,
     [](const store::TeamRecord& t, int s) { return store::FormatNumber(RatesOf(t, s).Fielding, "#.##0"); }},
};

std::string Count(int value) { return RankText(value) + " "; }

void PaintTable(SnapshotPanel& panel, int statSet) {
  const double w = panel.NewsWidth;
  TeamTitle(panel, "   Team Fielding", kLeft, panel.Top, 0.2 * w - 14);
  SetLeaderBorderSTART(panel);
  std::array<double, std::size(kColumns)> widths{};
  // Widths are worked out once here and used again for the values, which keeps each value under
  // its heading.
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    widths[c] = kColumns[c].Width * panel.Width;
    TeamHeading(panel, std::string(kColumns[c].Heading) + " ", widths[c]);
  }
  panel.ScratchLeft = kLeft;
  if (statSet == 1) {
    // Left unframed: the frame closes only over listed teams.
    NoGamesPlayed(panel, 0.19 * w);
    return;
  }
  ++panel.ImageIndex;
  panel.RowCount = 0;
  for (const int team : TeamOrder(TeamRank::Fielding)) {
    // Checked before the filter, so a team the panel does not list costs no row and the table ends
    // at 30 listed teams.
    if (panel.RowCount >= kTableTeams) break;
    if (!ListsTeam(panel, team)) continue;
    // Counts the row and, in the same step, marks the first one as the leader.
    const bool leader = ++panel.RowCount == 1;
    const int first = TeamRowStart(panel, team, leader);
    // Kept now because each value drawn moves LabelIndex on, and the city label is needed again
    // after the first value.
    const int city = panel.LabelIndex;
    // One copy of the record serves the whole row, so all its columns come from the same figures.
    const store::TeamRecord t = SoundTeam(team, statSet);
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      TeamValue(panel, kColumns[c].Text(t, statSet) + " ", widths[c]);
      // The city's band runs under the row's values, drawn over it.
      if (c == 0) panel.Label(city).Width = 0.27 * panel.Width;
    }
    // Comes last, when LabelIndex has reached the row's final value and the range takes in the
    // whole row.
    LinkTeamRow(panel, first, panel.LabelIndex, team, leader, false);
  }
  SetLeaderBorderSTOP(panel);
}

}  // namespace

void DisplaySnapShotTeamFielding(SnapshotPanel& panel, int statSet, int) {
  statSet = TeamViewStatSet(statSet);
  PaintTable(panel, statSet);
  // A table filled to its 30 rows leaves no space below, so the lists are dropped altogether.
  if (panel.RowCount >= kTableTeams) return;
  // Each list keeps the address of its ranking, and its value function must match that ranking or
  // the figures would look out of order.
  const SideList lists[] = {
      {"Great Plays", kLeft, &TeamOrder(TeamRank::GreatPlays),
       [](int team) { return Count(SoundTeam(team, kReplay).FieldingTotals[kReplay].GreatPlays); }},
      {"Double Plays", 0.345 * panel.Width, &TeamOrder(TeamRank::DoublePlays),
       [](int team) { return Count(SoundTeam(team, kReplay).DoublePlays[kReplay]); }},
      {"Errors", 0.68 * panel.Width, &TeamOrder(TeamRank::Errors),
       [](int team) { return Count(SoundTeam(team, kReplay).FieldingTotals[kReplay].E); }},
  };
  // 24 teams get lists of five, 25 get three, as a longer table leaves less height.
  const int length = store::LeagueTeamCount() < 25 ? 5 : 3;
  // Taken once before any list is drawn, so that all three start at the same height.
  const double top = SideListTop(panel);
  for (const SideList& list : lists) {
    // The last argument is true only for the third list. The address test works because the loop
    // holds each list by reference, not as a copy.
    PaintSideList(panel, list, {"  ", false}, top, length, statSet, &list == &lists[2]);
  }
}

}  // namespace zephra::shell
