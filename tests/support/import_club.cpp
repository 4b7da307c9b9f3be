/*
 * Writes a small league holding one club. WriteTestTeam must run first, because the later steps
 * read its player and team records back, change a few fields and write them again.
 */
#include "support/import_club.h"

#include <cstdint>
#include <string>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "support/test_league.h"

namespace zephra::test {

namespace {

// One value for all five ratings set below; what matters there is that they are filled in.
constexpr std::uint8_t kMiddleRating = 105;

}  // namespace

void WriteImportClub(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WriteTestTeam(folder, kImportClub, 1, kImportClubPlayers);
  store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int k = 1; k <= kImportClubPlayers; ++k) {
    auto p = players.Read<store::PlayerRecord>(k);
    p.LastName = "Import" + std::to_string(k);
    p.ShortName = p.LastName.Str();
    // Rated as a league this program keeps them, so opening the league
    // after the import derives no ratings afresh.
    for (std::uint8_t* rating : {&p.BuntSac, &p.BuntHit, &p.SBJump, &p.BatterGB, &p.PitcherType}) *rating = kMiddleRating;
    players.Write(k, p);
  }
  store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  auto club = teams.Read<store::TeamRecord>(kImportClub);
  // Emptied only in the team record: all the player records stay in the player file.
  club.Roster[kImportClubEmptySlot] = 0;
  teams.Write(kImportClub, club);
}

}  // namespace zephra::test
