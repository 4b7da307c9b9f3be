/*
 * Handles the choices that change what the opening screen shows. The view and the league are
 * written to the setup file at once, then the panel is emptied before the news is loaded or
 * painted again. The real-leaders switch lives only in the news state, where `SnapshotStatSet`
 * reads it at the next paint.
 */
#include "shell/snapshot/panel_lists.h"

#include <cstdint>
#include <vector>

#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/panel_model.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

constexpr int kFixedViewCount = 13;

}  // namespace

void LeaderViewChosen(int index) {
  if (index < 0) return;
  store::SetupRecord& setup = store::Setup();
  setup.MainLeaderPictureChoice = static_cast<std::uint8_t>(index);
  store::SaveSetupFile();
  ResetPanel(Panel());
  const std::vector<int> teams = SnapshotTeamList();
  const int entry = index - kFixedViewCount;
  if (entry >= 0 && entry < static_cast<int>(teams.size())) {
    const int team = teams[static_cast<std::size_t>(entry)];
    store::Cursor().CurrentTeam = team;
    // With league 1 shown and a league 2 team chosen, this gives 0, so the choice is saved again
    // and the news reloaded for both leagues. A choice of 0 or the team's own league comes back
    // unchanged and skips the reload.
    const int league = LeagueChoiceForTeam(setup.MainOpeningLeagueChoice, team);
    if (league != setup.MainOpeningLeagueChoice) {
      setup.MainOpeningLeagueChoice = static_cast<std::uint8_t>(league);
      store::SaveSetupFile();
      store::Screen().RefreshBlocked = false;
      SetNews();
    }
  }
  PaintNews();
}

void OpeningLeagueChosen(int index) {
  if (index < 0 || index > 2) return;
  store::Setup().MainOpeningLeagueChoice = static_cast<std::uint8_t>(index);
  store::SaveSetupFile();
  ResetPanel(Panel());
  SetNews();
}

void RealLeadersToggled() {
  NewsState& news = NewsView();
  news.ShowRealLeaders = !news.ShowRealLeaders;
  SetNews();
}

}  // namespace zephra::shell
