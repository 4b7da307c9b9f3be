/*
 * Decides whether a correction row fits a player and, if so, carries out its writes. ApplyRow
 * first checks the key, the once-only mark, the club, the player and the row's conditions, and
 * nothing is changed until all have passed. Then texts, values, totals and batters faced are
 * written in that order, and the keys are rebuilt last if a name changed. ApplyRows tries each row
 * in turn, while ApplyFirstKeyMatch stops at the first matching key.
 */
#include "ratings/corrections/row_engine.h"

#include <algorithm>

#include "ratings/corrections/player_fields.h"
#include "store/league/league_tables.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/teams/team_record.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kCorrectedMark = 99;

bool Compares(int value, Compare test, int against) {
  switch (test) {
    case Compare::Equal: return value == against;
    case Compare::NotEqual: return value != against;
    case Compare::Below: return value < against;
    case Compare::AtMost: return value <= against;
    case Compare::Above: return value > against;
    case Compare::AtLeast: break;
  }
  return value >= against;
}

bool WritesClub(const CorrectionRow& row) {
  for (const TextAssignment& text : row.Texts) {
    if (text.Field == TextField::ClubManagerName) return true;
  }
  return false;
}

// A zero season or an empty text in a row means no demand. A row that writes the manager's name
// counts as needing a club even if it tests nothing about it, because WriteText goes through the
// club pointer without a check.
bool NeedsClub(const CorrectionRow& row) {
  return row.Form == KeyForm::City || row.Form == KeyForm::ManagerName || row.TeamSeason != 0 ||
         row.TeamSeasonBefore != 0 || !row.City.empty() || !row.CityStart.empty() ||
         !row.NotAbbreviation.empty() || WritesClub(row);
}

bool ClubMatches(const CorrectionRow& row, const store::TeamRecord& club) {
  if (row.TeamSeason != 0 && club.Season != row.TeamSeason) return false;
  if (row.TeamSeasonBefore != 0 && club.Season >= row.TeamSeasonBefore) return false;
  // The start is compared with the untrimmed city, so leading blanks count here, unlike in the
  // full city test below.
  if (!row.CityStart.empty() && !club.City.Raw().starts_with(row.CityStart)) return false;
  if (!row.NotAbbreviation.empty() && TrimmedName(club.Abbreviation.Raw()) == row.NotAbbreviation) return false;
  return row.City.empty() || TrimmedName(club.City.Raw()) == row.City;
}

bool PlayerMatches(const CorrectionRow& row, const CorrectionTarget& target) {
  const PlayerRecord& p = target.Player;
  // Season minus age stands for the birth year: 1950 and age 30 give 1920, which passes for a
  // BornBefore of 1921 but not of 1920.
  if (row.BornBefore != 0 && p.Season - p.Age >= row.BornBefore) return false;
  if (row.TransactionDates && store::League().LeagueRules.UseTransactionDates == 0) return false;
  if (row.SideCity.empty()) return true;
  return target.SideClub != nullptr && TrimmedName(target.SideClub->City.Raw()) == row.SideCity;
}

std::string_view RowKeyText(const CorrectionRow& row, const CorrectionTarget& target) {
  switch (row.Form) {
    case KeyForm::City: return target.Club == nullptr ? std::string_view() : TrimmedName(target.Club->City.Raw());
    case KeyForm::ManagerName:
      return target.Club == nullptr ? std::string_view() : TrimmedName(target.Club->ManagerName.Raw());
    default: return target.Keys.Of(row.Form);
  }
}

// Whether the text changed one of the name fields the keys are built from.
bool WriteText(const TextAssignment& text, CorrectionTarget& target) {
  PlayerRecord& p = target.Player;
  switch (text.Field) {
    case TextField::FirstName: p.FirstName = text.Text; return true;
    case TextField::LastName: p.LastName = text.Text; return true;
    case TextField::ShortName: p.ShortName = text.Text; return true;
    // Bats and throws are not part of any key, so changing them calls for no rebuild.
    case TextField::Bats: p.Bats = text.Text; return false;
    case TextField::Throws: p.Throws = text.Text; return false;
    case TextField::ClubManagerName: break;
  }
  target.Club->ManagerName = text.Text;
  return false;
}

