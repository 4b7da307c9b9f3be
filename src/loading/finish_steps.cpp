/*
 * Runs the closing steps of a team load, once the team's records are in memory: ratings, names,
 * colours, estimates, repairs and manager defaults. FinishTeamLoad sets the order, and the helpers
 * work on the side's players, mostly through ForEachTeamPlayer or ForEverySlot with the current
 * slot in Cursor().PlayerSlot. Many steps are one-time: a stamp in a manager, lineup or player
 * record is compared with a fixed number and set to it when the step is done. Steps that rebuild
 * lineups are held back on a game side.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "loading/team_load_steps.h"
#include "manager/default_settings.h"
#include "narration/reference/reference_tables.h"
#include "postgame/box_file/box_player_ids.h"
#include "ratings/clutch_rating.h"
#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "store/formulas/alternate_reality_values.h"
#include "store/formulas/usage/usage_values.h"
#include "store/state/game_facts.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/one_time_steps.h"
#include "store/setup/screen_state.h"
#include "store/state/state.h"
#include "store/state/window_flags.h"
#include "store/stats/batting_line.h"
#include "store/team_load/game_state_guard.h"
#include "store/team_load/upkeep/manager_upkeep.h"
#include "store/team_load/upkeep/player_availability.h"
#include "store/team_load/repairs/player_fix_ups.h"
#include "store/team_load/repairs/team_fix_ups.h"
#include "store/team_load/upkeep/team_lineup_checks.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_saver.h"

namespace zephra::loading {

using namespace store;

namespace {

// The ratings routine works on a copy of each team player in the league
// player table, made in memory in the place of the league player whose
// number is the roster slot; those places are given back afterwards, so a
// team load leaves the league's players as they were (the leader lists
// rank them by number).
void RateTeamPlayers() {
  LeaguePlayerTables& table = PlayerTables();
  // The old size is kept because the table may grow below and must shrink back to it.
  const std::size_t size = table.Players.size();
  // Only places that hold league players are saved: with 10 players in a table shorter than the
  // roster, lent is 10.
  const auto lent = static_cast<std::ptrdiff_t>(std::min<std::size_t>(size, kRosterSlots));
  const std::vector<PlayerRecord> kept(table.Players.begin(), table.Players.begin() + lent);
  // The copy in kept is taken before this, and the table grows so that every roster slot has a
  // place.
  if (size < kRosterSlots) table.Players.resize(kRosterSlots);
  ForEachTeamPlayer([&](PlayerRecord& player) {
    // The ratings call takes no arguments: the stat set, the slot and the copied record are its
    // input, so they are set first.
    Cursor().StatSet = 1;
    table.LeaguePlayers(Cursor().PlayerSlot) = player;
    ratings::SetRatingSalaryWAR();
  });
  // Shrinking first drops the added places. The saved records then fit, as there are never more of
  // them than size.
  table.Players.resize(size);
  std::copy(kept.begin(), kept.end(), table.Players.begin());
}

void SetNicknames(int side) {
  const int sideTeam = Sides().SideTeam[side];
  ForEverySlot([&](PlayerRecord& player) {
    const int slot = Cursor().PlayerSlot;
    PlayerRecord2& extended = Sides().SidePlayers2(side, slot);
    std::string& nickname = Sides().PlayerNicknames(side, slot);
    // The side's nickname string is the working copy: it starts from the record, and whatever the
    // steps below leave in it goes back to the record.
    nickname = extended.Nickname.Str();
    // From 2018 on the stamp changes with the season, 2018 giving 124 and 2024 giving 130, so a
    // record moved to a new season gets the nickname step again. Earlier seasons share 123.
    const int stamp = player.Season > 2017 ? player.Season - 1894 : 123;
    if (player.Team == sideTeam && player.PlayerId > 0) {
      StampOnce(extended.RecordStamp[2], stamp, narration::ApplyNicknames);
    }
    extended.Nickname = nickname;
    // Names of two characters or fewer are dropped from both places. The record's form is tested
    // too, as it is read back after the store.
    if (nickname.size() <= 2 || extended.Nickname.Str().size() <= 2) {
      nickname.clear();
      extended.Nickname = "";
    }
    // A fixed nickname comes last, so it wins over the table and also replaces a name just
    // cleared.
    if (const auto fixed = FixedNickname(player)) {
      nickname = *fixed;
      extended.Nickname = *fixed;
    }
  });
}

void NumberUniforms(int side) {
  // Off a game side the list stays empty, and every player is marked as not numbered from the
  // table.
  std::vector<int> numbered;
  if (IsGameSide(side)) numbered = narration::ApplyUniformNumbers();
  ForEverySlot([&](PlayerRecord& player) {
    const bool fromTable = std::find(numbered.begin(), numbered.end(), Cursor().PlayerSlot) != numbered.end();
    MarkUniform(player, fromTable);
  });
}

void SetTeamColors(const TeamRecord& team, int teamNumber, ManagerRecord& manager) {
  // Stamp 22 differs from the 4 asked for at the end, so setting it forces the colour step to run
  // again. The limit lies just above 16777215, the largest 24-bit colour.
  if (manager.ThirdColor > 17000000 || manager.ThirdColor < 0) manager.ColorStamp = 22;
  for (std::int32_t color : {team.HomeForeColor, team.HomeBackColor, team.RoadForeColor, team.RoadBackColor}) {
    if (color > 17000000) manager.ColorStamp = 22;
  }
  if (TeamColorsRedone(team, teamNumber)) manager.ColorStamp = 22;
  StampOnce(manager.ColorStamp, 4, narration::SetTeamCodeAndColors);
}

void SwapEarlyStrikeouts(const TeamRecord& team, ManagerRecord& manager) {
  if (manager.EarlyStrikeoutStamp == 99) return;
  // The stamp is set before the season test, so a team after 1905 is marked too and skipped at
  // later loads.
  manager.EarlyStrikeoutStamp = 99;
  if (team.Season > 1905) return;
  ForEverySlot([](PlayerRecord& player) {
    BattingStatLine& left = player.Batting(1, 1);
    BattingStatLine& right = player.Batting(1, 2);
    // Only the strikeouts trade places, leaving the larger count in the second split: 30 and 12
    // become 12 and 30. The other columns stay.
    if (right.K < left.K) std::swap(left.K, right.K);
  });
}

void SetPitchRatings() {
  ForEachTeamPlayer([](PlayerRecord& player) {
    // A locked clutch rating keeps the value it has; all others are derived anew at each load.
    if (player.ClutchLocked != 1) player.ClutchPitching = ratings::DerivedClutchPitching(player);
  });
  ForEachTeamPlayer([](PlayerRecord& player) {
    if (player.SpecialtyPitch < 100 || player.SpecialtyPitch > 150) narration::SetPitchRepertoire();
    if (player.Season > 2005) {
      // After 2005 the marker alone does not settle it: a speed over 110, or under 76 for a man
      // with real games pitched, is worked out again even when marked. A speed of 70 with no games
      // stays once the marker is 55.
      if (player.FastballSpeed > 110 || (player.FastballSpeed < 76 && player.Pitching[1].G > 0) ||
          player.VelocityMarker != 55) {
        player.VelocityMarker = 55;
        ratings::SetPitchVelocity();
      }
    } else if (player.VelocityMarker != 111) {
      // Up to 2005 only the marker counts, so the velocity is set once and its range is not
      // checked again.
      player.VelocityMarker = 111;
      ratings::SetPitchVelocity();
    }
  });
}

void GenerateAlternateReality(int side) {
  if (League().LeagueRules.AlternateRealityRatings != 1) return;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    const PlayerRecord2& extended = Sides().SidePlayers2(side, Cursor().PlayerSlot);
    // Values are renewed while the player has fewer than 3 games both batting and pitching in stat
    // set 2. From then on they stay put, unless the hit index is still 0.
    if ((player.BattingExtra[2].G < 3 && player.Pitching[2].G < 3) || extended.AltReality.AltHitIndex == 0) {
      GenerateAlternateRealityValues(0);
    }
  });
}

// How a batter's replay season so far moves his real form, for the computer
// manager's lineup and pinch-hit choices.
void SetFormFactors(int side) {
  if (!CurrentGameFacts().GameInProgress) return;
  const bool alternateReality = League().LeagueRules.AlternateRealityRatings == 1;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    double& factor = Sides().BatterFormFactor(side, Cursor().PlayerSlot);
    // The neutral 1 is stored first, so each early return below leaves the batter unchanged by
    // form.
    factor = 1;
    const int replayAtBats = player.Batting(2, 1).AB + player.Batting(2, 2).AB;
    const int realAtBats = player.SeasonBatting.AB;
    // Small samples are ignored: with 400 real at-bats, more than 60 replay at-bats are needed.
    if (!alternateReality || realAtBats <= 30 || replayAtBats <= 0.15 * realAtBats) return;
    double rate[3] = {};
    for (int statSet = 1; statSet <= 2; ++statSet) {
      // CalcBattingLine takes its stat set from the cursor and leaves its result as text, which
      // must be read before the next pass overwrites it.
      Cursor().StatSet = statSet;
      CalcBattingLine();
      rate[statSet] = Val(StatLines().RunRateTexts[3]);
    }
    // This also keeps the division below from a zero rate.
    if (rate[1] <= 0) return;
    // The mean is weighted by at-bats. With 400 real at-bats at 5.0 and 200 replay at-bats at 6.0
    // it is 3200 / 600 = 5.33; the ratio 1.067 to the tenth power gives a factor of about 1.91.
    const double blended = (replayAtBats * rate[2] + realAtBats * rate[1]) / (replayAtBats + realAtBats);
    factor = std::pow(blended / rate[1], 10);
  });
}

// Each pitcher's velocity of the day, drawn once his club is loaded for a game.
void DrawVelocityForm(int side) {
  if (!CurrentGameFacts().GameInProgress) return;
  ForEachTeamPlayer([&](PlayerRecord&) { Sides().VelocityFormToday(side, Cursor().PlayerSlot) = RandomInt(4) - 3; });
}

void DerivePullForCloser(ManagerRecord& manager) {
  if (manager.PullForCloserStamp == 22) return;
  manager.PullForCloserStamp = 22;
  ForEachTeamPlayer([](PlayerRecord& player) {
    // The step only clears the flag: a player who does not pass the test keeps the setting he had.
    if (StaysInForCloser(player)) player.PullForCloser = 0;
  });
}

void DeriveRegulars(TeamLineupRecord& lineups) {
  if (lineups.RegularFringeStamp == 77) return;
  lineups.RegularFringeStamp = 77;
  ForEachTeamPlayer([](PlayerRecord& player) { DeriveRegularAndFringe(player); });
}

// Original-team codes say nothing when every player of the team has the same.
void ClearUniformOriginalTeams(int side) {
  const int sideTeam = Sides().SideTeam[side];
  const PlayerRecord* first = nullptr;
  bool same = true;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const PlayerRecord& player = Sides().SidePlayers(side, slot);
    if (player.Team != sideTeam) continue;
    // The first player of the team is the yardstick for all the others. If 24 have "AAA" and one
    // has "BBB", every code stays.
    if (first == nullptr) first = &player;
    same = same && player.OriginalTeam == first->OriginalTeam;
  }
  if (first == nullptr || first->OriginalTeam.Str().empty() || !same) return;
  // The comparison covers the team's own players, but the clearing goes over every slot.
  ForEverySlot([](PlayerRecord& player) { player.OriginalTeam = ""; });
}

void ReleaseListedPlayers() {
  const GameFacts& game = CurrentGameFacts();
  if (game.GameInProgress && game.CurrentScheduleGame > 0 && League().LeagueRules.UseDailyLineups == 1 &&
      game.ScheduleEntryMode > 0) {
    ReleaseDailyLineupPlayers();
  }
}

void StampRecentSeasons(const TeamRecord& team, int side) {
  if (team.Season <= 2013) return;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    if (player.Season > 2013) Sides().SidePlayers2(side, Cursor().PlayerSlot).Stamp3903 = 77;
  });
}

void EstimateEarlySplits(ManagerRecord& manager) {
  StampOnce(manager.EarlySplitEstimateStamp, 22, [] {
    ForEachTeamPlayer([](PlayerRecord& player) {
      if (player.Season < 1921) ratings::EstimateBatterSplits();
    });
  });
}

void ApplyPlayerCorrections(int teamNumber, int side) {
  const GameFacts& game = CurrentGameFacts();
  // During a game a team already marked as loaded is left alone, so its players are not corrected
  // a second time.
  if (game.GameInProgress && game.TeamLoadedMarks[teamNumber] == 1) return;
  ForEachTeamPlayer([&](PlayerRecord&) {
    // The call has no player argument and relies on the loop's cursor, which is why the lambda
    // ignores its parameter.
    ratings::ApplyPlayerDataCorrections();
    Sides().SidePlayers2(side, Cursor().PlayerSlot).CorrectionsAppliedMark = 99;
  });
}

void RepairEarlySeasonData(const TeamRecord& team, const std::filesystem::path& folder) {
  if (team.Season > 1915) return;
  int extraBases = 0;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    extraBases += player.SeasonAgainst.Triples + player.SeasonAgainst.Doubles;
  });
  // The estimate needs a team total of zero: a single recorded double or triple allowed leaves all
  // the figures as they are.
  if (extraBases == 0) EstimateExtraBasesAllowed();
  if (LeagueFolderNameUpper(folder) == "UNIONASSOCIATION") {
    ForEverySlot([](PlayerRecord& player) { player.League = 4; });
  }
}

// A ready-made historical league: a shipped league folder, or one named for
// a season whose teams have not played.
bool ReadyMadeLeague(const TeamRecord& team, const std::filesystem::path& folder) {
  const std::string name = LeagueFolderNameUpper(folder);
  for (const char* prefix : {"BBCLASSIC", "BBFRANCHISE", "BBBEST", "BBGREATS"}) {
    if (name.starts_with(prefix)) return true;
  }
  // The four characters after the first two are read as the season: "BB1927" gives 1927. A name of
  // one or two characters gives 0, which fails the range test.
  const double season = name.size() > 2 ? Val(std::string_view(name).substr(2, 4)) : 0;
  return season >= 1880 && season <= 2001 && team.Wins + team.Losses == 0;
}

void LateManagerSteps(TeamRecord& team, ManagerRecord& manager, const std::filesystem::path& folder, bool gameSide) {
  if (team.Season == 2020) StampOnce(manager.UsageLimits2020Stamp, 99, manager::SetUsageLimitsToActual);
  if (manager.PinchRunStamp != 99) SetPinchRunTendency(folder);
  if ((team.Season == 1948 || team.Season == 1949) && manager.NicknameRepairStamp != 99) {
    manager.NicknameRepairStamp = 99;
    team.Nickname = team.City.Raw();
  }
  if (League().LeagueRules.UseDailyLineups == 1 && manager.DailyLineupStamp != 199) {
    manager.DailyLineupStamp = 199;
    // The order of this block and the next matters: when both rules apply and neither stamp is
    // set, ComputerGM ends up as 1.
    manager.ComputerGM = 0;
  }
  if (League().LeagueRules.LegacySeasonNumber > 0 && manager.LegacyGMStamp != 123) {
    manager.LegacyGMStamp = 123;
    manager.ComputerGM = 1;
  }
  // The lineup rebuild would wipe the game being set up: on a game side a
  // ready-made league's step waits for a load outside the game.
  const bool readyMade = ReadyMadeLeague(team, folder);
  // Returning before StampOnce leaves the stamp unset, which keeps the step pending for a later
  // load.
  if (readyMade && gameSide) return;
  StampOnce(manager.LineupRebuildStamp, 144, [&] {
    // A league that is not ready-made is stamped all the same, so a later load does not consider
    // it again.
    if (!readyMade) return;
    manager::SetDefaultPositionDepthCharts();
    RunKeepingGameState(RebuildTeamLineupsKeepingGame);
  });
}

void CountSaveOpportunities(TeamRecord& team) {
  for (int statSet = 1; statSet <= 2; ++statSet) {
    int opportunities = 0;
    ForEachTeamPlayer([&](PlayerRecord& player) { opportunities += player.Pitching[statSet].SvOpp; });
    // The team's figure is replaced by the sum over its players rather than added to, so repeated
    // loads do not inflate it.
    team.PitchingTotals[statSet].SvOpp = static_cast<std::int16_t>(opportunities);
  }
}

// A reset asked for in the manager window rebuilds the team's settings at
// the next load, unless the draft is on screen.
void ResetManagerOnRequest(ManagerRecord& manager, const std::filesystem::path& folder, bool gameSide) {
  // Its lineup rebuild would wipe the game being set up: on a game side the
  // request stays pending.
  if (manager.ResetRequest != 1 || store::DraftWindowVisible() || gameSide) return;
  ForEverySlot([](PlayerRecord& player) { player.Inactive = 0; });
  manager::SetDefaultManagerProfile();
  manager::SetDefaultManagerTables();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  // The saved spots and positions are emptied before the rebuild, so that it does not start from
  // the old lineup.
  ForEverySlot([](PlayerRecord& player) {
    player.SavedLineupSpot = {};
    player.SavedLineupPosition = {};
  });
  RunKeepingGameState(RebuildTeamLineupsKeepingGame);
  // The request is cleared before the write, so the stored settings do not ask for another reset
  // at the next load.
  manager.ResetRequest = 0;
  WriteManagerStepAtLoad(false, folder);
}

// Two one-time manager steps: depth charts for teams with a closer who is
// not ranked as one, and default batting orders on a game side.
void UpgradeManagerDefaults(ManagerRecord& manager, bool gameSide) {
  StampOnce(manager.CloserDepthStamp, 123, [] {
    bool unrankedCloser = false;
    ForEachTeamPlayer([&](PlayerRecord& player) {
      // More than 14 saves with a rank below 5 in either chart is enough: 20 saves with ranks 9
      // and 0 rebuild the pitching depth chart.
      if (player.Pitching[1].Sv > 14 && (player.CloserRank[1] < 5 || player.CloserRank[2] < 5)) unrankedCloser = true;
    });
    if (unrankedCloser) manager::SetDefaultPitchingDepthChart();
  });
  StampOnce(manager.BattingOrderStamp, 123, [gameSide] {
    if (gameSide) manager::SetDefaultPositionDepthCharts();
  });
}

}  // namespace

void FinishTeamLoad(const std::filesystem::path& folder, int teamNumber, int side) {
  const bool gameSide = IsGameSide(side);
  TeamRecord& team = Teams(teamNumber);
  ManagerRecord& manager = Managers(teamNumber);
  TeamLineupRecord& lineups = TeamLineups(teamNumber);
  // The team player loops and several calls below take no team or side, so the shared state must
  // already point to this team and side.
  if (gameSide) RateTeamPlayers();
  if (gameSide) SetPitcherRoles();
  SetNicknames(side);
  NumberUniforms(side);
  SetTeamColors(team, teamNumber, manager);
  SwapEarlyStrikeouts(team, manager);
  SetPitchRatings();
  GenerateAlternateReality(side);
  UpdateManagerSeasonDate(folder);
  SetFormFactors(side);
  DrawVelocityForm(side);
  DerivePullForCloser(manager);
  DeriveRegulars(lineups);
  ClearUniformOriginalTeams(side);
  ReleaseListedPlayers();
  ClearOriginalSavedLineups(folder);
  StampRecentSeasons(team, side);
  EstimateEarlySplits(manager);
  RepairSeasonPitchingTotals(ratings::EstimateBatterSplits);
  ApplyPlayerCorrections(teamNumber, side);
  narration::FixTeamHomePark();
  // Any larger value counts as on, which leaves just 0 or 1.
  if (manager.AdvanceNextLineup > 1) manager.AdvanceNextLineup = 1;
  RepairEarlySeasonData(team, folder);
  Screen().RefreshBlocked = false;
  MarkThinPositionDepth();
  if (Sides().PlayerIdsChanged) postgame::CorrectPlayerIdInBoxFiles();
  TallyTeamPoorPlays();
  LateManagerSteps(team, manager, folder, gameSide);
  CountSaveOpportunities(team);
  // Without the catcher fatigue rule the whole fatigue table is emptied, whatever the earlier load
  // steps put there.
  if (League().LeagueRules.CatcherFatigue != 1) Sides().PlayerFatigue = {};
  CalcConsecutiveDayLimits();
  DedupeDepthStarters();
  // A requested reset comes after the late manager steps, so its defaults replace what they set.
  ResetManagerOnRequest(manager, folder, gameSide);
  UpgradeManagerDefaults(manager, gameSide);
}

}  // namespace zephra::loading
