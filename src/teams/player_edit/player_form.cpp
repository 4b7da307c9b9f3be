/*
 * Turns a roster player's two records into texts and list rows, and turns an edited form back into
 * the records. A row is the stored value less the list's first value, so ShowPlayer and SavePlayer
 * must use the same first value for a field. Showing is not read-only: it corrects some values in
 * the records first. SavePlayer overwrites names, notes and display flags whatever the form holds,
 * so it should be given a form that ShowPlayer filled.
 */
#include "teams/player_edit/player_form.h"

#include <algorithm>
#include <cctype>

#include "platform/text_helpers.h"
#include "platform/desktop/web_pages.h"
#include "ratings/clutch_rating.h"
#include "store/formulas/side_value_tables.h"
#include "store/basics/numbers.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

constexpr int kFirstYear = 1876;
constexpr int kLastYear = 2050;
// Stands for no uniform number: shown as an empty box, and stored when the box is empty.
constexpr int kNoUniform = 101;
constexpr char kImageSearch[] = "https://www.google.com/search?q=";

// The row of a value in a list of `rows` rows starting at `first`; -1 when
// the list has no row for it.
int RowOf(int value, int first, int rows) {
  // For the years, 1998 gives row 122 and 2050 the last row, 174; 2051 gives -1.
  const int row = value - first;
  return row >= 0 && row < rows ? row : -1;
}

// A selected row stored as `first` + row; no row leaves the field.
template <class Field>
void StoreRow(Field& field, int row, int first) {
  if (row >= 0) field = static_cast<Field>(row + first);
}

// A box value accepted only within 0..last.
template <class Field>
void StoreBounded(Field& field, std::string_view text, int last) {
  const double value = store::Val(text);
  // The range is tested before rounding: with a last value of 11, 11.4 is ignored rather than
  // rounded to 11. A refused value leaves the field as it was.
  if (value >= 0 && value <= last) field = static_cast<Field>(store::RoundHalfEven(value));
}

std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

