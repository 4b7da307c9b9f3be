/*
 * Draws the team view's batting table and, below it, the pitching table through one routine that
 * differs only by the TeamTable it is given. A league-wide ranking supplies the row order; each
 * ranked player is dropped unless he is on the team and has played enough, and the rest are
 * written until the table is full. Each value is read back from its caption to find the column's
 * best, which is set in bold once the rows are done. The pitching table hangs from the last label
 * of the batting table, so batting must be drawn first.
 */
#include "shell/snapshot/teams/favorite_team_tables.h"

#include <span>
#include <string>
#include <vector>

#include "narration/vocabulary/word_lists.h"
#include "shell/news/news_tables.h"
#include "shell/snapshot/players/leader_blocks.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/favorite_team_view.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"

namespace zephra::shell {

namespace {

using L = const PlayerLine&;

// Widths are shares of the panel's width and add up to 0.795, next to a name column measured from
// NewsWidth instead. The text of each cell also feeds the search for the column's best, so it has
// to read as a number.
const StatColumn kBatting[] = {
    {"Avg", 0.055, [](L l) { return RateText(AverageOf(l)); }},
    {"G", 0.055, [](L l) { return BlankCount(l.G); }},
    {"AB", 0.055, [](L l) { return Count(l.AB); }},
    {"R", 0.055, [](L l) { return BlankCount(l.R); }},
    {"H", 0.055, [](L l) { return BlankCount(l.H); }},
    {"2B", 0.04, [](L l) { return BlankCount(l.D); }},
    {"3B", 0.04, [](L l) { return BlankCount(l.T); }},
    {"HR", 0.04, [](L l) { return BlankCount(l.HR); }},
    {"RBI", 0.055, [](L l) { return BlankCount(l.RBI); }},
    {"BB", 0.055, [](L l) { return BlankCount(l.BB); }},
    {"K", 0.055, [](L l) { return BlankCount(l.K); }},
    {"SB", 0.04, [](L l) { return BlankCount(l.SB); }},
    {"OB%", 0.065, [](L l) { return RateText(OnBaseOf(l)) + " "; }},
    {"Slug", 0.065, [](L l) { return RateText(SluggingOf(l)); }},
    {"OPS", 0.065, [](L l) { return RateText(OpsOf(l)); }},
};

// ERA must stay first: Draw treats column 0 of a pitching table as the one where the lowest value
// wins. The widths add up to 0.53, which leaves room on the right for the recent games.
const StatColumn kPitching[] = {
    {"ERA", 0.06, EraText},
    {"W", 0.04, [](L l) { return BlankCount(l.W); }},
    {"L", 0.04, [](L l) { return BlankCount(l.L); }},
    {"G", 0.04, [](L l) { return BlankCount(l.PitchedG); }},
    {"CG", 0.04, [](L l) { return BlankCount(l.CG); }},
    {"SV", 0.04, [](L l) { return BlankCount(l.Sv); }},
    {"IP", 0.06, [](L l) { return TeamInningsText(l.Outs); }},
    {"H", 0.05, [](L l) { return BlankCount(l.HitsAgainst); }},
    {"HR", 0.04, [](L l) { return BlankCount(l.HomeRunsAgainst); }},
    {"BB", 0.06, [](L l) { return BlankCount(l.WalksAgainst); }},
    {"K", 0.06, [](L l) { return BlankCount(l.StrikeoutsAgainst); }},
};

struct TeamTable {
  const char* Title;
  std::span<const StatColumn> Columns;
  int Entries;
  double NameOverlap;  // rows overlap by this many twips
  // Decides three things in Draw: the qualifying rule, whether a position follows the name, and
  // whether column 0 looks for its lowest value.
  bool Pitchers;
};

const TeamTable kBatters = {" Batting", kBatting, 20, 5, false};
const TeamTable kPitchers = {" Pitching", kPitching, 12, 9, true};

// His position 1..9 with the most real-season games, the lower on a tie;
// 0 without any.
int MainPosition(const store::PlayerRecord& p) {
  int best = 0, games = 0;
  for (int position = 1; position <= 9; ++position) {
    // The strict comparison keeps the earlier position: 40 games at both 4 and 6 give 4.
    if (p.Fielding(position, 1).G > games) {
      games = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

bool Qualifies(const TeamTable& table, const PlayerLine& l, int games) {
  // With 162 games a pitcher needs 81 outs, 27 innings, and a batter 81 at-bats, walks and
  // hit-by-pitches together. With 0 games everyone passes.
  if (table.Pitchers) return l.Outs >= 0.5 * games;
  return l.AB + l.BB + l.HBP >= 0.5 * games;
}

// Each column's best: the first row with the highest value above 0, or
// for the earned-run average the lowest.
struct BestMark {
  double Value;
  // Index of the label to set in bold; 0 while no row has beaten the starting value.
  int Label = 0;
};

void Draw(SnapshotPanel& panel, PlayerKeyTable& keys, int column, const TeamTable& table, int team, int statSet,
          int games, double left, double top) {
  const double w = panel.NewsWidth;
  PanelLabel& title = panel.Next();
  title.Caption = table.Title;
  title.Bold = true;
  title.BackColor = kPanelBlack;
  title.ForeColor = kPanelWhite;
  title.Left = left;
  title.Top = top;
  title.Width = 0.19 * w;
  for (const StatColumn& c : table.Columns) {
    PanelLabel& heading = ChainedLabel(panel, c.Width * panel.Width);
    heading.Caption = std::string(c.Header) + " ";
    heading.Alignment = LabelAlignment::Right;
    heading.BackColor = kPanelBlack;
    heading.ForeColor = kPanelWhite;
  }
  panel.ImageIndex = 1;
  panel.RowCount = 0;
  std::vector<BestMark> best(table.Columns.size(), BestMark{0});
  // The search for the lowest needs a start above every real average; from 0 no pitcher could get
  // under it.
  if (table.Pitchers) best[0].Value = 99999;
  store::LeaguePlayerTables& players = store::PlayerTables();
  // The ranking covers more than this team, so the row limit counts the rows written and not the
  // keys passed over.
  for (const int row : keys.Ranked(column)) {
    if (panel.RowCount >= table.Entries) break;
    const int n = keys.Player(row);
    // Player numbers count from 1, so one equal to the size is still valid.
    if (n < 1 || n > static_cast<int>(players.Players.size())) continue;
    const store::PlayerRecord& p = players.LeaguePlayers(n);
    if (p.Team != team) continue;
    const PlayerLine line = LineOf(p, statSet);
    if (!Qualifies(table, line, games)) continue;
    ++panel.RowCount;
    // Copied before Next moves on to a new label. For the first row this is the last heading,
    // which puts the name right under the headings.
    const PanelLabel before = panel.Current();
    PanelLabel& name = panel.Next();
    name.Caption = " " + p.FirstName.Str() + " " + p.LastName.Str();
    const int position = table.Pitchers ? 0 : MainPosition(p);
    if (position > 0) name.Caption += " " + std::string(narration::kPositionAbbreviations[position]);
    name.Left = left;
    name.Top = before.Top + before.Height - table.NameOverlap;
    name.Width = 0.19 * w;
    const int first = panel.LabelIndex;
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
      PanelLabel& value = ChainedLabel(panel, table.Columns[c].Width * panel.Width);
      value.Caption = table.Columns[c].Text(line) + " ";
      value.Alignment = LabelAlignment::Right;
      // Compares what is shown, not the exact figure: two values that read alike are a tie and the
      // earlier row keeps the mark. A value reading 0 never beats the starting 0.
      const double v = store::Val(value.Caption);
      const bool lowest = table.Pitchers && c == 0;
      if (lowest ? v < best[c].Value : v > best[c].Value) best[c] = {v, panel.LabelIndex};
    }
    // Name and values alike open the player's card; first is the name's label.
    for (int i = first; i <= panel.LabelIndex; ++i) {
      panel.Label(i).Kind = LinkKind::PlayerCard;
      panel.Label(i).Number = n;
    }
  }
  // Only now is each best final, as a later row could still have taken the mark.
  for (const BestMark& mark : best) {
    if (mark.Label > 0) panel.Label(mark.Label).Bold = true;
  }
}

}  // namespace

double DrawFavoriteTeamTables(SnapshotPanel& panel, int team, int statSet, int games) {
  PlayerViewKeys& keys = PlayerKeysFor(panel.PlayerKeys, statSet);
  const PanelLabel& bar = panel.TeamLabel;
  const double left = bar.Left;
  Draw(panel, keys.Batters, kBatterAverage, kBatters, team, statSet, games, left, bar.Top + bar.Height + 50);
  const PanelLabel last = panel.Current();
  // Two label heights down from the last batting label leaves one empty row between the tables.
  // Without a qualified batter that label is the OPS heading.
  const double top = last.Top + 2 * last.Height;
  Draw(panel, keys.Pitchers, kPitcherEra, kPitchers, team, statSet, games, left, top);
  return top;
}

}  // namespace zephra::shell
