/*
 * Builds the texts and colours of a scheduled game's preview from the league tables, and holds the
 * flag that tells the caller whether to start the game.
 */
#include "shell/opening/game_preview.h"

#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::shell {

GamePreview BuildGamePreview(int scheduleGame) {
  GamePreview preview;
  const store::LeagueTables& league = store::League();
  // Schedule records count from 1; a number outside them gives an empty preview.
  if (scheduleGame < 1 || scheduleGame > league.ScheduleCount) return preview;
  const store::ScheduleRecord& game = league.Schedule[scheduleGame];
  const int teams[2] = {game.VisitorTeam, game.HomeTeam};
  for (int i = 0; i < 2; ++i) {
    // A side without a valid team keeps its blank text and zero colours.
    if (!store::IsTeamNumber(teams[i])) continue;
    const store::TeamRecord& team = store::Teams(teams[i]);
    preview.Teams[i] = {team.City.Str() + "\r" + std::to_string(team.Wins) + "-" + std::to_string(team.Losses),
                        static_cast<std::uint32_t>(team.HomeForeColor), static_cast<std::uint32_t>(team.HomeBackColor)};
  }
  const std::string month =
      game.Month >= 1 && game.Month <= 12 ? std::string(narration::kMonthNames[game.Month - 1]) : std::string();
  preview.GameDateLabel = "  " + month + " " + std::to_string(game.Day) + "  ";
  return preview;
}

bool& PlayNowChosen() {
  // One flag serves the whole program and stays set until someone clears it.
  static bool chosen = false;
  return chosen;
}

}  // namespace zephra::shell
