/*
 * Draws the home-run view as seven framed blocks in three columns: player lists go through
 * DrawLeaderList, team and park blocks through TeamBlockFrame, whose callback ranks teams with
 * Countdown and writes their rows. The panel carries the state between the blocks: LabelIndex is
 * the last label written, RowCount the row within the block and ImageIndex the picture slot. A
 * lower block is placed under the label written last, so a column has to be drawn from top to
 * bottom before the next one starts.
 */
#include "shell/snapshot/players/home_runs_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/snapshot/players/leader_blocks.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/team_view_layout.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

using L = const PlayerLine&;

// Column numbers in the view keys: this one belongs to the batters' table, the next to the
// pitchers', where the opening view ranks its "Home Runs Allowed" list by the same 15.
constexpr int kGrandSlamsColumn = 21;
constexpr int kHomeRunsAllowedColumn = 15;

// The cast drops any fraction; 12 becomes " 12 ", with a blank on either side.
std::string Spaced(double value) { return BlankCount(static_cast<int>(value)) + " "; }

// A line across both leagues has no league of its own to pass the filter.
const LeaderList kHitters = {"Home Run Leaders", kBatterHomeRuns, [](L l) { return double(l.HR); }, false, Spaced, 14,
                             false};
// With Always false a player without a grand slam is passed over, so the list can end with fewer
// rows than asked for.
const LeaderList kGrandSlams = {"Grand Slams - Player", kGrandSlamsColumn, [](L l) { return double(l.GrandSlams); },
                                 false, Spaced, 21, false};
const LeaderList kAllowed = {"HR's Allowed - Pitcher", kHomeRunsAllowedColumn,
                             [](L l) { return double(l.HomeRunsAgainst); }, false, Spaced, 21, false};

// A team's figure of the stat set, both splits of its batting or of the
// batting against its pitchers.
int TeamHomeRuns(int team, int statSet) {
  const store::TeamRecord& t = store::Teams(team);
  return store::TeamBatting(t, 1, statSet).HR + store::TeamBatting(t, 2, statSet).HR;
}
int TeamHomeRunsAllowed(int team, int statSet) {
  const store::TeamRecord& t = store::Teams(team);
  return store::TeamOpponentBatting(t, 1, statSet).HR + store::TeamOpponentBatting(t, 2, statSet).HR;
}

// The league's teams with a value from `highest` down to 1, highest first,
// a tie in team-number order.
std::vector<int> Countdown(const SnapshotPanel& panel, int highest, const auto& value) {
  // `value` is called repeatedly while sorting, so it must give the same figure for a team each
  // time. A figure above `highest` drops the team and is not cut to the limit: with 500, values of
  // 3, 0, 7 and 501 leave the teams with 7 and 3, in that order.
  std::vector<int> teams;
  for (const int team : store::kTeamNumbers) {
    const int v = value(team);
    if (v >= 1 && v <= highest && PanelKeeps(panel, team)) teams.push_back(team);
  }
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return value(a) > value(b); });
  return teams;
}

// A team block's rank label on a new row; the first row's team logo stands
// above it.
void RankLabel(SnapshotPanel& panel, int team) {
  // Callers raise RowCount first, because the rank text is made from it.
  PanelLabel& rank = NewRowLabel(panel, 0.03 * panel.NewsWidth);
  rank.Caption = RankText(panel.RowCount);
  rank.Alignment = LabelAlignment::Right;
  panel.TeamNumber = team;
}

void TeamRows(SnapshotPanel& panel, const std::vector<int>& teams, int entries, const auto& value) {
  const double w = panel.NewsWidth;
  for (const int team : teams) {
    if (panel.RowCount >= entries) break;
    const bool leader = ++panel.RowCount == 1;
    RankLabel(panel, team);
    if (leader) DisplaySnapShotTeamPhoto(panel);
    ChainedLabel(panel, 0.19 * w).Caption = " " + store::Teams(team).City.Str();
    ChainedLabel(panel, 0.04 * w).Caption = "  ";
    TeamValue(panel, Spaced(value(team)), 0.05 * w);
    // A row is four labels (rank, city, spacer, value), hence the span from LabelIndex - 3; adding
    // or removing a label above means changing that offset.
    LinkTeamRow(panel, panel.LabelIndex - 3, panel.LabelIndex, team, leader, true);
  }
}

// A park cannot be clicked and shows no picture; its row takes the
// owner's colours as a team row would.
void ParkRows(SnapshotPanel& panel, const std::vector<int>& teams, const std::array<int, 241>& parks) {
  constexpr int kParkRows = 10;
  const double w = panel.NewsWidth;
  for (const int team : teams) {
    if (panel.RowCount >= kParkRows) break;
    const bool leader = ++panel.RowCount == 1;
    RankLabel(panel, team);
    const int park = store::Teams(team).HomePark;
    // A park number outside 1 to kParkCount leaves the name blank and does not index the table;
    // the row and its figure still appear.
    const std::string name = park >= 1 && park <= store::kParkCount ? store::Parks(park).ParkName.Str() : "";
    ChainedLabel(panel, 0.234 * w).Caption = "   " + name;
    // The zero-width label keeps the row at four labels, the number the colour loop below counts
    // back over.
    ChainedLabel(panel, 0);
    TeamValue(panel, Spaced(parks[static_cast<std::size_t>(team)]), 0.045 * w);
    const bool colours = TakesTeamColours(team, leader);
    for (int i = panel.LabelIndex - 3; i <= panel.LabelIndex; ++i) {
      PanelLabel& label = panel.Label(i);
      label.BackColor = colours ? store::Teams(team).HomeBackColor : kPanelWhite;
      label.ForeColor = colours ? store::Teams(team).HomeForeColor : kPanelBlack;
    }
  }
}

