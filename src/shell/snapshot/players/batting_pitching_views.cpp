/*
 * Paints the batting and pitching views with one routine driven by two constant descriptions. Each
 * description holds a main table, whose columns pair a heading with a function turning a player
 * line into text, and three shorter lists for the row beneath it. The ranking keys come from a
 * cache in the panel, chosen by stat set and then by batters or pitchers. Pitching adds a line of
 * no-hitters at the foot, which relies on `Llab_Click` to answer its click.
 */
#include "shell/snapshot/players/batting_pitching_views.h"

#include "shell/news/news_tables.h"
#include "shell/snapshot/players/leader_blocks.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_tables.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

using L = const PlayerLine&;

const StatColumn kBattingColumns[] = {
    {"Avg", 0.06, [](L l) { return RateText(AverageOf(l)); }},
    {"G", 0.06, [](L l) { return Count(l.G); }},
    {"AB", 0.04, [](L l) { return Count(l.AB); }},
    {"R", 0.04, [](L l) { return Count(l.R); }},
    {"H", 0.04, [](L l) { return Count(l.H); }},
    {"2B", 0.04, [](L l) { return Count(l.D); }},
    {"3B", 0.04, [](L l) { return Count(l.T); }},
    {"HR", 0.04, [](L l) { return Count(l.HR); }},
    {"RBI", 0.04, [](L l) { return Count(l.RBI); }},
    {"BB", 0.04, [](L l) { return Count(l.BB); }},
    {"K", 0.04, [](L l) { return Count(l.K); }},
    {"SB", 0.04, [](L l) { return Count(l.SB); }},
    {"OB%", 0.06, [](L l) { return RateText(OnBaseOf(l)) + " "; }},
    {"Slug", 0.06, [](L l) { return RateText(SluggingOf(l)); }},
    {"OPS", 0.06, [](L l) { return RateText(OpsOf(l)); }},
};

// H, HR, BB and K repeat batting headings but read the `Against` fields, so a pitcher's own
// hitting does not show up here.
const StatColumn kPitchingColumns[] = {
    {"ERA", 0.05, EraText},
    {"W", 0.04, [](L l) { return Count(l.W); }},
    {"L", 0.04, [](L l) { return Count(l.L); }},
    {"SV", 0.04, [](L l) { return Count(l.Sv); }},
    {"G", 0.04, [](L l) { return Count(l.PitchedG); }},
    {"GS", 0.04, [](L l) { return Count(l.GS); }},
    {"CG", 0.04, [](L l) { return Count(l.CG); }},
    {"IP", 0.05, [](L l) { return InningsText(l.Outs); }},
    {"H", 0.05, [](L l) { return Count(l.HitsAgainst); }},
    {"HR", 0.04, [](L l) { return Count(l.HomeRunsAgainst); }},
    {"BB", 0.04, [](L l) { return Count(l.WalksAgainst); }},
    {"K", 0.04, [](L l) { return Count(l.StrikeoutsAgainst); }},
    {"WP", 0.04, [](L l) { return Count(l.WP); }},
    {"WHIP", 0.06, WhipText},
    {"Avg", 0.06, [](L l) { return RateText(OpponentAverageOf(l)); }},
};

// Lists carry their values as doubles; the cast drops any fraction, so 41.0 is shown as "41 ".
std::string Counted(double value) { return Count(static_cast<int>(value)) + " "; }

struct View {
  LeaderTable Table;
  LeaderList Lists[3];
};

const View kBatting = {
    {"Batting Leaders", 0.29, "   ", 0.19, 0.07, kBattingColumns, 20, false},
    {{"Home Runs", kBatterHomeRuns, [](L l) { return double(l.HR); }, false, Counted},
     {"Runs Batted In", kBatterRunsBattedIn, [](L l) { return double(l.RBI); }, false, Counted},
     {"Stolen Bases", 12, [](L l) { return double(l.SB); }, false, Counted}},
};

const View kPitching = {
    {"Pitching Leaders", 0.29, "   ", 0.19, 0.07, kPitchingColumns, 20, true},
    {{"Wins", 7, [](L l) { return double(l.W); }, false, Counted},
     {"Saves", 8, [](L l) { return double(l.Sv); }, false, Counted},
     {"Strikeouts", 9, [](L l) { return double(l.StrikeoutsAgainst); }, false, Counted}},
};

// The season's no-hitters on one line at the panel's foot; a click on the
// names shows them all.
void NoHitterLine(SnapshotPanel& panel) {
  PanelLabel& caption = CaptionLabel(panel, "No-Hitters", 141, 0, 0.11 * panel.NewsWidth);
  // Set only now because the label's own height is needed: a panel of 10000 twips and a label of
  // 232 give 9648.
  caption.Top = panel.Height - caption.Height - 120;
  // A copy, since taking the next label may grow the pool and invalidate `caption`.
  const PanelLabel at = caption;
  // Must directly follow the caption: `Llab_Click` looks for the text "No-Hitters" in the label
  // just before the one clicked. No link is set here, so the click shows the list and opens
  // nothing else.
  PanelLabel& names = panel.Next();
  const std::string& summary = News().NoHitterSummary;
  names.Caption = summary.empty() ? " None" : " " + summary;
  names.Bold = true;
  names.Left = at.Left + at.Width;
  names.Top = at.Top;
  names.Width = 0.47 * panel.NewsWidth;
}

void PaintView(SnapshotPanel& panel, int statSet, const View& view) {
  // Repeats the rule of `SnapshotStatSet`, so hidden real statistics stay hidden even when a
  // caller passes set 1. It has to precede the cursor and the keys, which both take the result.
  if (store::League().LeagueRules.HideRealStats == 1) statSet = 2;
  store::Cursor().StatSet = statSet;
  PlayerViewKeys& keys = PlayerKeysFor(panel.PlayerKeys, statSet);
  PlayerKeyTable& table = view.Table.Pitchers ? keys.Pitchers : keys.Batters;
  // The table starts on picture slot 1 and the loop below moves on one slot before each list.
  // `FinishPanel` hides the pictures past the final index.
  panel.ImageIndex = 1;
  // Both top tables rank by column 6: batting average, earned-run average.
  DrawLeaderTable(panel, table, kBatterAverage, view.Table, statSet, panel.Top);
  // Measured once, before any list is written, so that all three start at the same height; inside
  // the loop, each list would change the label it is measured from.
  const double top = BelowLast(panel, 2.3);
  const double lefts[] = {141, 0.345 * panel.Width, 0.68 * panel.Width};
  for (int i = 0; i < 3; ++i) {
    ++panel.ImageIndex;
    DrawLeaderList(panel, table, view.Lists[i], statSet, lefts[i], top, 10);
  }
  if (view.Table.Pitchers) NoHitterLine(panel);
}

}  // namespace

// The league choice goes unused because `PaintSnapshotPanel` has already turned it into the
// panel's league filter.
void DisplaySnapShotBatting(SnapshotPanel& panel, int statSet, int /*leagueChoice*/) {
  PaintView(panel, statSet, kBatting);
}

void DisplaySnapShotPitching(SnapshotPanel& panel, int statSet, int /*leagueChoice*/) {
  PaintView(panel, statSet, kPitching);
}

}  // namespace zephra::shell
