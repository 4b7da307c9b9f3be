/*
 * Loads a team's manager and lineup records, brings them up to the present layout and defaults,
 * and checks them against the roster. LoadManagerSteps first upgrades the records, then adds
 * missing players, and only then runs the checks that look at players. Each one-time step is
 * guarded by its own stamp in the record, so settings changed later are not overwritten at the
 * next load. Steps limited to one kind of side test that before touching the stamp, which keeps
 * them pending elsewhere.
 */
#include <string>

#include "loading/team_load_steps.h"
#include "manager/default_settings.h"
#include "narration/reference/reference_tables.h"
#include "narration/reference/team_time_zone.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/team_files.h"
#include "store/state/one_time_steps.h"
#include "store/setup/picture_names.h"
#include "store/state/state.h"
#include "store/stats/season_clears.h"
#include "store/team_load/game_state_guard.h"
#include "store/team_load/repairs/side_fix_ups.h"
#include "store/team_load/repairs/team_fix_ups.h"
#include "store/team_load/saved_lineup_slots.h"
#include "store/team_load/upkeep/team_lineup_checks.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_saver.h"

namespace zephra::loading {

using namespace store;

namespace {

// The light grey of the main window's colour label.
constexpr std::int32_t kLightGrey = 192 + 192 * 256 + 192 * 65536;

void SetLineupOptions(ManagerRecord& manager) {
  // The stamp belongs to the defaults: without it every load would put these options back.
  manager.LineupOptionsStamp = 11;
  manager.SubForPaceOverRealUsage = 1;
  manager.SubForTiredPlayers = 1;
  manager.PresetLineupMinimum = 7;
  manager.RealPALimit = 0;
  manager.NeverAlterPresetLineups = 0;
}

void NameSavedLineups(TeamLineupRecord& lineups) {
  lineups.LineupNamesStamp = 222;
  for (int k = 1; k <= 5; ++k) {
    // Lineups 1 to 5 are for left-handers and 6 to 10 for right-handers: k = 2 names number 2 "2
    // vs Left" and number 7 "2 vs Right".
    lineups.LineupNames[k] = std::to_string(k) + " vs Left";
    lineups.LineupNames[k + 5] = std::to_string(k) + " vs Right";
  }
  lineups.VsPitcherIds = {};
  lineups.VsPitcherLineup = {};
}

// The next saved lineup skips empty ones, wrapping within its five.
std::uint8_t RotatedLineup(int next, int first, int side) {
  int v = next;
  // Five tries cover the whole group. With first 6, next 9 and lineups 9 and 10 empty, v goes 9,
  // 10, then 11, which wraps to 6 and stays there if 6 is filled. If all five are empty, v comes
  // back to where it began.
  for (int i = 0; i < 5; ++i) {
    // The range test guards the table lookup. A next of 0 passes through unchanged and is put
    // right later in CheckManagerRecords.
    if (v >= 1 && v <= 10 && Sides().SavedLineupFill(v, side) == 0) ++v;
    if (v > first + 4) v = first;
  }
  return static_cast<std::uint8_t>(v);
}

// Upgrades and checks of the manager and lineup records that run before the
// roster addition.
void UpgradeManagerRecords(TeamRecord& team, ManagerRecord& manager, TeamLineupRecord& lineups,
                           const std::filesystem::path& leagueFolder, int teamNumber, int side) {
  const bool gameSide = IsGameSide(side);
  if (manager.ComputerGM > 1) manager.ComputerGM = 1;
  if (manager.ManagerControlStamp != 199) {
    manager.ManagerControlStamp = 199;
    manager.ManagerControl = 1;
  }
  StampOnce(lineups.AlternateNicknameStamp, 22, narration::SetTeamNickname);
  if (manager.FontStamp != 99) {
    manager.FontStamp = 99;
    manager.TeamFont = "Arial";
  }
  const std::string folder = LeagueFolderNameUpper(leagueFolder);
  if ((folder == "GREATSNL" || folder == "GREATSAL") && manager.SeasonRepairStamp != 99) {
    manager.SeasonRepairStamp = 99;
    ForEverySlot([&](PlayerRecord& player) { player.Season = team.Season; });
  }
  if (lineups.OpponentWinsStamp != 99) {
    lineups.OpponentWinsStamp = 99;
    // Only entries 1 to 80 are carried over from the team record and 201 to 240 zeroed; the
    // entries between keep their contents.
    for (int k = 1; k <= 80; ++k) lineups.OpponentWins[k] = team.OpponentWinsOld[k];
    for (int k = 201; k <= 240; ++k) lineups.OpponentWins[k] = 0;
  }
  if (manager.VictorySongStamp != 99) {
    manager.VictorySongStamp = 99;
    manager.VictorySong = "ZVQ Cheer Long 1.mp3";
  }
  if (manager.UsagePreferenceStamp != 177) {
    manager.UsagePreferenceStamp = 177;
    manager.UsagePreference = 1;
  }
  // This is copied after the default above, so the load flag matches the value the record ends up
  // with.
  LoadFlags().LoadedUsagePreference = manager.UsagePreference;
  if (manager.ThirdColor > 17000000 || manager.ThirdColor < 0) manager.ThirdColor = 0;
  if (manager.DHRuleStamp != 99) {
    manager.DHRuleStamp = 99;
    manager.DHRule = 0;
  }
  if (manager.RosterPreferencesStamp != 33) {
    manager.RosterPreferencesStamp = 33;
    manager.GMRosterPreferences = {};
  }
  if (manager.NextLineupRepairStamp != 99) {
    manager.NextLineupRepairStamp = 99;
    // Each pointer moves on by one within its five: 5 becomes 1 on the left, and 10 becomes 6 on
    // the right. The stamp matters here, since without it the pointers would move at every load.
    const int left = manager.NextLineupVsLeft + 1;
    manager.NextLineupVsLeft = static_cast<std::uint8_t>(left > 5 ? 1 : left);
    const int right = manager.NextLineupVsRight + 1;
    manager.NextLineupVsRight = static_cast<std::uint8_t>(right < 6 || right > 10 ? 6 : right);
  }
  if (manager.AdvanceNextLineupStamp != 99) {
    manager.AdvanceNextLineupStamp = 99;
    manager.AdvanceNextLineup = 1;
  }
  if (manager.LineupOptionsStamp != 11) SetLineupOptions(manager);
  if (manager.ClearedTextsStamp != 99) {
    manager.ClearedTextsStamp = 99;
    for (auto& text : manager.ClearedTexts) text = "";
  }
  if (manager.AkaStamp != 199) {
    manager.AkaStamp = 199;
    // The texts are cleared in the block above before they are copied here; in the other order,
    // old contents would end up in the names.
    for (int k = 1; k <= 3; ++k) manager.Aka[k] = manager.ClearedTexts[k].Raw();
    for (int k = 4; k <= 6; ++k) manager.Aka[k] = "";
  }
  if (manager.PitcherPickoffStamp != 99) {
    manager.PitcherPickoffStamp = 99;
    ForEverySlot([](PlayerRecord& player) {
      // The pickoffs are zeroed in every pitching line of the player, not just in one stat set.
      for (PitchingStatLine& line : player.Pitching) line.Pickoffs = 0;
    });
  }
  if (manager.CatcherPickoffStamp != 99) {
    manager.CatcherPickoffStamp = 99;
    for (int slot = 1; slot <= kRosterSlots; ++slot) Sides().SidePlayers2(side, slot).CatcherPickoffs = {};
  }
  // An outdated road uniform resets the stamp, so the block below picks both files again.
  if (OutdatedRoadUniform(manager)) manager.UniformStamp = 0;
  if (manager.UniformStamp != 99) {
    manager.UniformStamp = 99;
    manager.UniformFiles[1] = RoadUniformFile(team.City.Str());
    manager.UniformFiles[2] = HomeUniformFile(team.City.Str());
  }
  if (manager.ManagerPhotoStamp != 99) {
    manager.ManagerPhotoStamp = 99;
    manager.ManagerPhoto = ManagerPhotoFile(manager.ManagerPhoto.Str());
  }
  // Off a game side the test stops before StampOnce, and the time zone waits for a later load.
  // When the step does run, the record is written straight away.
  if (gameSide && StampOnce(manager.TimeZoneStamp, 55, [&] {
        Cursor().TeamNumber = teamNumber;
        narration::SetTeamTimeZone(teamNumber);
      })) {
    WriteManagerRecord(teamNumber, leagueFolder);
  }
  if (lineups.LineupNamesStamp != 222) NameSavedLineups(lineups);
  if (lineups.WinterLineupStamp != 4326) {
    lineups.WinterLineupStamp = 4326;
    lineups.JanFebLineups = {};
    lineups.JanFebLineupMarks = {};
    lineups.NovDecLineups = {};
    lineups.NovDecLineupMarks = {};
  }
  if (gameSide) store::CountSavedLineupSlots();
  // A manager who keeps his next lineup fixed is not moved on, even if that lineup is empty.
  if (manager.AdvanceNextLineup == 1) {
    manager.NextLineupVsLeft = RotatedLineup(manager.NextLineupVsLeft, 1, side);
    manager.NextLineupVsRight = RotatedLineup(manager.NextLineupVsRight, 6, side);
  }
  if (gameSide) ratings::ApplyTeamSeasonCorrections();
}

bool RecordBreakdownDamaged(const TeamRecord& team, const ManagerRecord& m) {
  // The starter counts are tested at both ends, the others only against the upper limit.
  for (int count : {int{m.WinsVsLeftStarters}, int{m.LossesVsLeftStarters}, int{m.WinsVsRightStarters},
                    int{m.LossesVsRightStarters}}) {
    if (count > 150 || count < 0) return true;
  }
  for (int count : {int{m.OneRunWins}, int{m.OneRunLosses}, int{m.ExtraInningWins}, int{m.ExtraInningLosses}}) {
    if (count > 150) return true;
  }
  // No part may exceed the whole: 95 one-run wins for a team with 90 wins mark the breakdown as
  // damaged, and the caller then clears all of it.
  for (int wins : {int{m.WinsVsLeftStarters}, int{m.WinsVsRightStarters}, int{m.OneRunWins}, int{m.ExtraInningWins}}) {
    if (wins > team.Wins) return true;
  }
  for (int losses : {int{m.LossesVsLeftStarters}, int{m.LossesVsRightStarters}, int{m.OneRunLosses},
                     int{m.ExtraInningLosses}}) {
    if (losses > team.Losses) return true;
  }
  return false;
}

// Workhorse starters are not brought in to pitch in blowouts.
void MarkWorkhorseStarters() {
  ForEverySlot([](PlayerRecord& player) {
    const PitchingStatLine& real = player.Pitching[1];
    // Zero games must be ruled out before the division below. Outs are thirds of an inning, so 300
    // outs make exactly 100 innings and are not enough.
    if (real.G == 0 || real.Outs / 3.0 <= 100) return;
    const double inningsPerGame = real.Outs / 3.0 / real.G;
    // The added 0.01 lowers the share a little: 10 complete games in 20 give 0.4998, which is not
    // over 0.5.
    const double completeShare = real.CG / (real.G + 0.01);
    // The fewer innings per game, the more complete games are needed. A starter with 900 outs, 35
    // games and 14 complete games has 8.6 innings a game and a share of 0.40, so the first pair
    // marks him.
    if ((inningsPerGame > 7 && completeShare > 0.3) || (inningsPerGame > 6 && completeShare > 0.4) ||
        (inningsPerGame > 5 && completeShare > 0.5)) {
      player.DontPitchInBlowouts = 1;
    }
  });
}

void ApplyManagerDefaults() {
  // This has no stamp of its own; its callers make sure that it runs once.
  manager::SetUsageLimitsPlusTenPercent();
  manager::SetDefaultManagerProfile();
  manager::SetDefaultManagerTables();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
}

// Manager ranges, the record breakdown and the one-time manager steps that
// follow the roster addition.
void CheckManagerRecords(TeamRecord& team, ManagerRecord& manager, const std::filesystem::path& folder, int side) {
  const bool gameSide = IsGameSide(side);
  // A count outside 0 to 50 is taken as damaged and starts again at 0.
  if (manager.PlayoffWins > 50 || manager.PlayoffWins < 0) manager.PlayoffWins = 0;
  if (manager.PlayoffLosses > 50 || manager.PlayoffLosses < 0) manager.PlayoffLosses = 0;
  if (RecordBreakdownDamaged(team, manager)) ClearRecordBreakdown(manager);
  StampOnce(manager.PitcherRolesStamp, 55,
                  [] { ForEachTeamPlayer([](PlayerRecord&) { manager::SetDefaultUsagePreferences(); }); });
  if (manager.WorkhorseDefaultStamp != 99) {
    manager.WorkhorseDefaultStamp = 99;
    MarkWorkhorseStarters();
  }
  // Teams after 2024 ask for a different number, so a record that carries 55 from before gets the
  // defaults once more.
  const std::uint8_t defaultsStamp = team.Season > 2024 ? 67 : 55;
  if (gameSide && StampOnce(manager.ManagerDefaultsStamp, defaultsStamp, ApplyManagerDefaults)) {
    WriteManagerStepAtLoad(true, folder);
  }
  // The lineup rebuild would wipe the game being set up: on a game side the
  // step waits for a load outside the game.
  if (!gameSide && (team.Season == 1968 || team.Season == 1902) &&
      StampOnce(manager.Defaults1968Stamp, 199, [] {
        ApplyManagerDefaults();
        RunKeepingGameState(RebuildTeamLineupsKeepingGame);
      })) {
    WriteManagerStepAtLoad(true, folder);
  }
  if (gameSide && StampOnce(manager.PlatoonsStamp, 133, manager::SetDefaultPinchHitLists)) {
    WriteManagerStepAtLoad(true, folder);
  }
  if (team.ColorStamp != 7) {
    // The road colours are the home colours turned around. The next block then replaces the
    // background with grey, so the turned background lasts only where RoadColorStamp is already 6.
    team.RoadForeColor = team.HomeBackColor;
    team.RoadBackColor = team.HomeForeColor;
    team.ColorStamp = 7;
  }
  if (manager.RoadColorStamp != 6) {
    team.RoadBackColor = kLightGrey;
    manager.RoadColorStamp = 6;
  }
  // This comes after the rotation in UpgradeManagerRecords and catches what it let through, such
  // as a 0.
  if (manager.NextLineupVsLeft == 0 || manager.NextLineupVsLeft > 5) manager.NextLineupVsLeft = 1;
  if (manager.NextLineupVsRight < 6 || manager.NextLineupVsRight > 10) manager.NextLineupVsRight = 6;
  if (manager.PreferredRelieversStamp != 99) {
    manager.PreferredRelievers = {};
    manager.PreferredRelieversStamp = 99;
  }
}

// A short name that several team players share gets the first initial.
void TellShortNamesApart(int team, int side) {
  ForEachTeamPlayer([&](PlayerRecord& player) {
    // A short name that already differs from the last name is left alone, so a name changed here
    // is not changed again at the next load.
    if (player.ShortName.Str() != player.LastName.Str() || player.FirstName.Str().empty()) return;
    for (int other = 1; other <= kRosterSlots; ++other) {
      const PlayerRecord& namesake = Sides().SidePlayers(side, other);
      // The comparison uses last names, which this step does not touch. John and Al Smith
      // therefore still find each other after the first is renamed, and become "Smith, J" and
      // "Smith, A".
      if (other == Cursor().PlayerSlot || namesake.Team != team || namesake.LastName != player.LastName) continue;
      player.ShortName = player.LastName.Str() + ", " + player.FirstName.Str().substr(0, 1);
      return;
    }
  });
}

}  // namespace

void LoadManagerSteps(const std::filesystem::path& folder, int teamNumber, int side) {
  LoadManagerRecords(teamNumber, folder);
  // The references are taken after the records are loaded, and the steps below change those
  // records in place.
  TeamRecord& team = Teams(teamNumber);
  ManagerRecord& manager = Managers(teamNumber);
  UpgradeManagerRecords(team, manager, TeamLineups(teamNumber), folder, teamNumber, side);
  AddMissingPlayers(folder, [](const std::filesystem::path& playerFolder, int playerTeam, int playerSide) {
    // The corrections come before the save, so the team is written with the corrected values.
    ratings::ApplyPlayerDataCorrections();
    SaveTeamAtLoad(playerFolder, playerTeam, playerSide);
  });
  // This follows the roster addition, so its player steps also reach the players just added.
  CheckManagerRecords(team, manager, folder, side);
  TellShortNamesApart(teamNumber, side);
  FixDailyLineups();
  CleanSavedLineups();
}

}  // namespace zephra::loading
