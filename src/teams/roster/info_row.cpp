/*
 * Turns one player's records into the text cells of his Info row. FillInfoTabRow takes side and
 * slot from the shared cursor, checks them, and formats each value, partly through the small text
 * functions, which give an empty or fallback text for values out of range. Filling also writes: a
 * missed-games count or a salary beyond its limit is corrected in the player's second record. The
 * last four cells depend on the league rules.
 */
#include "teams/roster/info_row.h"

#include <algorithm>

#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/roster/roster_texts.h"

namespace zephra::teams {

namespace {

std::string MonthDayText(int month, int day) {
  if (month < 1 || month > 12) return "";
  return narration::Names().MonthAbbreviations[month] + " " + std::to_string(day);
}


}  // namespace

int PrimaryPosition(const store::PlayerRecord& player) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = player.Fielding(position, 1).G;
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

std::string InfoPositionText(int position, int season, int seasonAtBats, int realSteals) {
  // Tested before the steals, so a 1965 player without at-bats but with 12 steals is still "PH".
  if (position == 10 && season < 1973) return "PH";
  if (position == 10 && seasonAtBats == 0 && realSteals > 10) return "PR";
  return narration::Names().PositionAbbreviations[std::clamp(position, 0, 12)];
}

std::string InfoInningsText(int outs) {
  if (outs <= 0) return "";
  // 137 outs make 45 innings with 2 outs left, so 45 + 0.2 is written as 45.2.
  return store::FormatNumber(outs / 3 + (outs % 3) / 10.0, "#####0.0");
}

std::string InjuryCellText(int returnMonth, int returnDay, int injuryKind) {
  std::string text;
  if (returnMonth >= 1 && returnMonth <= 98 && returnDay >= 1 && returnDay <= 98) {
    text = MonthDayText(returnMonth, returnDay);
    if (injuryKind != 0) text += "(" + narration::Names().InjuryTypeNames[std::clamp(injuryKind, 0, 255)] + ")";
  }
  // Catches the empty text left by a missing date, or by a month of 13 to 98 without an injury
  // kind.
  if (text.size() < 3) text = "No";
  // The rest marks replace the "No" set above. The higher limit must be tested first, or months
  // above 102 would end as "Rest?".
  if (returnMonth > 102) return "Rest!";
  if (returnMonth > 98) return "Rest?";
  return text;
}

std::array<std::string, 19> FillInfoTabRow() {
  std::array<std::string, 19> cells;
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // Must precede the record lookups below; a cursor on no player gives 19 empty cells.
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return cells;
  store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
  cells[3] = InfoPositionText(PrimaryPosition(p), p.Season, p.SeasonBatting.AB, p.BattingExtra[1].SB);
  if (p.Age != 0) cells[4] = std::to_string(p.Age);
  cells[5] = p.Bats.Str();
  cells[6] = p.Throws.Str();
  const store::BattingStatLine& season = p.SeasonBatting;
  const int plateAppearances = season.AB + season.BB + season.HBP + season.SH + season.SF;
  if (plateAppearances > 0) cells[7] = std::to_string(plateAppearances);
  cells[8] = InfoInningsText(p.Pitching[1].Outs);
  cells[9] = MonthDayText(p.AvailableFromMonth, p.AvailableFromDay);
  cells[10] = MonthDayText(p.AvailableToMonth, p.AvailableToDay);
  cells[11] = InjuryCellText(p.ReturnMonth, p.ReturnDay, p2.InjuryType);
  // The reference makes this a change to the stored record, not only to the cell: a count of 164
  // or more is cleared for good.
  if (p2.GamesMissedInjured > 163) p2.GamesMissedInjured = 0;
  if (p2.GamesMissedInjured > 0) cells[12] = std::to_string(p2.GamesMissedInjured);
  cells[13] = std::to_string(p.TimesDeactivated);
  cells[14] = "    " + SignedNumberText(p.ConsecutiveDaysPlayed) + "(" +
              std::to_string(store::UsageTables().SideScaledValues(side, slot)) + ")";
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.HideRealStats == 1) return cells;
  // Stays negative when the salary scale is neither 0 nor 1, which leaves both salary cells empty;
  // an amount of 0 is still shown.
  double amount = -1;
  // The table counts in units of 10,000, so 250 means 2,500,000.
  if (rules.SalaryScale == 0) amount = store::ValueTables().PlayerSalaries(side, slot) * 10000.0;
  if (rules.SalaryScale == 1) {
    // Caps the stored salary itself at the nine digits that the format below has room for.
    p2.Salary = std::min(p2.Salary, 999'999'999);
    amount = p2.Salary;
  }
  if (amount >= 0) {
    cells[15] = store::FormatNumber(amount, "###,###,###");
    // The same amount without grouping commas.
    cells[16] = store::FormatNumber(amount, "0");
  }
  cells[17] = store::FormatNumber(store::ValueTables().SideWARValues(side, slot), "####.0");
  cells[18] = store::FormatNumber(store::ValueTables().SideRatingValues(side, slot) / 10.0, "##.0");
  return cells;
}

}  // namespace zephra::teams
