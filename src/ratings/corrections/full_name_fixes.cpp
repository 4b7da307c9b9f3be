/*
 * Runs the full-name corrections on the one player the cursors point at, alternating rows from the
 * correction tables with rules computed from his own figures. The record, its extended record, its
 * name keys and the target of the row helpers travel together in one corrected player. Each step
 * works on what the steps before it left, so the order of the calls is part of the result. Marks
 * on the extended record hold back the first-name pass and the 2017 date rows.
 */
#include "ratings/corrections/corrected_player.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/full_name_rules.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"
#include "ratings/stat_corrections.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr std::uint8_t kFirstNamesFixed = 123;
constexpr std::uint8_t kCorrectedMark = 99;
constexpr int kNegroLeague = 5;
constexpr int kFirstSwitchHitterSeason = 1934;
constexpr int kLastSwitchHitterSeason = 1938;
constexpr int kPitcherBattingSeason = 1927;
constexpr int kTransactionDateSeason = 2017;

bool SwitchHitterListApplies(const PlayerRecord& p) {
  return p.League == kNegroLeague && p.Season >= kFirstSwitchHitterSeason && p.Season <= kLastSwitchHitterSeason &&
         p.Bats.Str() == "R";
}

// A 1927 pitcher of more than two games with no batting gets his batting
// from a row; his games played are his games pitched when he has none.
void GivePitchersBatting(std::span<const CorrectionRow> rows, CorrectionTarget& target) {
  PlayerRecord& p = target.Player;
  const store::BattingStatLine& t = p.SeasonBatting;
  // This is tested once, before the loop, so a row that gives him at-bats does not keep a later
  // matching row from being applied as well.
  if (p.Season != kPitcherBattingSeason || p.Pitching[1].G <= 2 || t.AB + t.BB != 0) return;
  for (const CorrectionRow& row : rows) {
    if (!ApplyRow(row, target)) continue;
    if (p.BattingExtra[1].G == 0) p.BattingExtra[1].G = p.Pitching[1].G;
  }
}

bool TransactionDatesApply(const PlayerRecord& p, const store::PlayerRecord2& extended) {
  return p.Season == kTransactionDateSeason && store::League().LeagueRules.UseTransactionDates != 0 &&
         extended.CorrectionsAppliedMark != kCorrectedMark;
}

}  // namespace

void ApplySwitchHitterList() {
  const store::Cursors& at = store::Cursor();
  PlayerRecord& p = store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot);
  // The key is built from the record as it stands now, after the first-name pass, in the "Last
  // First" form of the switch-hitter list. Another separator would match no line of it.
  KeyText key;
  key.Append(TrimmedName(p.LastName.Raw()));
  key.Append(" ");
  key.Append(TrimmedName(p.FirstName.Raw()));
  // Season, league and bats letter are not tested here but by ApplyFullNameFixes before the call.
  // Called directly, this makes a switch hitter of whichever listed player is at the cursors.
  if (Corrections().IsSwitchHitter(key.View())) p.Bats = "S";
}

void ApplyFullNameFixes() {
  CorrectedPlayer corrected = AtCursors();
  const FullNameTables& rows = Corrections().Keyed().FullNames;
  PlayerRecord& p = corrected.Player;
  CorrectionTarget& target = corrected.Target;
  // Up to the entry fielding rows, rows compare the names the pass found.
  target.KeepKeys = true;
  ApplyFirstKeyMatch(rows.SectionA, target);
  ApplyFirstKeyMatch(rows.SectionB, target);
  RaiseRunsAllowedToEarned(p);
  SetRangesFromGames(p);
  ApplyRows(rows.EntryRows, target);
  FillCaughtStealingAtSecond(p);
  ApplyRows(rows.EntryFieldingRows, target);
  target.KeepKeys = false;
  // Rows above may have renamed him. With KeepKeys off and the keys built anew, the rows from here
  // on match his present name.
  corrected.Keys.Build(p);
  ApplyRows(rows.FieldingRows, target);
  ClearImpossibleDoublePlays(p);
  ApplyRows(rows.RowsAfterDoublePlays, target);
  SetMissingPivot(p);
  ApplyRows(rows.ManagerRows, target);
  // The mark limits the first-name pass to one run for a record. That pass finds the player
  // through the cursors, not through an argument, so they must still point at him. It can change
  // his last and first name, hence the second building of the keys.
  if (corrected.Extended.FirstNameFixMark != kFirstNamesFixed) {
    CorrectPlayerFirstNames();
    corrected.Extended.FirstNameFixMark = kFirstNamesFixed;
    corrected.Keys.Build(p);
  }
  ApplyRows(rows.RowsAfterFirstNames, target);
  GivePitchersBatting(rows.Pitchers1927, target);
  ApplyRows(rows.RowsBeforeSwitchHitters, target);
  // Only a batter whose letter is "R" at this point is looked up, so the rows just above can still
  // decide whether the list applies, and the rows just below see its result.
  if (SwitchHitterListApplies(p)) ApplySwitchHitterList();
  ApplyRows(rows.RowsAfterSwitchHitters, target);
  if (store::IsProjectionLeague(store::Folders().LeagueFolder.native())) EstimateProjectionRunsBattedIn(p);
  ApplyRows(rows.RowsAfterProjection, target);
  if (TransactionDatesApply(p, corrected.Extended)) ApplyRows(rows.Dates2017, target);
  ApplyRows(rows.LastRows, target);
  ApplyRows(rows.ClubSeasonRows, target);
}

}  // namespace zephra::ratings