PlayerForm ShowPlayer(int side, int slot) {
  PlayerForm form;
  // A side or slot outside the roster gives the form's defaults and touches no record.
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return form;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  // These corrections come before the rows are worked out, so that a low value still finds a row:
  // a fastball of 0 becomes 50 and shows as row 0.
  p.FastballSpeed = std::max<std::uint8_t>(p.FastballSpeed, 50);
  p.HoldRunners = std::min<std::uint8_t>(p.HoldRunners, 10);
  p.SBJump = std::max<std::uint8_t>(p.SBJump, 100);
  p.BatterGB = std::max<std::uint8_t>(p.BatterGB, 100);
  p.PitcherType = std::max<std::uint8_t>(p.PitcherType, 100);

  form.LastName = p.LastName.Str();
  form.FirstName = p.FirstName.Str();
  form.ShortName = p.ShortName.Str();
  form.Nickname = p2.Nickname.Str();
  form.Uniform = p.Uniform == kNoUniform ? std::string() : Number(p.Uniform);
  const std::string bats = p.Bats.Str();
  // Anything but L or R shows as the third row, which SavePlayer stores as S.
  form.BatsRow = bats == "L" ? 0 : bats == "R" ? 1 : 2;
  form.ThrowsRow = p.Throws.Str() == "L" ? 0 : 1;
  form.AgeRow = RowOf(p.Age, 1, 99);
  form.YearRow = RowOf(p.Season, kFirstYear, kLastYear - kFirstYear + 1);
  form.BatterTypeRow = RowOf(p.BatterType, 0, 3);
  form.BatGbRow = RowOf(p.BatterGB, 100, 5);
  form.BaseRunRow = RowOf(p.BaseRun, 0, 11);
  form.SBJumpRow = RowOf(p.SBJump, 100, 11);
  form.BuntSacRow = RowOf(p.BuntSac, 100, 11);
  form.BuntHitRow = RowOf(p.BuntHit, 100, 11);
  form.HitAndRunRow = RowOf(p.HitAndRun, 0, 11);
  // For a player without pitching games the four rows below stay at -1.
  form.PitchingEnabled = p.Pitching[1].G > 0;
  if (form.PitchingEnabled) {
    form.FastballRow = RowOf(p.FastballSpeed, 50, 61);
    form.SpecialtyRow = RowOf(p.SpecialtyPitch, 100, 11);
    form.PitcherTypeRow = RowOf(p.PitcherType, 100, 9);
    form.HoldRow = RowOf(p.HoldRunners, 0, 11);
  }
  // Filled for every player, but SavePlayer stores it only when the pitcher lists are enabled.
  form.ClutchRow = RowOf(p.ClutchPitching, 0, 11);
  form.SuggestedClutch = ratings::DerivedClutchPitching(p);
  // The record counts positions from 1, the form from 0.
  for (int k = 1; k <= 9; ++k) form.RangeRows[k - 1] = RowOf(p.Range[k], 0, 11);
  form.DPPivotRow = RowOf(p.DPPivot, 0, 11);
  form.PBRateRow = RowOf(p.PBRate, 0, 11);
  form.CArmRow = RowOf(p.CatcherArm, 0, 11);
  form.OFArmRow = RowOf(p.OutfieldArm, 0, 11);
  form.ShowWithBatters = p.DisplayWithBatters != 0;
  form.ShowWithPitchers = p.DisplayWithPitchers != 0;
  form.OriginalTeam = p.OriginalTeam.Str();
  // A stored 0 has no row here and gives -1, which SavePlayer turns back into 0.
  form.AvailabilityRows = {RowOf(p.AvailableFromMonth, 1, 12), RowOf(p.AvailableFromDay, 1, 31),
                           RowOf(p.AvailableToMonth, 1, 12), RowOf(p.AvailableToDay, 1, 31)};
  for (int k = 1; k <= 5; ++k) {
    // The end month decides whether a period counts: at 0 or above 12 all four values are cleared.
    // These lists have a row for 0, hence 13 month rows and 32 day rows.
    if (p.InactiveToMonth[k] == 0 || p.InactiveToMonth[k] > 12) {
      p.InactiveFromMonth[k] = p.InactiveFromDay[k] = p.InactiveToMonth[k] = p.InactiveToDay[k] = 0;
    }
    form.InactiveRows[k - 1] = {RowOf(p.InactiveFromMonth[k], 0, 13), RowOf(p.InactiveFromDay[k], 0, 32),
                                RowOf(p.InactiveToMonth[k], 0, 13), RowOf(p.InactiveToDay[k], 0, 32)};
  }
  // Widened before multiplying so that the product cannot overflow 32 bits: 450 shows as 450000.
  // SavePlayer does not read this box.
  form.OQSValue = Number(std::int64_t{store::ValueTables().PlayerSalaries(side, slot)} * 1000);
  form.Salary = Number(p2.Salary);
  form.Notes = p2.Notes.Str();
  form.HeightFeet = Number(p2.HeightFeet);
  form.HeightInches = Number(p2.HeightInches);
  form.Weight = Number(p2.Weight);
  return form;
}

