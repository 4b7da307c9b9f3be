#include "shell/snapshot/panel_paint.h"

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/snapshot/opening_snapshot.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {

constexpr int kSnapshotView = 0;

}  // namespace

int SnapshotStatSet() {
  const NewsState& news = NewsView();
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
  panel.ListTop = measures.Height - measures.ListHeight * 1.15;
  panel.Top = measures.Height * 0.03456116416552979;
  panel.RowOverlap = 9;
  panel.PhotoWidth = kPanelLabelHeight * 2.1;
  const int leagueChoice = store::Setup().MainOpeningLeagueChoice;
  panel.Leagues = LeagueFilter(leagueChoice);
  ResetPanel(panel);
  const int statSet = SnapshotStatSet();
  if (News().BatterGrid.Cols() > 4 && view == kSnapshotView) DisplayOpeningSnapshot(panel, statSet, leagueChoice);
  FinishPanel(panel);
}

}  // namespace zephra::shell
