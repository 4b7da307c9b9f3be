#include "game/run_flags.h"
#include "reports/standings_report.h"
#include "shell/main_window.h"
#include "shell/news/league_read_guard.h"
#include "shell/news/set_news.h"
#include "shell/opening/opening_paint.h"
#include "shell/opening/next_game_date.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

void PaintNews() {
  MainWindowPort* window = CurrentMainWindow();
  if (window == nullptr) return;
  OpeningSize size = window->OpeningScreenSize();
  size.Page = NewsView().StandingsPage;
  bool shown = false;
  const bool painted = ReadLeagueGuarded([&] {
    // The standings' title names the day the schedule has reached.
    reports::Standings().SeasonDateText = FindNextGameDate().Long;
    std::optional<OpeningPaint> paint = BuildOpeningPaint(size);
    if (!paint) return;
    NewsState& news = NewsView();
    if (paint->Reach == OpeningReach::Full && !news.StartScreenOpened && !ActiveLeagueUnread()) {
      news.StartScreenOpened = true;
      paint->StartScreen = store::Setup().StartupScreenChoice;
    }
    window->SetMenuEnabled(kLegacyReportsMenu, store::League().LeagueRules.LegacySeasonNumber > 0);
    window->ShowOpeningScreen(*paint);
    shown = !ActiveLeagueUnread();
  });
  if (!painted) window->ShowOpeningScreen(UnreadLeaguePaint(UnreadLeagueText()));
  if (!shown) return;
  // A painted screen has had its league; the next game from the menus
  // starts in full.
  game::Run().NewsRefreshed = false;
}

}  // namespace zephra::shell