// Set writes in any case, Floor only raises and Cap only lowers. With a row value of 5, Floor
// turns 3 into 5 and leaves 7, while Cap turns 7 into 5 and leaves 3.
void WriteValue(const Assignment& value, CorrectionTarget& target) {
  NumberField field = FieldOf(target.Player, target.Extended, value.Field);
  const int now = field.Get();
  const bool write = value.How == Write::Set || (value.How == Write::Floor && now < value.Value) ||
                     (value.How == Write::Cap && now > value.Value);
  if (write) field.Set(value.Value);
}

}  // namespace

bool Holds(PlayerRecord& player, const Condition& condition) {
  return Compares(FieldOf(player, condition.Field).Get(), condition.Test, condition.Value);
}

bool KeyMatches(const CorrectionRow& row, const CorrectionTarget& target) {
  // Without a club the key text would be empty and could equal an empty row key, so the row is
  // refused before comparing.
  if ((row.Form == KeyForm::City || row.Form == KeyForm::ManagerName) && target.Club == nullptr) return false;
  const std::string_view key = RowKeyText(row, target);
  return key == row.Key || std::find(row.OtherKeys.begin(), row.OtherKeys.end(), key) != row.OtherKeys.end();
}

bool ApplyRow(const CorrectionRow& row, CorrectionTarget& target) {
  if (!KeyMatches(row, target)) return false;
  // The mark is only read here; applying a row does not set it.
  if (row.OnceOnly && target.Extended.CorrectionsAppliedMark == kCorrectedMark) return false;
  if (NeedsClub(row) && (target.Club == nullptr || !ClubMatches(row, *target.Club))) return false;
  if (!PlayerMatches(row, target)) return false;
  for (const Condition& condition : row.Conditions) {
    const NumberField field = FieldOf(target.Player, target.Extended, condition.Field);
    if (!Compares(field.Get(), condition.Test, condition.Value)) return false;
  }
  bool renamed = false;
  // WriteText stands before the || so that it still runs after an earlier text has changed a name.
  for (const TextAssignment& text : row.Texts) renamed = WriteText(text, target) || renamed;
  for (const Assignment& value : row.Values) WriteValue(value, target);
  // Totals are summed after the values are written, so they include the row's new left and right
  // numbers and replace a total the row wrote for a chosen counter.
  if (row.RecomputeBatting != 0) RecomputeTotals(target.Player, false, row.RecomputeBatting);
  if (row.RecomputeAgainst != 0) RecomputeTotals(target.Player, true, row.RecomputeAgainst);
  if (row.BattersFacedFromAgainst) {
    const store::BattingStatLine& a = target.Player.SeasonAgainst;
    // Uses the against totals just recomputed: 500 at bats, 40 walks, 3 hit batters, 4 sacrifice
    // flies and 5 sacrifice hits give 552.
    NumberField(target.Player.Pitching[1].BF).Set(a.AB + a.BB + a.HBP + a.SF + a.SH);
  }
  if (renamed && !target.KeepKeys) target.Keys.Build(target.Player);
  return true;
}

void ApplyRows(std::span<const CorrectionRow> rows, CorrectionTarget& target) {
  for (const CorrectionRow& row : rows) ApplyRow(row, target);
}

void ApplyFirstKeyMatch(std::span<const CorrectionRow> rows, CorrectionTarget& target) {
  for (const CorrectionRow& row : rows) {
    if (!KeyMatches(row, target)) continue;
    // The result is ignored on purpose of the rule: a row whose key fits but whose conditions fail
    // still ends the search.
    ApplyRow(row, target);
    return;
  }
}

}  // namespace zephra::ratings
