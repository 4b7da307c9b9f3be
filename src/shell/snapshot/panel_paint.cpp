/*
 * Paints the right half of the opening screen by dispatching the view index through a table of
 * functions. Each paint stores the measures and league filter in the shared panel, empties it,
 * settles the stat set and the team, runs the view and then lets `FinishPanel` decide which labels
 * and pictures show. The views receive no measures of their own and read them from the panel, so
 * these must be set first.
 */
#include "shell/snapshot/panel_paint.h"

#include <iterator>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/snapshot/players/all_time_view.h"
#include "shell/snapshot/players/batting_pitching_views.h"
#include "shell/snapshot/games/high_player_view.h"
#include "shell/snapshot/games/high_team_view.h"
#include "shell/snapshot/players/home_runs_view.h"
#include "shell/snapshot/players/leaders_view.h"
#include "shell/snapshot/players/opening_snapshot.h"
#include "shell/snapshot/games/playoffs_view.h"
#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/teams/favorite_team_view.h"
#include "shell/snapshot/teams/team_views.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {

using PanelView = void (*)(SnapshotPanel& panel, int statSet, int leagueChoice);

// The views in the order of the view list's thirteen named entries; an
// empty entry paints nothing. Entries past them are teams.
constexpr PanelView kViews[] = {
    DisplayOpeningSnapshot,         // "Snapshot"
    DisplayOpeningLeaders,          // "Leaders"
    DisplaySnapShotBatting,         // "Batting"
    DisplaySnapShotPitching,        // "Pitching"
    DisplaySnapShotTeamStatistics,  // "Team Statistics"
    DisplaySnapShotTeamBatting,     // "Team Batting"
    DisplaySnapShotTeamPitching,    // "Team Pitching"
    DisplaySnapShotTeamFielding,    // "Team Fielding"
    DisplaySnapShotHomeRuns,        // "Home Runs"
    DisplaySnapShotHighPlayer,      // "High - Player"
    DisplaySnapShotHighTeam,        // "High - Team"
    DisplaySnapShotPlayoffs,        // "Playoffs"
    DisplaySnapShotAllTime,         // "All-Time"
};
constexpr PanelView kTeamView = DisplaySnapShotFavoriteTeam;

// The table's positions are the view list's indexes, so reordering it changes what a saved choice
// opens. Any index from 13 up gives the team view, even one beyond the last team.
PanelView ViewAt(int view) {
  if (view < 0) return nullptr;
  return view < static_cast<int>(std::size(kViews)) ? kViews[view] : kTeamView;
}

}  // namespace

int SnapshotStatSet() {
  const NewsState& news = NewsView();
  // The later tests win: with the real leaders asked for, the set becomes 1, but rules that hide
  // real statistics still turn it into 2.
  int statSet = news.StatSet;
  if (news.ShowRealLeaders) statSet = 1;
  if (store::League().LeagueRules.HideRealStats == 1) statSet = 2;
  return statSet;
}

void PaintSnapshotPanel(const PanelMeasures& measures, int view) {
  SnapshotPanel& panel = Panel();
  panel.NewsWidth = measures.Width;
  panel.Width = measures.Width;
  panel.Height = measures.Height;
  // A panel 10000 twips high with a list of 315 puts this at 9637.75, a little more than the
  // list's own height above the foot.
  panel.ListTop = measures.Height - measures.ListHeight * 1.15;
  panel.Top = measures.Height * 0.03456116416552979;
  panel.RowOverlap = 9;
  panel.PhotoWidth = kPanelLabelHeight * 2.1;
  const int leagueChoice = store::Setup().MainOpeningLeagueChoice;
  panel.Leagues = LeagueFilter(leagueChoice);
  ResetPanel(panel);
  const int statSet = SnapshotStatSet();
  // Cleared on every paint so that a fixed view, or an index past the last team, does not keep the
  // team of an earlier paint.
  panel.SnapshotTeam = 0;
  if (view >= static_cast<int>(std::size(kViews))) {
    const std::vector<int> teams = SnapshotTeamList();
    const auto entry = static_cast<std::size_t>(view) - std::size(kViews);
    if (entry < teams.size()) panel.SnapshotTeam = teams[entry];
  }
  const PanelView paint = ViewAt(view);
  // When the view is skipped, `FinishPanel` still runs on the zero indexes left by the reset and
  // so hides every pooled label and picture.
  if (News().BatterGrid.Cols() > 4 && paint != nullptr) paint(panel, statSet, leagueChoice);
  FinishPanel(panel);
}

}  // namespace zephra::shell
