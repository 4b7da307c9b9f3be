/*
 * Lays out the leaders view as two sections, batters above pitchers, each a statistics table with
 * three short lists side by side below it. The constant tables describe columns and lists, and
 * Section hands them to the drawing functions of the leader blocks. Picture slots run on through
 * the view: 1 for the batters' table, 2 to 4 for its lists, then 5 and 6 to 8 for the pitchers.
 * The second section is placed from the labels already written, so the batters must be drawn
 * first.
 */
#include "shell/snapshot/players/leaders_view.h"

#include <algorithm>

#include "shell/news/news_tables.h"
#include "shell/snapshot/players/leader_blocks.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "store/league/league_tables.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

using L = const PlayerLine&;

// The widths are shares of the whole panel and add up to 0.688 here and 0.69 for the pitchers, so
// widening one column means narrowing another to keep the table's extent.
const StatColumn kBattingColumns[] = {
    {"Avg", 0.057, [](L l) { return RateText(AverageOf(l)); }},
    {"G", 0.05, [](L l) { return BlankCount(l.G); }},
    {"AB", 0.05, [](L l) { return Count(l.AB); }},
    {"R", 0.04, [](L l) { return Count(l.R); }},
    {"H", 0.04, [](L l) { return Count(l.H); }},
    {"2B", 0.04, [](L l) { return Count(l.D); }},
    {"3B", 0.04, [](L l) { return Count(l.T); }},
    {"HR", 0.04, [](L l) { return Count(l.HR); }},
    {"RBI", 0.04, [](L l) { return Count(l.RBI); }},
    {"BB", 0.04, [](L l) { return Count(l.BB); }},
    {"K", 0.04, [](L l) { return Count(l.K); }},
    {"SB", 0.04, [](L l) { return Count(l.SB); }},
    {"OB%", 0.057, [](L l) { return RateText(OnBaseOf(l)) + " "; }},
    {"Slug", 0.057, [](L l) { return RateText(SluggingOf(l)); }},
    {"OPS", 0.057, [](L l) { return RateText(OpsOf(l)); }},
};

const StatColumn kPitchingColumns[] = {
    {"ERA", 0.05, EraText},
    {"W", 0.04, [](L l) { return BlankCount(l.W); }},
    {"L", 0.04, [](L l) { return BlankCount(l.L); }},
    {"G", 0.05, [](L l) { return BlankCount(l.PitchedG); }},
    {"GS", 0.04, [](L l) { return BlankCount(l.GS); }},
    {"CG", 0.04, [](L l) { return BlankCount(l.CG); }},
    {"SV", 0.04, [](L l) { return BlankCount(l.Sv); }},
    {"IP", 0.06, [](L l) { return " " + InningsText(l.Outs); }},
    {"H", 0.05, [](L l) { return Count(l.HitsAgainst); }},
    {"HR", 0.04, [](L l) { return BlankCount(l.HomeRunsAgainst); }},
    {"BB", 0.04, [](L l) { return Count(l.WalksAgainst); }},
    {"K", 0.04, [](L l) { return Count(l.StrikeoutsAgainst); }},
    {"WP", 0.04, [](L l) { return BlankCount(l.WP); }},
    {"WHIP", 0.06, WhipText},
    {"Avg", 0.06, [](L l) { return RateText(OpponentAverageOf(l)); }},
};

// The title's 0.305 is the 0.03 of the rank plus 0.21 for the name and 0.065 for the team, which
// puts the headers over their columns; the pitchers' 0.3 is made the same way with 0.06.
const LeaderTable kBatters = {"Batting Leaders", 0.305, "  ", 0.21, 0.065, kBattingColumns, 10, false};
const LeaderTable kPitchers = {"Pitching Leaders", 0.3, "  ", 0.21, 0.06, kPitchingColumns, 10, true};

std::string Counted(double value) { return " " + Count(static_cast<int>(value)) + " "; }
std::string Ops(double value) { return RateText(value) + " "; }

// The two counts leave out players at 0, while the OPS list takes a ranked player whatever his
// value.
const LeaderList kBatterLists[] = {
    {"Home Runs", kBatterHomeRuns, [](L l) { return double(l.HR); }, false, Counted},
    {"Runs Batted In", kBatterRunsBattedIn, [](L l) { return double(l.RBI); }, false, Counted},
    {"OPS", kBatterOps, OpsOf, true, Ops},
};

// Columns 7, 8 and 9 of the pitchers' keys, the same numbers the opening view uses for these three
// lists.
const LeaderList kPitcherLists[] = {
    {"Wins", 7, [](L l) { return double(l.W); }, false, Counted},
    {"Saves", 8, [](L l) { return double(l.Sv); }, false, Counted},
    {"Strikeouts", 9, [](L l) { return double(l.StrikeoutsAgainst); }, false, Counted},
};

// A table and its three lists in the row below it.
void Section(SnapshotPanel& panel, PlayerKeyTable& keys, const LeaderTable& table, const LeaderList (&lists)[3],
             int statSet, double top) {
  // One column number ranks both key tables, so the pitchers' order for this table must stay at
  // the position the batters' table uses for the average.
  DrawLeaderTable(panel, keys, kBatterAverage, table, statSet, top);
  // Read once before the lists, because BelowLast moves as they write labels and the three must
  // share one top.
  const double listTop = BelowLast(panel, 2.3);
  const double lefts[] = {141, 0.345 * panel.Width, 0.68 * panel.Width};
  for (int i = 0; i < 3; ++i) {
    ++panel.ImageIndex;
    DrawLeaderList(panel, keys, lists[i], statSet, lefts[i], listTop, 3);
  }
}

// Below every label written so far: the lists may reach lower than the
// last one.
double BelowAll(const SnapshotPanel& panel, double factor) {
  double lowest = 0;
  // The middle list may have three rows and the last one only one, so the largest Top is searched
  // for; the last label gives only the height. A lowest top of 300, height 20 and factor 2.3 give
  // 346.
  for (int i = 1; i <= std::min(panel.LabelIndex, kPanelLabelCount); ++i) {
    lowest = std::max(lowest, panel.Labels[static_cast<std::size_t>(i)].Top);
  }
  return lowest + factor * panel.Labels[static_cast<std::size_t>(std::min(panel.LabelIndex, kPanelLabelCount))].Height;
}

}  // namespace

void DisplayOpeningLeaders(SnapshotPanel& panel, int statSet, int /*leagueChoice*/) {
  // With the real statistics hidden, stat set 2 is shown whatever the caller asked for, and the
  // cursor and the keys must both follow that choice.
  if (store::League().LeagueRules.HideRealStats == 1) statSet = 2;
  store::Cursor().StatSet = statSet;
  PlayerViewKeys& keys = PlayerKeysFor(panel.PlayerKeys, statSet);
  panel.ImageIndex = 1;
  Section(panel, keys.Batters, kBatters, kBatterLists, statSet, panel.Top);
  ++panel.ImageIndex;
  Section(panel, keys.Pitchers, kPitchers, kPitcherLists, statSet, BelowAll(panel, 2.3));
}

}  // namespace zephra::shell
