/*
 * Paints four league rankings side by side: batting average, runs per game, ERA and fielding. One
 * routine draws them all from a table of blocks, each pairing a team order with the rate to show.
 * The blocks share the panel's row count, which therefore starts again at 0 for each of them.
 */
#include <string>

#include "shell/news/team_grid.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "shell/snapshot/teams/team_view_layout.h"
#include "shell/snapshot/teams/team_views.h"
#include "store/basics/numbers.h"

namespace zephra::shell {

namespace {

constexpr int kTeamsPerBlock = 35;

// One block; lefts under 1 are shares of the panel's width, label widths
// shares of the left half's (less the block's margin).
struct Block {
  const char* Title;
  double Left;
  double TitleWidth;
  TeamRank Rank;
  double RankWidth, CityWidth, ValueWidth, NoGamesWidth;
  const char* Pattern;
  // Points at a member of TeamRates, so one routine can show any rate; it has to be the rate that
  // Rank orders by.
  double TeamRates::*Value;
};

const Block kBlocks[] = {
    {"Batting", 119, 0.238, TeamRank::BattingAverage, 0.022, 0.1691, 0.047, 0.169, "#.000", &TeamRates::Average},
    {"Runs/Game", 0.25, 0.2491, TeamRank::RunsPerGame, 0.03, 0.1691, 0.05, 0.24, "#0.0", &TeamRates::RunsPerGame},
    {"Team ERA", 0.5, 0.2491, TeamRank::Era, 0.03, 0.169, 0.05, 0.24, "##0.00", &TeamRates::Era},
    {"Fielding", 0.75, 0.238, TeamRank::Fielding, 0.03, 0.1691, 0.05, 0.2491, "#.000", &TeamRates::Fielding},
};

void PaintBlock(SnapshotPanel& panel, const Block& block, int statSet) {
  const double w = panel.NewsWidth;
  // 119 is taken as it stands, while 0.5 on a panel 12000 wide becomes 6000.
  const double left = block.Left < 1 ? block.Left * panel.Width : block.Left;
  TeamTitle(panel, block.Title, left, panel.Top, block.TitleWidth * w - 21);
  SetLeaderBorderSTART(panel);
  if (statSet == 1) {
    // Left unframed: the frame closes only over listed teams.
    NoGamesPlayed(panel, block.NoGamesWidth * w - 21);
    return;
  }
  ++panel.ImageIndex;
  panel.RowCount = 0;
  for (const int team : TeamOrder(block.Rank)) {
    if (panel.RowCount >= kTeamsPerBlock) break;
    if (!ListsTeam(panel, team)) continue;
    const bool leader = ++panel.RowCount == 1;
    // Set before the leader's photo is drawn, as that call gets only the panel and no team.
    panel.TeamNumber = team;
    PanelLabel& rank = NewRowLabel(panel, block.RankWidth * w);
    // The rank is the row's position, so teams with equal values still get different numbers.
    rank.Caption = std::to_string(panel.RowCount);
    rank.Alignment = LabelAlignment::Right;
    if (leader) DisplaySnapShotTeamPhoto(panel);
    const store::TeamRecord t = SoundTeam(team, statSet);
    ChainedLabel(panel, block.CityWidth * w).Caption = "  " + store::Padded(t.City);
    const double value = RatesOf(t, statSet).*block.Value;
    TeamValue(panel, store::FormatNumber(value, block.Pattern) + " ", block.ValueWidth * w);
    // Two back from the value is the rank label. A further label in the row would need this offset
    // raised.
    LinkTeamRow(panel, panel.LabelIndex - 2, panel.LabelIndex, team, leader, false);
  }
  SetLeaderBorderSTOP(panel);
}

}  // namespace

void DisplaySnapShotTeamStatistics(SnapshotPanel& panel, int statSet, int) {
  statSet = TeamViewStatSet(statSet);
  for (const Block& block : kBlocks) PaintBlock(panel, block, statSet);
}

}  // namespace zephra::shell