void SavePlayer(int side, int slot, const PlayerForm& form) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  p.OriginalTeam = platform::Trimmed(form.OriginalTeam);
  // Clamped before it is narrowed to 32 bits: 3000000000 becomes 2147483647.
  p2.Salary = static_cast<std::int32_t>(std::clamp<std::int64_t>(store::Int(store::Val(form.Salary)), INT32_MIN, INT32_MAX));
  p2.Notes = platform::Trimmed(form.Notes);
  StoreBounded(p2.HeightFeet, form.HeightFeet, 9);
  StoreBounded(p2.HeightInches, form.HeightInches, 11);
  StoreBounded(p2.Weight, form.Weight, 999);
  p.DisplayWithBatters = form.ShowWithBatters ? 1 : 0;
  p.DisplayWithPitchers = form.ShowWithPitchers ? 1 : 0;
  if (form.PitchingEnabled) {
    StoreRow(p.SpecialtyPitch, form.SpecialtyRow, 100);
    StoreRow(p.FastballSpeed, form.FastballRow, 50);
    StoreRow(p.PitcherType, form.PitcherTypeRow, 100);
    StoreRow(p.HoldRunners, form.HoldRow, 0);
    if (form.ClutchRow >= 0) {
      // The lock needs both a change by the user and a rating other than the suggested one. It is
      // only ever set here, so going back to the suggested rating leaves an earlier lock in place.
      if (form.ClutchChanged && form.ClutchRow != form.SuggestedClutch) p.ClutchLocked = 1;
      p.ClutchPitching = static_cast<std::uint8_t>(form.ClutchRow);
    }
  }
  StoreRow(p.BuntSac, form.BuntSacRow, 100);
  StoreRow(p.BuntHit, form.BuntHitRow, 100);
  StoreRow(p.HitAndRun, form.HitAndRunRow, 0);
  StoreRow(p.SBJump, form.SBJumpRow, 100);
  StoreRow(p.BaseRun, form.BaseRunRow, 0);
  p.FirstName = platform::Trimmed(form.FirstName);
  p.LastName = platform::Trimmed(form.LastName);
  std::string shortName(platform::Trimmed(form.ShortName));
  std::string upper = shortName;
  // The cast is needed because toupper is undefined for negative char values. The upper-case copy
  // serves only the comparison; the stored name keeps its typed case.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "NONAME") shortName = platform::Trimmed(form.LastName);
  p.ShortName = shortName;
  const std::string nickname = QuotedNickname(form.Nickname);
  // The nickname is held in two places, and both must be written to agree.
  store::Sides().PlayerNicknames(side, slot) = nickname;
  p2.Nickname = nickname;
  p.Uniform = platform::Trimmed(form.Uniform).empty()
                  ? kNoUniform
                  : store::ClampToByte(store::RoundHalfEven(store::Val(form.Uniform)));
  StoreRow(p.Age, form.AgeRow, 1);
  StoreRow(p.Season, form.YearRow, kFirstYear);
  // Unlike the other lists, bats and throws have no "leave as is" row: an unselected row stores S
  // here and R below.
  p.Bats = form.BatsRow == 0 ? "L" : form.BatsRow == 1 ? "R" : "S";
  p.Throws = form.ThrowsRow == 0 ? "L" : "R";
  StoreRow(p.DPPivot, form.DPPivotRow, 0);
  StoreRow(p.PBRate, form.PBRateRow, 0);
  StoreRow(p.OutfieldArm, form.OFArmRow, 0);
  StoreRow(p.CatcherArm, form.CArmRow, 0);
  StoreRow(p.BatterType, form.BatterTypeRow, 0);
  StoreRow(p.BatterGB, form.BatGbRow, 100);
  // Any picture the list offers, but only as a plain name inside the photo folder.
  const std::string photo(platform::Trimmed(form.PendingPhoto));
  if (store::IsPictureName(photo) && store::HasPictureEnding(photo)) p.PhotoFile = photo;
  // The order must match the form's rows: start month, start day, end month, end day.
  const std::array<std::uint8_t*, 4> available{&p.AvailableFromMonth, &p.AvailableFromDay, &p.AvailableToMonth,
                                               &p.AvailableToDay};
  for (std::size_t i = 0; i < available.size(); ++i) {
    *available[i] = static_cast<std::uint8_t>(std::max(form.AvailabilityRows[i], -1) + 1);
  }
  for (int k = 1; k <= 5; ++k) {
    const std::array<int, 4>& rows = form.InactiveRows[k - 1];
    // Here the row is the value itself, so no selection stores 0 rather than leaving the field.
    p.InactiveFromMonth[k] = static_cast<std::uint8_t>(std::max(rows[0], 0));
    p.InactiveFromDay[k] = static_cast<std::uint8_t>(std::max(rows[1], 0));
    p.InactiveToMonth[k] = static_cast<std::uint8_t>(std::max(rows[2], 0));
    p.InactiveToDay[k] = static_cast<std::uint8_t>(std::max(rows[3], 0));
  }
  for (int k = 1; k <= 9; ++k) StoreRow(p.Range[k], form.RangeRows[k - 1], 0);
}

std::string ClutchCaption(int side, int slot, int suggested) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return "Clutch";
  // Compares with the rating in the record, not with an unsaved row: stored 5 and suggested 7 give
  // "Clutch(7)".
  if (store::Sides().SidePlayers(side, slot).ClutchPitching == suggested) return "Clutch";
  return "Clutch(" + std::to_string(suggested) + ")";
}

std::string QuotedNickname(std::string_view typed) {
  std::string text(platform::Trimmed(typed));
  if (!text.starts_with('\'')) text.insert(text.begin(), '\'');
  // The size test is for a lone apostrophe, which both starts and ends the text: an empty nickname
  // gets one above and its partner here. A nickname already in apostrophes is unchanged, so saving
  // again adds none.
  if (text.size() < 2 || !text.ends_with('\'')) text += '\'';
  return text;
}

std::string PhotoSearchAddress(std::string_view firstName, std::string_view lastName) {
  const std::string query =
      std::string(platform::Trimmed(firstName)) + " " + std::string(platform::Trimmed(lastName)) + " Baseball Images";
  // Encoded as a whole, since the spaces between the words cannot stand in an address.
  return kImageSearch + platform::PercentEncoded(query);
}

}  // namespace zephra::teams
