/*
 * Applies the rows of `FixUps()` to one player record, scanning the table of each kind from start
 * to end, so an empty table leaves the record alone. Names are matched trimmed, often together
 * with a season, age or rating condition, and a match writes straight into the record. The
 * nickname lookup differs: it compares capitals and returns its result instead of storing it.
 */
#include "store/team_load/repairs/player_fix_ups.h"

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/state/state.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "store/team_load/repairs/fix_up_keys.h"

namespace zephra::store {

namespace {

void SetLastName(PlayerRecord& player, const std::string& name) {
  player.LastName = name;
  player.ShortName = name;
}

}  // namespace

void RetireByRow(PlayerRecord& p) {
  for (const RetiredPlayerRow& row : FixUps().RetiredPlayers) {
    if (p.Season == row.Season && SameText(p.LastName.Raw(), row.LastName) && p.Age > 50) p.Team = 0;
  }
}

void FixAgainstLines(PlayerRecord& p, const PlayerRepairContext& context) {
  for (const AgainstLinesRow& row : FixUps().AgainstLines) {
    if (context.TeamSeason != row.Season || context.TeamNumber != row.Team || !SameText(context.TeamCity, row.City) ||
        !SameText(p.ShortName.Raw(), row.ShortName)) {
      continue;
    }
    // Walks and strikeouts of the two hand lines stay, as do the season line's at-bats and hits.
    for (int hand = 1; hand <= 2; ++hand) {
      BattingStatLine& line = p.Against(1, hand);
      line.AB = 0;
      line.H = 0;
      line.Doubles = 0;
      line.Triples = 0;
      line.HR = 0;
    }
    p.SeasonAgainst.HR = 0;
  }
}

void FixLastNameSpelling(PlayerRecord& p) {
  for (const LastNameSpellingRow& row : FixUps().LastNameSpellings) {
    // The scan goes on after a match, so a later row is compared with the name already corrected.
    if (SameText(p.LastName.Raw(), row.LastName)) SetLastName(p, row.Correct);
  }
}

void FixCatcherArm(PlayerRecord& p) {
  for (const CatcherArmRow& row : FixUps().CatcherArms) {
    if (p.Season == row.Season && SameText(p.LastName.Raw(), row.LastName) && p.CatcherArm == 0) p.CatcherArm = 5;
  }
}

void FixPlayerNotes(const PlayerRecord& p, PlayerRecord2& x) {
  for (const PlayerNotesRow& row : FixUps().PlayerNotes) {
    if (SameText(p.FirstName.Raw(), row.FirstName) && SameText(p.LastName.Raw(), row.LastName) &&
        p.Season > row.AfterSeason) {
      x.Notes = "";
    }
  }
}

void FixNameByBirthYear(PlayerRecord& p) {
  for (const BirthYearSpellingRow& row : FixUps().BirthYearSpellings) {
    // The birth year is season minus age: a player aged 30 in 1985 matches a row for 1955.
    if (SameText(p.LastName.Raw(), row.LastName) && SameText(p.FirstName.Raw(), row.FirstName) &&
        p.Season - p.Age == row.BirthYear) {
      SetLastName(p, row.Correct);
    }
  }
}

std::optional<std::string> FixedNickname(const PlayerRecord& p) {
  const std::string first = UpperText(p.FirstName.Str());
  const std::string last = UpperText(p.LastName.Str());
  for (const NicknameRow& row : FixUps().Nicknames) {
    // The row is compared as it stands, so its names must be in capitals; the first match wins.
    if (first == row.FirstName && last == row.LastName) return row.Nickname;
  }
  return std::nullopt;
}

}  // namespace zephra::store
