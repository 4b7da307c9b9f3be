/*
 * Fills the injury tables for the team being loaded while a game is in progress. It walks the
 * roster slots of CurrentSide, gathers each team player's real and replay counts, the era's season
 * length and the league rules into an InjuryInputs, and stores what PrepareInjury returns under
 * the same side and slot. CurrentSide and CurrentTeam must be set first; without a game or a valid
 * team number it returns before touching the tables or PlayerSlot.
 */
#include "store/formulas/injury_values.h"

#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/injury_formula.h"
#include "store/formulas/side_injury_tables.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/team_load/team_player.h"

namespace zephra::store {

void PrepareGameInjuryValues(int) {
  if (!CurrentGameFacts().GameInProgress) return;
  Cursors& c = Cursor();
  const int side = c.CurrentSide;
  if (!IsTeamNumber(c.CurrentTeam)) return;
  const TeamRecord& team = Teams(c.CurrentTeam);
  const LeagueRulesRecord& rules = League().LeagueRules;
  const int teamGames = team.Wins + team.Losses;
  // The share depends on the team alone, so it is worked out once for the whole roster.
  const double share = SeasonShareOf(teamGames, rules.RulesSeasonGames);
  SideInjuryTables& t = InjuryTables();

  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    // Cleared before the membership test, so a skipped slot keeps no games to miss from an earlier
    // load.
    t.GamesLeftToMiss(side, slot) = 0;
    if (!IsCurrentTeamPlayer(slot)) continue;
    const PlayerRecord& p = Sides().SidePlayers(side, slot);
    // A season outside 1880..2100 has no usable era, so the edition's year stands in for it.
    const int season = p.Season < 1880 || p.Season > 2100 ? EditionYear : p.Season;

    InjuryInputs in;
    in.Durability = p.Durability;
    in.AltDurability = Sides().SidePlayers2(side, slot).AltReality.AltDurability;
    in.UniversalDurability = rules.UniversalDurability;
    in.AlternateReality = rules.AlternateRealityRatings == 1;
    in.MaximumInjury = rules.MaximumInjury;
    in.RulesSeasonGames = rules.RulesSeasonGames;
    in.EraSeasonGames = EraRowClamped(1, season).SeasonGames;
    in.SeasonShare = share;
    in.TeamGamesPlayed = teamGames;
    for (int pos = 1; pos <= 9; ++pos) in.FieldingGames[static_cast<std::size_t>(pos)] = p.Fielding(pos, 1).G;
    in.RealBattingGames = p.BattingExtra[1].G;
    in.RealPitchingGames = p.Pitching[1].G;
    in.RealStarts = p.Pitching[1].GS;
    in.SeasonPlateAppearances = p.SeasonBatting.AB + p.SeasonBatting.BB + p.SeasonBatting.HBP;
    in.ReplayBattingGames = p.BattingExtra[2].G;
    in.ReplayPitchingGames = p.Pitching[2].G;

    const InjuryValues v = PrepareInjury(in);
    t.PlayerDurability(side, slot) = v.PlayerDurability;
    t.InjuryEligible(side, slot) = v.InjuryEligible ? 1 : 0;
    t.InjuryLengthDays(side, slot) = v.InjuryLengthDays;
    t.GamesMissedSoFar(side, slot) = v.GamesMissedSoFar;
    t.ExpectedGamesMissed(side, slot) = v.ExpectedGamesMissed;
    t.GamesLeftToMiss(side, slot) = v.GamesLeftToMiss;
  }
  c.PlayerSlot = kSpareSlot;
}

}  // namespace zephra::store
