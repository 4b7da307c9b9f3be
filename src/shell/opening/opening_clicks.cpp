/*
 * Handles clicks on the standings labels and caption. A team row passes its checks, clears the
 * batting and fielding counts and goes through OpenTeamRoster, which the team picker also uses;
 * the caption sets which standings are shown and reloads through SetNews.
 */
#include "shell/opening/opening_clicks.h"

#include <string>

#include "loading/team_load.h"
#include "game/state.h"
#include "season/autoplay/autoplay_state.h"
#include "shell/main_menu_checks.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "store/state/cursors.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

// Expects `openRoster` to return only when the roster is closed, because RefreshBlocked is lifted
// right after it.
void OpenTeamRoster(int team, bool skipNextReload, void (*openRoster)()) {
  game::Game().GameUnderWay = false;
  loading::LoadTeam(team, 1);
  // The roster screen opens on it.
  store::PointCursorAt(team, 1);
  season::RunState().AutoPlayTimerOn = false;
  store::ScreenState& screen = store::Screen();
  screen.RefreshBlocked = true;
  if (skipNextReload) screen.RefreshSkipOnce = true;
  openRoster();
  // The roster is closed: the screen takes its repaints again.
  screen.RefreshBlocked = false;
}

void StandingsLabelClick(int kind, int team, bool busy, void (*openRoster)()) {
  game::GameState& g = game::Game();
  if (g.GameInProgress || busy) return;
  // Cleared for a header click too, since the kind is tested afterwards. The internet question
  // comes last, so a header click never raises it.
  store::Sides().SideTeam[2] = 0;
  if (kind != 1 || !InternetDropAccepted()) return;
  g.Counts.BattingOrderPosition = {};
  g.Counts.Fielders = {};
  g.Counts.BattingOrder = {};
  OpenTeamRoster(team, true, openRoster);
}

void StandingsCaptionClick(std::string_view caption) {
  const std::size_t first = caption.find_first_not_of(' ');
  const std::string_view head = first == std::string_view::npos ? std::string_view() : caption.substr(first, 6);
  NewsState& news = NewsView();
  if (head == "Replay") {
    news.ShowRealStandings = true;
  } else if (head == "Real S") {
    news.ShowRealStandings = false;
  }
  // Runs for any caption, even one that matched neither text and left the choice as it was.
  SetNews();
}

}  // namespace zephra::shell
