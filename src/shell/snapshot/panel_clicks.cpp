/*
 * Turns clicks on the opening screen's right half into windows. A label's link selects a card, a
 * roster or a box score, while the team view's name is resolved through the sorted team list. The
 * view list's handler and the panel's paint use that same list, so they agree on which team a view
 * index means. Both click handlers do nothing while a game is in progress, and refreshes are
 * blocked while a card or box score is being opened.
 */
#include "shell/snapshot/panel_clicks.h"

#include <string>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "shell/main_menu_checks.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/opening/games_grid_click.h"
#include "shell/opening/opening_clicks.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "teams/card/league_player_card.h"

namespace zephra::shell {

namespace {

// Views 0 to 12 are fixed, so index 13 is the first team of `SnapshotTeamList` and index 15 the
// third.
constexpr int kFixedViewCount = 13;

void OpenCard(int player, void (*openCard)()) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // A combined line is not in the league's file.
  if (player > NewsView().LoadedPlayerCount || player > static_cast<int>(all.Players.size())) {
    game::CurrentGameView().Beep();
    return;
  }
  if (player < 1) return;
  gamescreen::PlayerWindowRequest card;
  const bool pitcher = PanelCardTab(all.LeaguePlayers(player)) == 1;
  card.ViewPlayerKind = pitcher ? 'P' : 'B';
  card.PitchingPage = pitcher;
  card.BattingPage = !pitcher;
  store::ScreenState& screen = store::Screen();
  screen.RefreshBlocked = true;
  // The block spans the whole call. The skip-once flag is added only when the card call returns
  // true, whereas `OpenBox` sets it beforehand in every case.
  if (teams::ShowLeaguePlayerCard(player, card, openCard)) screen.RefreshSkipOnce = true;
  screen.RefreshBlocked = false;
}

void OpenBox(const std::string& boxFile) {
  store::ScreenState& screen = store::Screen();
  screen.RefreshBlocked = true;
  screen.RefreshSkipOnce = true;
  ShowPlayedGameBox(boxFile);
  screen.RefreshBlocked = false;
}

// The city as the view list shows it: never-written bytes as blanks.
std::string StoredCity(int team) {
  std::string city(store::Teams(team).City.Raw());
  // A zero byte sorts below a blank, so the same city padded in two ways would otherwise compare
  // as two different names.
  for (char& c : city) c = c == '\0' ? ' ' : c;
  return city;
}

}  // namespace

int PanelCardTab(const store::PlayerRecord& p) { return p.Pitching[1].G > 9 && p.SeasonBatting.AB < 200 ? 1 : 0; }

void Llab_Click(const SnapshotPanel& panel, int index, void (*openRoster)(), void (*openCard)()) {
  if (game::Game().GameInProgress) return;
  if (index < 1 || index >= static_cast<int>(panel.Labels.size())) return;
  store::Sides().SideTeam[2] = 0;
  // Label 11 is the first one tested, against label 10's caption. The message does not end the
  // click: the label's own link is still followed below.
  if (index > 10 && platform::TrimmedText(panel.Labels[static_cast<std::size_t>(index - 1)].Caption) == "No-Hitters") {
    platform::CurrentDialogs().ShowMessage(News().NoHitterList, "No-Hitters!");
  }
  const PanelLabel& label = panel.Labels[static_cast<std::size_t>(index)];
  switch (label.Kind) {
    case LinkKind::TeamRoster:
      if (InternetDropAccepted()) OpenTeamRoster(label.Number, true, openRoster);
      break;
    case LinkKind::PlayerCard:
      OpenCard(label.Number, openCard);
      break;
    case LinkKind::BoxScore:
      OpenBox(std::string(platform::TrimmedText(label.BoxFile)));
      break;
    case LinkKind::None:
      break;
  }
}

std::vector<int> SnapshotTeamList() {
  std::vector<int> teams;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // By exchange on the stored city, as the view list's entries are.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      // Equal cities can change places: B1, B2, A becomes A, B2, B1 when A is swapped to the
      // front. Another sort could order such ties differently and shift what a view index means.
      if (StoredCity(teams[j]) < StoredCity(teams[i])) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

void TeamLabel_Click(int viewIndex, void (*openRoster)()) {
  game::GameState& g = game::Game();
  if (g.GameInProgress) return;
  const std::vector<int> teams = SnapshotTeamList();
  const int entry = viewIndex - kFixedViewCount;
  if (entry < 0 || entry >= static_cast<int>(teams.size())) return;
  // Asked before the counts are cleared, so a refusal leaves the batting order and fielders as
  // they were.
  if (!InternetDropAccepted()) return;
  g.Counts.BattingOrderPosition = {};
  g.Counts.Fielders = {};
  g.Counts.BattingOrder = {};
  OpenTeamRoster(teams[static_cast<std::size_t>(entry)], false, openRoster);
}

}  // namespace zephra::shell
