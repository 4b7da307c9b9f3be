/*
 * Writes the team and player records of one side back to a league folder, split into steps that a
 * caller runs in turn. SideMayBeWritten is the gate, PrepareSideForSave adjusts the records in
 * memory, and the write steps follow. The player files share one helper that pairs roster numbers
 * with side table records. The write steps of the save do not ask the gate themselves, so the
 * caller has to; the manager step at load makes its own checks.
 */
#include "store/team_load/team_saver.h"

#include <string>
#include <utility>
#include <vector>

#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/team_load/roster_records.h"
#include "store/state/sides.h"
#include "store/setup/screen_state.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// A city saved with a trailing "*" would read as a marker: it becomes "x".
void ReplaceTrailingStar(TeamRecord& team) {
  const std::string city = team.City.Str();
  if (city.empty() || city.back() != '*') return;
  // The raw field keeps its padding, so the last character that is neither blank nor NUL is
  // sought; the length 2 is given because the set itself holds a NUL. For Reno* this finds index
  // 4, and the star there becomes x.
  const std::size_t last = team.City.Raw().find_last_not_of(" \0", std::string_view::npos, 2);
  team.City.bytes[last] = 'x';
}

// Earned runs of the game never exceed the runs a pitcher allowed.
void CapEarnedRuns(int side) {
  const GameFacts& game = CurrentGameFacts();
  const int used = game.PitchersUsedCount[side];
  for (int i = 1; i <= used && i <= 30; ++i) {
    const int slot = game.PitchersUsed(side, i);
    // Slots outside the table and pitchers without a pitch are passed over. For the rest, 4 earned
    // runs against 3 runs become 3.
    if (slot < 1 || slot > kSpareSlot || game.PitchesThrown(side, slot) <= 0) continue;
    PitchingStatLine& line = Sides().SidePlayers(side, slot).Pitching[3];
    if (line.ER > line.R) line.ER = line.R;
  }
}

template <class Record, class Select>
void WriteSlots(const std::filesystem::path& folder, const char* fileName, std::size_t recordLength, int side,
                const TeamRecord& team, Select&& include, Record& (*record)(int, int)) {
  std::vector<std::pair<long, const Record*>> records;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const int number = team.Roster[slot];
    // The roster number picks the record in the file and the slot picks the record in memory;
    // empty slots and those the caller leaves out are not handed to the write.
    if (number > 0 && include(slot)) records.emplace_back(number, &record(side, slot));
  }
  SaveRosterRecords(folder / fileName, recordLength, records);
}

PlayerRecord& Player1(int side, int slot) { return Sides().SidePlayers(side, slot); }
PlayerRecord2& Player2(int side, int slot) { return Sides().SidePlayers2(side, slot); }
PlayerRecord3& Player3(int side, int slot) { return Sides().SidePlayers3(side, slot); }
PitchCountRecord& PitchCounts(int side, int slot) { return Sides().SidePitchCounts(side, slot); }
PlayoffStatsRecord& Playoffs(int side, int slot) { return Sides().SidePlayoffStats(side, slot); }

// An exhibition changes no league file: its load makes every player
// available, which must not reach the rosters.
bool ExhibitionInProgress() {
  const GameFacts& game = CurrentGameFacts();
  return game.GameInProgress && game.GameType == GameKind::Exhibition;
}

}  // namespace

bool SideMayBeWritten() {
  if (ExhibitionInProgress()) return false;
  const GameFacts& game = CurrentGameFacts();
  const int teamNumber = Cursor().CurrentTeam;
  const int side = Cursor().CurrentSide;
  if (!IsTeamNumber(teamNumber) || side < 1 || side > kSideCount) return false;
  if (game.GameInProgress && game.GameDoneShown) return false;
  // The cursor may name a team other than the one whose players fill the side; writing then would
  // put one team's players under another's roster.
  return teamNumber == Sides().SideTeam[side];
}

void PrepareSideForSave() {
  const int teamNumber = Cursor().CurrentTeam;
  Screen().RefreshBlocked = false;
  ReplaceTrailingStar(Teams(teamNumber));
  if (CurrentGameFacts().GameInProgress) CapEarnedRuns(Cursor().CurrentSide);
  Managers(teamNumber).SaveStamp = 33;
}

void WriteSideTeamRecords(const std::filesystem::path& folder) {
  const int teamNumber = Cursor().CurrentTeam;
  WriteTeamRecord(teamNumber, folder);
  SaveTeamSounds(teamNumber, folder);
}

void WriteSidePlayers(const std::filesystem::path& folder) {
  const int teamNumber = Cursor().CurrentTeam;
  WriteSlots(folder, kPlayerFile, kPlayerRecordLength, Cursor().CurrentSide, Teams(teamNumber),
             [](int) { return true; }, &Player1);
}

void WriteSideRest(const std::filesystem::path& folder) {
  const GameFacts& game = CurrentGameFacts();
  const int teamNumber = Cursor().CurrentTeam;
  const int side = Cursor().CurrentSide;
  TeamRecord& team = Teams(teamNumber);
  const auto everySlot = [](int) { return true; };
  WriteSlots(folder, kPlayerFile2, kPlayerRecord2Length, side, team, everySlot, &Player2);
  WriteSlots(folder, kPlayerFile3, kPlayerRecord3Length, side, team, everySlot, &Player3);
  const bool inGame = game.GameInProgress;
  // During a game a filled slot gets its pitch counts written only if its player belongs to the
  // side's team; outside a game every filled slot does.
  WriteSlots(folder, kPitchCountFile, kPitchCountRecordLength, side, team,
             [&](int slot) { return !inGame || IsTeamPlayer(side, slot); }, &PitchCounts);
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (team.Roster[slot] < 1) team.Roster[slot] = 0;
  }
  WriteSlots(folder, kPlayoffStatsFile, kPlayoffStatsRecordLength, side, team, everySlot, &Playoffs);
  SaveManagerRecords(teamNumber, folder);
  Screen().RefreshBlocked = false;
}

void WriteManagerStepAtLoad(bool bothRecords, const std::filesystem::path& folder) {
  // The step's stamp stays unwritten too, so the step runs again at the
  // team's next load outside an exhibition.
  if (ExhibitionInProgress()) return;
  const int teamNumber = Cursor().CurrentTeam;
  const int side = Cursor().CurrentSide;
  if (bothRecords) {
    SaveManagerRecords(teamNumber, folder);
  } else {
    WriteManagerRecord(teamNumber, folder);
  }
  // The manager record is already written here. The player records follow only if the side holds
  // this team, as the side table would otherwise supply another team's players.
  if (side < 1 || side > kSideCount || Sides().SideTeam[side] != teamNumber) return;
  WriteSlots(folder, kPlayerFile, kPlayerRecordLength, side, Teams(teamNumber), [](int) { return true; }, &Player1);
}

}  // namespace zephra::store
