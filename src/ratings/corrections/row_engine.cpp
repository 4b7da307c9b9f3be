#include "ratings/corrections/row_engine.h"

#include "ratings/corrections/player_fields.h"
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

bool NeedsClub(const CorrectionRow& row) {
  return row.Form == KeyForm::City || row.TeamSeason != 0 || !row.City.empty() || WritesClub(row);
}

bool KeyMatches(const CorrectionRow& row, const CorrectionTarget& target) {
  if (row.Form != KeyForm::City) return target.Keys.Of(row.Form) == row.Key;
  return target.Club != nullptr && TrimmedName(target.Club->City.Raw()) == row.Key;
}

bool ClubMatches(const CorrectionRow& row, const store::TeamRecord& club) {
  if (row.TeamSeason != 0 && club.Season != row.TeamSeason) return false;
  return row.City.empty() || TrimmedName(club.City.Raw()) == row.City;
}

// Whether the text changed one of the name fields the keys are built from.
bool WriteText(const TextAssignment& text, CorrectionTarget& target) {
  PlayerRecord& p = target.Player;
  switch (text.Field) {
    case TextField::FirstName: p.FirstName = text.Text; return true;
    case TextField::LastName: p.LastName = text.Text; return true;
    case TextField::ShortName: p.ShortName = text.Text; return true;
    case TextField::Bats: p.Bats = text.Text; return false;
    case TextField::Throws: p.Throws = text.Text; return false;
    case TextField::ClubManagerName: break;
  }
  target.Club->ManagerName = text.Text;
  return false;
}

void WriteValue(const Assignment& value, PlayerRecord& player) {
  NumberField field = FieldOf(player, value.Field);
  const int now = field.Get();
  const bool write = value.How == Write::Set || (value.How == Write::Floor && now < value.Value) ||
                     (value.How == Write::Cap && now > value.Value);
  if (write) field.Set(value.Value);
}

}  // namespace

bool Holds(PlayerRecord& player, const Condition& condition) {
  return Compares(FieldOf(player, condition.Field).Get(), condition.Test, condition.Value);
}

bool ApplyRow(const CorrectionRow& row, CorrectionTarget& target) {
  if (!KeyMatches(row, target)) return false;
  if (row.OnceOnly && target.Extended.CorrectionsAppliedMark == kCorrectedMark) return false;
  if (NeedsClub(row) && (target.Club == nullptr || !ClubMatches(row, *target.Club))) return false;
  for (const Condition& condition : row.Conditions) {
    if (!Holds(target.Player, condition)) return false;
  }
  bool renamed = false;
  for (const TextAssignment& text : row.Texts) renamed = WriteText(text, target) || renamed;
  for (const Assignment& value : row.Values) WriteValue(value, target.Player);
  if (row.RecomputeBatting != 0) RecomputeTotals(target.Player, false, row.RecomputeBatting);
  if (row.RecomputeAgainst != 0) RecomputeTotals(target.Player, true, row.RecomputeAgainst);
  if (row.BattersFacedFromAgainst) {
    const store::BattingStatLine& a = target.Player.SeasonAgainst;
    NumberField(target.Player.Pitching[1].BF).Set(a.AB + a.BB + a.HBP + a.SF + a.SH);
  }
  if (renamed) target.Keys.Build(target.Player);
  return true;
}

void ApplyRows(std::span<const CorrectionRow> rows, CorrectionTarget& target) {
  for (const CorrectionRow& row : rows) ApplyRow(row, target);
}

}  // namespace zephra::ratings
