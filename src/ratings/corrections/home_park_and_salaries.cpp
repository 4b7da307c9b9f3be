/*
 * Looks a player up by name in the correction tables for a home park or a 2022 salary. The park
 * look-up returns its answer or respells a last name; the salary look-up writes into the league's
 * tables. Both use the cursors, but PlayerSlot is a roster slot for the respelling and a league
 * player's number for the salary.
 */
#include <string_view>

#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr int kSalarySeason = 2022;

// The respelling row renames only the roster player at the cursors, and
// only when he is the player asked about.
void Respell(const HomeParkRow& row, std::string_view playerName) {
  const store::Cursors& at = store::Cursor();
  if (at.CurrentSide < 1 || at.CurrentSide > store::kSideCount || at.PlayerSlot < 1 || at.PlayerSlot > store::kRosterSlots) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot);
  // The season named in the row is itself excluded: with 2000 there, respelling starts with 2001.
  if (p.Season <= row.RespellAfter || PlayerKeys(p).Of(KeyForm::Spaced) != playerName) return;
  p.LastName = row.RespeltLastName;
}

}  // namespace

int CorrectPlayerHomePark(std::string_view playerName, int yearKey) {
  const HomeParkRow* row = Corrections().HomePark(playerName);
  if (row == nullptr) return 0;
  // A row with a respelling gives no park, even when its year key matches.
  if (!row->RespeltLastName.empty()) {
    Respell(*row, playerName);
    return 0;
  }
  return row->YearKey == yearKey ? row->Park : 0;
}

void CorrectRealSalaries2022() {
  const int n = store::Cursor().PlayerSlot;
  store::LeaguePlayerTables& all = store::PlayerTables();
  // The number indexes two separate tables, so it must fit both before either is read.
  if (n < 1 || n > static_cast<int>(all.Players.size()) || n > static_cast<int>(all.Players2.size())) return;
  const store::PlayerRecord& p = all.LeaguePlayers(n);
  if (p.Season != kSalarySeason) return;
  KeyText key;
  key.Append(TrimmedName(p.LastName.Raw()));
  key.Append(", ");
  key.Append(TrimmedName(p.FirstName.Raw()));
  if (const SalaryRow* row = Corrections().Salary2022(key.View())) all.LeaguePlayers2(n).Salary = row->Salary;
}

}  // namespace zephra::ratings
