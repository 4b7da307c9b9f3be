/*
 * Fills the tables of the side being loaded from the league folder's player files, then repairs
 * the records and derives fatigue from them. Each read pairs roster entries with table cells and
 * hands them over in one batch; the loops after it visit the slots again. CurrentSide and
 * CurrentTeam must be set beforehand, while PlayerSlot moves with the loops. The main player
 * records have to come before the steps that pick players by team, and the playoff records before
 * the pitch counts are repaired.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/formulas/injury_values.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/formulas/fatigue/recent_dates.h"
#include "store/formulas/usage/usage_values.h"
#include "store/state/game_facts.h"
#include "store/league/schedule/game_scores.h"
#include "store/setup/picture_names.h"
#include "store/state/state.h"
#include "store/team_load/played_games_cache.h"
#include "store/team_load/roster_records.h"
#include "store/team_load/upkeep/player_availability.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/repairs/team_record_repairs.h"

namespace zephra::store {

namespace {

void ZeroNegativeRosterEntries(TeamRecord& team) {
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (team.Roster[slot] < 1) team.Roster[slot] = 0;
  }
}

// Reads record (roster entry) of a player file into a side table for every
// slot that holds a player.
template <class Record>
void ReadRoster(const std::filesystem::path& folder, const char* fileName, std::size_t recordLength,
                const TeamRecord& team, Record& (*slotRecord)(int side, int slot)) {
  const int side = Cursor().CurrentSide;
  // Only filled slots are listed, so the cells of empty slots keep what they held before. Each
  // pair points straight into the side table, which is why slotRecord must return a reference to
  // the stored record.
  std::vector<std::pair<long, Record*>> records;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (team.Roster[slot] > 0) records.emplace_back(team.Roster[slot], &slotRecord(side, slot));
  }
  ReadRosterRecords(folder / fileName, recordLength, records);
}

PlayoffStatsRecord& PlayoffStats(int side, int slot) { return Sides().SidePlayoffStats(side, slot); }
PlayerRecord2& Player2(int side, int slot) { return Sides().SidePlayers2(side, slot); }
PlayerRecord3& Player3(int side, int slot) { return Sides().SidePlayers3(side, slot); }
PitchCountRecord& PitchCounts(int side, int slot) { return Sides().SidePitchCounts(side, slot); }

PlayerRecord& Player1(int side, int slot) { return Sides().SidePlayers(side, slot); }

// Raises the team's complete games to the sum of its players' and never lowers them: players with
// 7 and 5 lift a team value of 10 to 12, while a team value of 15 stays.
void FloorTeamCompleteGames(TeamRecord& team) {
  int completeGames = 0;
  ForEachTeamPlayer([&](PlayerRecord& player) { completeGames += player.Pitching[2].CG; });
  std::int16_t& teamCompleteGames = team.PitchingTotals[2].CG;
  if (completeGames > teamCompleteGames) teamCompleteGames = static_cast<std::int16_t>(completeGames);
}

// The abbreviation of the team a player first played for in this league.
void MarkOriginalTeams() {
  const int sideTeam = Sides().SideTeam[Cursor().CurrentSide];
  const std::string abbreviation = IsTeamNumber(sideTeam) ? Teams(sideTeam).Abbreviation.Str() : std::string();
  ForEverySlot([&](PlayerRecord& player) {
    if (player.Team != sideTeam) return;
    // A marked player keeps the abbreviation already stored, so a later team does not replace it.
    // If that abbreviation is empty it is filled in again.
    if (player.OriginalTeamMarker == 99 && !player.OriginalTeam.Str().empty()) return;
    player.OriginalTeamMarker = 99;
    player.OriginalTeam = abbreviation;
  });
}

bool PlayedOn(int team, MonthDay date) {
  for (const GameScoreRecord& score : League().GameScores) {
    const ScheduleRecord& game = score.Game;
    if ((game.VisitorTeam == team || game.HomeTeam == team) && game.Month == date.Month && game.Day == date.Day) {
      return true;
    }
  }
  return false;
}

// Starts from an empty table, so dates of a team loaded before do not linger. A day above 31 or a
// month above 12 is skipped because the day-by-month table has no place for it.
void MarkPlayedDates(int team, const std::vector<GameScoreRecord>& scores) {
  LoadedSides& sides = Sides();
  sides.TeamPlayedOn = {};
  for (const GameScoreRecord& score : scores) {
    const ScheduleRecord& game = score.Game;
    if (game.VisitorTeam != team && game.HomeTeam != team) continue;
    if (game.Day <= 31 && game.Month <= 12) sides.TeamPlayedOn(game.Day, game.Month) = true;
  }
}

void RepairPhotoNames(const TeamRecord& team) {
  // Applies to a 2008 team with 11 to 89 real decisions, both ends included: 40 wins and 45 losses
  // qualify, 81 and 81 do not. For such a team the last-first file name below replaces the
  // repaired one.
  const bool lastFirstSeason = team.Season == 2008 && team.HomePark < 2 && team.RealWins + team.RealLosses >= 11 &&
                               team.RealWins + team.RealLosses <= 89;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    const std::string first = player.FirstName.Str();
    const std::string last = player.LastName.Str();
    player.PhotoFile = RepairedPhotoFile(player.PhotoFile.Raw(), first, last);
    if (lastFirstSeason) player.PhotoFile = LastFirstPhotoFile(first, last);
  });
}

void MarkTiredCatchers() {
  const int side = Cursor().CurrentSide;
  const bool catcherFatigue = League().LeagueRules.CatcherFatigue == 1;
  ForEverySlot([&](PlayerRecord& player) {
    std::int32_t& fatigue = Sides().PlayerFatigue(side, Cursor().PlayerSlot);
    fatigue = 0;
    // The limit is worked out afresh for each slot and read from the usage tables right after, so
    // this call must stay before the comparison. With a limit of 5, the sixth game caught in a row
    // sets the flag.
    CalcCatcherMaxConsecutive();
    if (player.ConsecutiveGamesCaught > UsageTables().CatcherMaxConsecutive) fatigue = 1;
    if (!catcherFatigue) fatigue = 0;
  });
}

// A team that did not play on the day before the game starts every
// player's run of consecutive days afresh.
void ClearConsecutiveDaysAfterDayOff(const TeamRecord& team) {
  const GameFacts& game = CurrentGameFacts();
  if (!game.GameInProgress) return;
  // PlayedOn searches the league's game scores, so they are refreshed first; with old scores a
  // team that played yesterday could lose its players' runs.
  RefreshGameScores();
  const MonthDay yesterday = RecentGameDates(team.Season, game.CurrentMonth, game.CurrentDay, false)[0];
  if (PlayedOn(Cursor().CurrentTeam, yesterday)) return;
  ForEverySlot([](PlayerRecord& player) { player.ConsecutiveDaysPlayed = 0; });
}

}  // namespace

void ReadRosterPlayoffStats(TeamRecord& team, const std::filesystem::path& folder) {
  ZeroNegativeRosterEntries(team);
  ReadRoster(folder, kPlayoffStatsFile, kPlayoffStatsRecordLength, team, &PlayoffStats);
  ZeroNegativeRosterEntries(team);
}

// A player stored under another id asks for the id correction. The roster's
// records come in together: a slot's repairs touch no other slot and write
// nothing.
void ReadRosterPlayers(TeamRecord& team, const PlayerRepairContext& context) {
  const std::filesystem::path& folder = context.LeagueFolder;
  LoadedSides& sides = Sides();
  const int side = Cursor().CurrentSide;
  sides.NewPlayerIds = {};
  sides.PlayerIdsChanged = false;
  const bool importing = LoadFlags().ImportingGames;
  ReadRoster(folder, kPlayerFile, kPlayerRecordLength, team, &Player1);
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    Cursor().PlayerSlot = slot;
    std::int16_t& entry = team.Roster[slot];
    PlayerRecord& player = sides.SidePlayers(side, slot);
    // The read skipped this slot, so its record may still be that of a former player. Team 0 keeps
    // it out of the steps that pick players by team.
    if (entry <= 0) player.Team = 0;
    if (entry > 0) {
      // The id is compared as it came from the file, before the repairs below. For a season before
      // 1980, entry 512 over a record with id 498 notes 512 for the slot.
      if (player.PlayerId != entry && team.Season < 1980 && !importing) {
        sides.NewPlayerIds[slot] = entry;
        sides.PlayerIdsChanged = true;
      }
      RepairPlayerAtRead(player, entry, context);
    }
    UsageTables().SideSeasonGames(side, slot) = EraRowClamped(player.League, player.Season).SeasonGames;
    // The repair works on this pair of values, which is copied back to the side tables afterwards.
    // Empty slots go through it as well.
    SlotAvailability availability{sides.UsedInGame(side, slot), sides.PlayerAvailability(side, slot)};
    RepairPlayerAfterRead(player, entry, context, availability);
    sides.UsedInGame(side, slot) = availability.UsedInGame;
    sides.PlayerAvailability(side, slot) = availability.PlayerAvailability;
  }
}

void ReadRosterPlayers2(const TeamRecord& team, const PlayerRepairContext& context) {
  ReadRoster(context.LeagueFolder, kPlayerFile2, kPlayerRecord2Length, team, &Player2);
  const int side = Cursor().CurrentSide;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    RepairPlayerRecord2(player, Sides().SidePlayers2(side, Cursor().PlayerSlot), context);
  });
}

void ReadRosterPlayers3(const TeamRecord& team, const std::filesystem::path& folder) {
  ReadRoster(folder, kPlayerFile3, kPlayerRecord3Length, team, &Player3);
  const int side = Cursor().CurrentSide;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (team.Roster[slot] < 1) continue;
    // BuildOpponentTables takes no argument, so the slot is set here first. The check also looks
    // at the extended record, so ReadRosterPlayers2 must have run.
    Cursor().PlayerSlot = slot;
    PlayerRecord3& tables = Sides().SidePlayers3(side, slot);
    if (CheckOpponentTables(Sides().SidePlayers2(side, slot), tables)) BuildOpponentTables();
  }
}

void MarkTeamPlayedDates(int team, const std::filesystem::path& folder) {
  std::vector<GameScoreRecord> other;
  MarkPlayedDates(team, PlayedGamesOf(folder, other));
}

void ReadRosterPitchCounts(const TeamRecord& team, const std::filesystem::path& folder) {
  ReadRoster(folder, kPitchCountFile, kPitchCountRecordLength, team, &PitchCounts);
  const int side = Cursor().CurrentSide;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (team.Roster[slot] < 1) continue;
    RepairPitchCounts(Sides().SidePlayers(side, slot), Sides().SidePlayoffStats(side, slot),
                      Sides().SidePitchCounts(side, slot));
  }
}

void ReadRosterRecords(TeamRecord& team, const PlayerRepairContext& context) {
  ReadRosterPlayers(team, context);
  ReadRosterPlayers2(team, context);
  ReadRosterPlayers3(team, context.LeagueFolder);
  FloorTeamCompleteGames(team);
  MarkOriginalTeams();
  MarkTeamPlayedDates(Cursor().CurrentTeam, context.LeagueFolder);
  ReadRosterPitchCounts(team, context.LeagueFolder);
}

void RepairRosterRecords(TeamRecord& team, const PlayerRepairContext& context) {
  RepairPhotoNames(team);
  RepairRealRecord(team);
  if (context.Rules.Exhibition) ForEachTeamPlayer([](PlayerRecord& player) { ClearExhibitionBytes(player); });
  ForEachTeamPlayer([&](PlayerRecord& player) { RepairTeamPlayer(player, context); });
}

void SetRosterFatigueValues(const TeamRecord& team, const FatigueFacts& facts) {
  SetRecentGameDates(Cursor().CurrentSide);
  FatigueFacts load = facts;
  // The caller's facts are copied so that this one can be overridden: recent pitch counts are kept
  // only while no game is in progress.
  load.KeepRecentPitchCounts = !CurrentGameFacts().GameInProgress;
  UpdateTeamFatigue(load);
  PrepareGameInjuryValues(0);
  MarkTiredCatchers();
  // Runs last, so the fatigue update above still works with the runs of days as they stood before.
  ClearConsecutiveDaysAfterDayOff(team);
}

}  // namespace zephra::store
