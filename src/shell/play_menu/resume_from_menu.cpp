/*
 * Brings a saved game back into the shared game state in two steps. PrepareResume clears the sides
 * and the box file name, then a file is picked, and ResumePickedGame loads it and rebuilds values
 * that depend on the loaded game. The box file name carries the choice between the two, and empty
 * means nothing was picked.
 */
#include "shell/play_menu/resume_from_menu.h"

#include "engine/saves/resume_game.h"
#include "engine/start/initialize_game.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/preferences/park_choices.h"
#include "postgame/saves/game_film_read.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fielding_values.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

namespace {

void RunnersPitchers(const postgame::BoxScoreText& t) {
  // Without this marker in the saved text, the pitchers charged with the runners stay as the
  // resume left them.
  if (t.RunnerPitcherMarker != 99) return;
  game::GameCounts& c = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    c.RunnerChargedPitcher[base] = t.RunnerChargedPitcher[base];
    c.RunnerResponsiblePitcher[base] = t.RunnerResponsiblePitcher[base];
  }
}

// The starters' starts at their positions are not in the team files.
void CreditStarters(const postgame::BoxScoreText& t) {
  // The starting slots are used only when the text carries this marker.
  if (t.PositionSlotsMarker != 123) return;
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    for (int position = 1; position <= 9; ++position) {
      const int slot = g.Records.StartingPlayers(side, position);
      // An empty or out-of-range slot is passed over, so it cannot index outside the roster.
      if (slot < 1 || slot > store::kRosterSlots) continue;
      if (g.PlayoffGame) {
        store::FieldingStatLine& line = store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position];
        ++line.GS;
      } else {
        store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        // This adds to whatever the line holds, so a second call for the same game would count the
        // start twice; the line below is set to 1 outright.
        ++p.Fielding(position, 2).GS;
        p.Fielding(position, 3).GS = 1;
      }
    }
  }
}

// SetFieldingValues takes no arguments and works on the player the shared cursor points at, so the
// cursor walks both rosters and its side and slot are put back afterwards.
void FieldingValues() {
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      cursor.CurrentSide = side;
      cursor.PlayerSlot = slot;
      store::SetFieldingValues();
    }
  }
  cursor.CurrentSide = saved.CurrentSide;
  cursor.PlayerSlot = saved.PlayerSlot;
}

void DesignatedHitterSpots() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    // 10 lies past the nine batting spots and stays when none of them holds position 1; if several
    // do, the last one counts.
    g.Lineup.DesignatedHitterSpot[side] = 10;
    for (int spot = 1; spot <= 9; ++spot) {
      if (g.Counts.BattingOrderPosition(side, spot) == 1) g.Lineup.DesignatedHitterSpot[side] = spot;
    }
  }
}

}  // namespace

void PrepareResume() {
  game::GameState& g = game::Game();
  store::Screen().RefreshSkipOnce = true;
  store::LoadParks();
  store::OpenLeague();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) store::Sides().SidePlayers(side, slot) = {};
  }
  game::Run().NewsRefreshed = false;
  engine::InitializeGame();
  game::Run().AutoPlayActive = false;
  g.CurrentScheduleGame = 0;
  // Emptied before the choice, so that a name left from an earlier game is not taken for a new
  // pick.
  postgame::Box().BoxFileName.clear();
  g.GameInProgress = true;
}

bool ResumePickedGame() {
  game::GameState& g = game::Game();
  store::LoadGameScores();
  store::LoadSchedule();
  if (postgame::Box().BoxFileName.empty()) {
    g.GameInProgress = false;
    return false;
  }
  g.GameInProgress = true;
  const engine::ResumeOutcome outcome = engine::ResumeGame();
  g.LineupEditedInGame = false;
  if (outcome != engine::ResumeOutcome::Resumed) return false;
  // A game saved with the computer on both sides comes back with both managed by hand; a single
  // computer manager is kept.
  if (g.SideManagerType[1] == game::ManagerType::Computer && g.SideManagerType[2] == game::ManagerType::Computer) {
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  }
  const postgame::BoxScoreText& t = postgame::Box().CurrentBoxScoreText;
  // These steps need the teams and box score text that ResumeGame has loaded, so they come only
  // after a successful outcome.
  RunnersPitchers(t);
  CreditStarters(t);
  FieldingValues();
  DesignatedHitterSpots();
  // A saved night game shows the park's night picture.
  const store::ParkPhotoKind kind =
      g.Records.DayNight == 'N' ? store::ParkPhotoKind::Night : store::Ballparks().ParkImageKind;
  gamescreen::NameSetUpParkPicture(kind);
  // Read before the first autosave writes the film anew.
  if (g.Saves.FilmPageCount > 0) postgame::ReadGameFilm(g.Saves.FilmPageCount);
  store::Screen().RefreshSkipOnce = true;
  return true;
}

}  // namespace zephra::shell