// The block's picture slot, emptied of the last paint's picture.
void TakeSlot(SnapshotPanel& panel) {
  // The slot number moves on even past the last picture; there is then nothing to empty.
  ++panel.ImageIndex;
  if (panel.ImageIndex <= kPanelPictureCount) panel.Pictures[static_cast<std::size_t>(panel.ImageIndex)] = {};
}

// A team or park block's heading and frame around `rows`; the real season
// has no team figures to rank.
void TeamBlockFrame(SnapshotPanel& panel, const char* caption, double left, double top, int statSet,
                    const auto& rows) {
  TeamTitle(panel, caption, left, top, 0.31 * panel.NewsWidth - 14);
  SetLeaderBorderSTART(panel);
  TakeSlot(panel);
  // The rows count up from here, and the one that reaches 1 is treated as the leader, so a count
  // left by the block before would lose the logo.
  panel.RowCount = 0;
  if (statSet == 1) {
    NoGamesPlayed(panel, 0.315 * panel.NewsWidth - 21);
  } else {
    rows();
  }
  SetLeaderBorderSTOP(panel);
}

}  // namespace

// Adds up the home lines of the players, both the home runs they hit and those hit off them, under
// the team they are with now. A batter with 12 at home and a pitcher of the same team who gave up
// 9 there make 21. The home lines are not chosen by stat set, so the result does not depend on the
// one shown.
std::array<int, 241> ParkHomeRuns(const SnapshotPanel& panel) {
  std::array<int, 241> parks{};
  store::LeaguePlayerTables& players = store::PlayerTables();
  const int count = std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = players.LeaguePlayers(n);
    // The number test has to come before the sum, since p.Team is about to index the array.
    if (!store::IsTeamNumber(p.Team) || !PanelKeeps(panel, p.Team)) continue;
    parks[static_cast<std::size_t>(p.Team)] += p.BattingHome.HR + p.AgainstHome.HR;
  }
  return parks;
}

void DisplaySnapShotHomeRuns(SnapshotPanel& panel, int statSet, int /*leagueChoice*/) {
  statSet = TeamViewStatSet(statSet);
  store::Cursor().StatSet = statSet;
  PlayerViewKeys& keys = PlayerKeysFor(panel.PlayerKeys, statSet);
  const double p = panel.Width;
  const double middle = 0.345 * p, right = 0.68 * p;
  const auto homeRuns = [&](int team) { return TeamHomeRuns(team, statSet); };
  const auto allowed = [&](int team) { return TeamHomeRunsAllowed(team, statSet); };
  // Team grand slams are one total per stat set with no splits to add; a set other than 1 reads
  // total 2.
  const auto slams = [&](int team) { return int(store::Teams(team).BattingTotals[statSet == 1 ? 1 : 2].GrandSlams); };

  // The blocks take slots 1 to 7 in drawing order. TeamBlockFrame moves to the next slot itself,
  // while DrawLeaderList uses the slot it finds, hence the steps written out before the later
  // lists.
  panel.ImageIndex = 1;
  DrawLeaderList(panel, keys.Batters, kHitters, statSet, 141, panel.Top, 35);

  TeamBlockFrame(panel, "Home Runs - Team", middle, panel.Top, statSet,
                 [&] { TeamRows(panel, Countdown(panel, 500, homeRuns), 10, homeRuns); });
  // Worked out once and kept, since the sort and the rows ask for the figures many times and a
  // single pass reads the whole player table.
  const std::array<int, 241> parks = ParkHomeRuns(panel);
  const auto park = [&](int team) { return parks[static_cast<std::size_t>(team)]; };
  TeamBlockFrame(panel, "HRs Allowed - Park", middle, BelowLast(panel, 2.2), statSet,
                 [&] { ParkRows(panel, Countdown(panel, 500, park), parks); });
  ++panel.ImageIndex;
  DrawLeaderList(panel, keys.Batters, kGrandSlams, statSet, middle, BelowLast(panel, 2.2), 10);

  TeamBlockFrame(panel, "  Home Runs Allowed - Team", right, panel.Top, statSet,
                 [&] { TeamRows(panel, Countdown(panel, 500, allowed), 10, allowed); });
  ++panel.ImageIndex;
  DrawLeaderList(panel, keys.Pitchers, kAllowed, statSet, right, BelowLast(panel, 2.2), 10);
  TeamBlockFrame(panel, "Grand Slams - Team", right, BelowLast(panel, 2.2), statSet,
                 [&] { TeamRows(panel, Countdown(panel, 100, slams), 5, slams); });
}

}  // namespace zephra::shell
