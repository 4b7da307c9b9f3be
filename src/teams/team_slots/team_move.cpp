#include "teams/team_slots/team_move.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "game/state.h"
#include "store/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/league_team_loader.h"
#include "store/league/league_teams.h"
#include "store/load_services.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/sides.h"
#include "teams/team_slots/board_model.h"
#include "teams/team_slots/division_slots.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

// The division's number within its league: 1..4 for both leagues' first
// four, 5 and 6 for the two that follow.
int DivisionInLeague(int division) {
  if (division <= 4) return division;
  if (division <= 10) return division - 4;
  return division - 6;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Heading(int division) {
  const int row = store::DivisionLeague(division);
  return "   " + Upper("League " + std::to_string(row) + " " + LeagueRowName(row) + "   Division " +
                       std::to_string(DivisionInLeague(division)) + " " +
                       store::League().LeagueRules.DivisionNames[division].Str());
}

// Renames a team in the games of one file and of its table in memory,
// writing only the records that change.
template <class Record, class Game>
void RenameInGames(const fs::path& file, std::size_t length, std::span<Record> table, int from, int to,
                   bool bothSides, Game game) {
  const auto rename = [&](Record& record) {
    store::ScheduleRecord& g = game(record);
    bool changed = false;
    if (g.VisitorTeam == from) {
      g.VisitorTeam = static_cast<std::uint8_t>(to);
      changed = true;
    }
    if ((bothSides || !changed) && g.HomeTeam == from) {
      g.HomeTeam = static_cast<std::uint8_t>(to);
      changed = true;
    }
    return changed;
  };
  store::RecordFile records(file, length);
  std::vector<Record> stored;
  records.ReadAll(records.CountRecordsRounded(), stored);
  std::vector<std::pair<long, const Record*>> changed;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (rename(stored[i])) changed.emplace_back(static_cast<long>(i) + 1, &stored[i]);
  }
  records.WriteEach(changed);
  for (Record& record : table) rename(record);
}

// The players of side 1's roster slots (entries above 0), with the file
// table each lives in.
template <class Record>
void WriteRoster(const fs::path& file, std::size_t length, int team, store::PerSlot<Record>& side,
                 bool (*keep)(int slot)) {
  std::vector<std::pair<long, const Record*>> records;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int number = store::Teams(team).Roster[slot];
    if (number > 0 && keep(slot)) records.emplace_back(number, &side(1, slot));
  }
  store::RecordFile(file, length).WriteEachChanged(records);
}

bool AnySlot(int) { return true; }

// During a game only the team's own players' pitch counts are written.
bool OwnPlayerInGame(int slot) {
  return !game::Game().GameInProgress || store::Sides().SidePlayers(1, slot).Team == store::Cursor().CurrentTeam;
}

void LoadIntoSideOne(int team) {
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = team;
  store::Sides().SideTeam[1] = team;
  store::LoadServiceTable().LoadTeam();
}

}  // namespace

std::vector<MoveLine> MoveListLines() {
  std::vector<MoveLine> lines;
  for (int d : BoardDivisionOrder(false)) {
    lines.push_back({Heading(d), -1, 0});
    int place = 0;
    for (int t : DivisionSlots(d)) {
      ++place;
      std::string text = (place < 10 ? " " : "") + std::to_string(place) + " ";
      const store::TeamRecord& team = store::Teams(t);
      if (team.InLeague == 1) {
        lines.push_back({text + std::string(team.City.Raw()), t, t});
      } else {
        lines.push_back({text + "*** Available Location ***", 0, t});
      }
    }
  }
  return lines;
}

bool MoveTeam(int from, int to) {
  if (!store::IsTeamNumber(from) || store::Teams(from).InLeague != 1) return false;
  if (!store::IsTeamNumber(to) || store::Teams(to).InLeague == 1) return false;
  const fs::path folder = store::Folders().LeagueFolder;
  store::LeagueTables& league = store::League();

  const auto scheduled = static_cast<std::size_t>(std::clamp(league.ScheduleCount, 0, store::kScheduleCapacity));
  RenameInGames(folder / league.ScheduleFileName, store::kScheduleRecordLength,
                std::span<store::ScheduleRecord>(&*league.Schedule.begin(), scheduled), from, to, false,
                [](store::ScheduleRecord& g) -> store::ScheduleRecord& { return g; });
  RenameInGames(folder / store::kGameScoresFile, store::kGameScoreRecordLength,
                std::span<store::GameScoreRecord>(league.GameScores), from, to, true,
                [](store::GameScoreRecord& g) -> store::ScheduleRecord& { return g.Game; });

  LoadIntoSideOne(from);
  store::Sides().SideTeam[1] = to;
  store::Cursor().CurrentTeam = to;
  store::Teams(to) = store::Teams(from);
  store::Managers(to) = store::Managers(from);
  store::TeamLineups(to) = store::TeamLineups(from);
  store::TeamSounds(to) = store::TeamSounds(from);
  store::Teams(to).InLeague = 1;
  // The team's players and its former players' partial seasons follow it;
  // anyone else on its list keeps his own team.
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    std::int16_t& team = sides.SidePlayers(1, slot).Team;
    if (team == from) team = static_cast<std::int16_t>(to);
    else if (team == from + 100) team = static_cast<std::int16_t>(to + 100);
  }
  store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).WriteChanged(to, store::Teams(to));
  store::RecordFile managers(folder / store::kManagerFile, store::kManagerRecordLength);
  managers.WriteChanged(to, store::Managers(to));
  managers.WriteChanged(to + 80, store::TeamLineups(to));
  store::RecordFile(folder / store::kTeamSoundsFile, store::kTeamSoundsRecordLength)
      .WriteChanged(to, store::TeamSounds(to));
  store::TeamRecord& moved = store::Teams(to);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (moved.Roster[slot] < 1) moved.Roster[slot] = 0;
  }
  WriteRoster(folder / store::kPlayerFile, store::kPlayerRecordLength, to, sides.SidePlayers, AnySlot);
  WriteRoster(folder / store::kPlayerFile3, store::kPlayerRecord3Length, to, sides.SidePlayers3, AnySlot);
  WriteRoster(folder / store::kPitchCountFile, store::kPitchCountRecordLength, to, sides.SidePitchCounts,
              OwnPlayerInGame);
  WriteRoster(folder / store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength, to, sides.SidePlayoffStats,
              AnySlot);

  // The old slot: open, with an empty roster, saved as the team save writes it.
  store::TeamRecord& old = store::Teams(from);
  old.InLeague = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) old.Roster[slot] = 0;
  store::Cursor().CurrentTeam = from;
  sides.SideTeam[1] = from;
  store::LoadServiceTable().SaveTeam();
  store::LoadLeagueTeams();
  return true;
}

}  // namespace zephra::teams
