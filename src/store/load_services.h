#pragma once

#include "store/records/indexed_array.h"
#include "store/records/stat_lines.h"

namespace zephra::store {

// A league player's rating (0..100), value (units of 10,000) and wins above
// replacement, from his real season.
struct PlayerValues {
  int Rating = 0;
  int Salary = 0;
  double War = 0;
};

// The calls of the store into areas above it that cannot move out of it.
// Start-up installs the real ones (shell::InstallServices); until then each
// entry does nothing and answers no, so the store builds and runs on its own.
// The team load's and save's sequence runs in src/loading, above the areas it
// calls; each entry here says why it stays.
struct LoadServices {
  // The team load and save (loading::LoadTeam, loading::SaveTeam) for the
  // callers that stand below the sequence because it calls them: the
  // roster screen, league reset, player moves, manager file and the draft's
  // computer pick (teams), the game over and the restore from a box score
  // (engine), the reference tables' reload (narration), and the store's new
  // team.
  void (*LoadTeam)() = [] {};
  void (*SaveTeam)() = [] {};
  // The fatigue with the run's and engine's facts (loading::UpdateTeamFatigue),
  // for the roster screen and daily lineups (teams) and the game start
  // (engine).
  void (*UpdateTeamFatigue)() = [] {};

  // The league open (store::OpenLeague, run by teams, manager and the game
  // screen as well as by the shell) re-derives the ratings the player file
  // lacks (loading::DefaultDerivedRatings: ratings) and forgets the
  // encyclopedia's caches when the league's encyclopedia changes (reports).
  void (*DefaultDerivedRatings)() = [] {};
  void (*ForgetEncyclopediaCaches)() = [] {};

  // The setup file's load (store::LoadSetupFile, run by most areas, the
  // league open among them) names the reports (narration) and fills the
  // default sounds once (gamescreen).
  void (*LoadReportNames)() = [] {};
  void (*DefaultSounds)() = [] {};

  // The time zone of a team's city, from narration's reference tables, for
  // the league team table's one-time manager upgrade and the home team's
  // facts.
  void (*SetTeamTimeZone)(int team) = [](int) {};

  // The player database's Rating, Value and WAR columns (reports) value a
  // league player with ratings::SetRatingSalaryWAR, which stands above them.
  PlayerValues (*RatingSalaryWAR)(int player) = [](int) { return PlayerValues{}; };
  // Its "Durability" column recomputes the league player's durability in
  // his record first (ratings::CalcLeagueDurability).
  void (*CalcLeagueDurability)(int player) = [](int) {};

  // The batting line (store::CalcBattingLine, used by every area) leaves out
  // a side's player's two playoff lines as they stood when the game started;
  // that snapshot belongs to the game in progress (src/game).
  const Array1<BattingStatLine, 1, 2>& (*PlayoffLinesAtGameStart)(int side, int slot) =
      [](int, int) -> const Array1<BattingStatLine, 1, 2>& {
    static const Array1<BattingStatLine, 1, 2> none{};
    return none;
  };
};

// The one table; start-up fills it.
LoadServices& LoadServiceTable();

}  // namespace zephra::store
