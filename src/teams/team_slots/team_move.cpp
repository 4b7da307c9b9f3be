#include "teams/team_slots/team_move.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "loading/team_load.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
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

// Record `from` of a file copied to record `to`, unless it holds it already.
void CopyRecord(const fs::path& file, std::size_t length, long from, long to) {
  store::RecordFile records(file, length);
  const std::vector<std::uint8_t> bytes = records.ReadBytes(from, length);
  if (records.ReadBytes(to, length) != bytes) records.WriteBytes(to, bytes);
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

  // The team's records move byte for byte.
  CopyRecord(folder / store::kTeamFile, store::kTeamRecordLength, from, to);
  CopyRecord(folder / store::kManagerFile, store::kManagerRecordLength, from, to);
  CopyRecord(folder / store::kManagerFile, store::kManagerRecordLength, from + 80, to + 80);
  CopyRecord(folder / store::kTeamSoundsFile, store::kTeamSoundsRecordLength, from, to);
  store::TeamSounds(to) = store::TeamSounds(from);

  // The team's players and its former players' partial seasons follow it;
  // anyone else on its list keeps his own team. Their other records hold
  // no team number and stay as they are.
  const auto team = store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(to);
  std::vector<store::PlayerRecord> players(store::kRosterSlots);
  std::vector<std::pair<long, store::PlayerRecord*>> reads;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (team.Roster[slot] > 0) reads.emplace_back(team.Roster[slot], &players[static_cast<std::size_t>(slot - 1)]);
  }
  store::RecordFile playerFile(folder / store::kPlayerFile, store::kPlayerRecordLength);
  playerFile.ReadEach(reads);
  std::vector<std::pair<long, const store::PlayerRecord*>> renamed;
  for (const auto& [number, p] : reads) {
    if (p->Team == from) p->Team = static_cast<std::int16_t>(to);
    else if (p->Team == from + 100) p->Team = static_cast<std::int16_t>(to + 100);
    else continue;
    renamed.emplace_back(number, p);
  }
  playerFile.WriteEach(renamed);

  // The old slot: open, with an empty roster, saved as the team save writes it.
  store::TeamRecord& old = store::Teams(from);
  old.InLeague = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) old.Roster[slot] = 0;
  store::Sides().SideTeam[1] = from;
  loading::SaveTeam(1);
  store::LoadLeagueTeams();
  return true;
}

}  // namespace zephra::teams
