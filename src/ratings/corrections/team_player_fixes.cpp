/*
 * Writes the roster dates listed for the player at the cursors into his fields, finding the row by
 * a key made of his club's city and his name. A player without a club, with the corrected mark in
 * his extended record, or without a row is left as he was. The mark is tested here but not set.
 */
#include "ratings/corrections/corrected_player.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_fields.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/stat_corrections.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/teams/team_record.h"

namespace zephra::ratings {

namespace {

constexpr std::uint8_t kCorrectedMark = 99;

}  // namespace

void ApplyTeamPlayerFixes() {
  CorrectedPlayer corrected = AtCursors();
  const store::TeamRecord* club = corrected.Target.Club;
  if (club == nullptr || corrected.Extended.CorrectionsAppliedMark == kCorrectedMark) return;
  const TeamCityRow* row = Corrections().TeamCity(CityKey(club->City.Raw(), corrected.Player).View());
  if (row == nullptr) return;
  for (const Assignment& date : row->Dates) FieldOf(corrected.Player, date.Field).Set(date.Value);
}

}  // namespace zephra::ratings
