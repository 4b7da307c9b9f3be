/*
 * Repairs the daily lineups of the club at the cursors by running the table rows that match its
 * city and season. Rows act in table order on the same cells, so a later row sees what an earlier
 * one filled in. A cell is a roster slot plus a position, written as a pair through DailyLineups;
 * slot 0 means empty. The fill rows carry their slot number, while the other kinds look a named
 * player up on the current side's roster.
 */
#include <string_view>

#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr int kPitcher = 1;

// The daily lineups of months 3..10 of the club being loaded.
class DailyLineups {
 public:
  // Holds references to the team's manager and lineup records, so every write through this class
  // changes those records directly.
  explicit DailyLineups(int team) : manager_(store::Managers(team)), lineups_(store::TeamLineups(team)) {}
  std::uint8_t& Slot(int game, int spot, int month, int day) {
    return store::DailyLineupSlot(manager_, lineups_, month, day, spot, game);
  }
  std::uint8_t& Position(int game, int spot, int month, int day) {
    return store::DailyLineupMark(manager_, lineups_, month, day, spot, game);
  }
  void Set(int game, int spot, int month, int day, int slot, int position) {
    Slot(game, spot, month, day) = static_cast<std::uint8_t>(slot);
    Position(game, spot, month, day) = static_cast<std::uint8_t>(position);
  }
  bool Filled(int game, int spot, int month, int day) { return Slot(game, spot, month, day) != 0; }
  bool Filled(const LineupCell& cell) { return Filled(cell.Game, cell.Spot, cell.Month, cell.Day); }
  // Looks at the positions and not at spot 9, because a pitcher may bat anywhere in the order.
  bool HasPitcher(int game, int month, int day) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (Position(game, spot, month, day) == kPitcher) return true;
    }
    return false;
  }

 private:
  store::ManagerRecord& manager_;
  store::TeamLineupRecord& lineups_;
};

// Visits every date of months 3..10 the lineups can hold.
template <class Visit>
void ForEachSummerDate(Visit visit) {
  for (int month = 3; month <= 10; ++month) {
    // Every month runs to day 31. Dates that were not played do no harm, since the visitors below
    // skip a date whose first spot is empty.
    for (int day = 1; day <= 31; ++day) visit(month, day);
  }
}

// The roster slot of the side holding the named player, the last match
// winning; 0 = none.
int SlotOf(KeyForm form, std::string_view name, int side) {
  int found = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // There is no early exit: if slots 4 and 17 both hold the name, 17 is returned.
    if (PlayerKeys(store::Sides().SidePlayers(side, slot)).Of(form) == name) found = slot;
  }
  return found;
}

// Fills gaps in spots up to 8 of game 1 and leaves spot 9 to the pitcher rows. Occupied cells are
// never overwritten.
void FillBatters(const TeamSeasonRow& row, DailyLineups& cells) {
  // The test date decides for the whole row: with no leadoff batter there, no date is touched.
  if (!cells.Filled(1, 1, row.TestDate.Month, row.TestDate.Day)) return;
  ForEachSummerDate([&](int month, int day) {
    if (!cells.Filled(1, 1, month, day)) return;
    for (int spot = 1; spot <= 8; ++spot) {
      if (!cells.Filled(1, spot, month, day)) cells.Set(1, spot, month, day, row.Slot, row.Position);
    }
  });
}

void FillPitchers(const TeamSeasonRow& row, DailyLineups& cells) {
  const LineupCell& test = row.TestDate;
  // The row acts only if its test date has a leadoff batter but nobody in spot 9. A club whose
  // test date already has a ninth batter keeps all its cells.
  if (cells.Filled(1, 9, test.Month, test.Day) || !cells.Filled(1, 1, test.Month, test.Day)) return;
  ForEachSummerDate([&](int month, int day) {
    if (cells.Filled(1, 1, month, day) && !cells.Filled(1, 9, month, day)) cells.Set(1, 9, month, day, row.Slot, kPitcher);
  });
}

// Covers both games of a date, unlike the fill rows, and replaces whoever stands in spot 9 when no
// spot is marked as pitcher.
void NamePitcher(int slot, DailyLineups& cells) {
  for (int game = 1; game <= 2; ++game) {
    ForEachSummerDate([&](int month, int day) {
      if (!cells.Filled(game, 1, month, day) || !cells.Filled(game, 2, month, day)) return;
      if (!cells.HasPitcher(game, month, day)) cells.Set(game, 9, month, day, slot, kPitcher);
    });
  }
}

void Apply(const TeamSeasonRow& row, DailyLineups& cells, int side) {
  switch (row.Kind) {
    case LineupFix::OneCell:
      // Players and cells pair up by index and the shorter list ends the loop: three names with
      // two cells use the first two names. A name not on the roster leaves its cell alone.
      for (std::size_t k = 0; k < row.Players.size() && k < row.Cells.size(); ++k) {
        const int slot = SlotOf(row.Form, row.Players[k], side);
        const LineupCell& cell = row.Cells[k];
        if (slot != 0) cells.Set(cell.Game, cell.Spot, cell.Month, cell.Day, slot, row.Position);
      }
      return;
    case LineupFix::FillBatter: FillBatters(row, cells); return;
    case LineupFix::FillPitcher: FillPitchers(row, cells); return;
    case LineupFix::PitcherWhereNone: break;
  }
  // A row without a name, or with one not on the roster, gives slot 0 and must stop here, since
  // writing 0 would empty spot 9.
  const int slot = row.Players.empty() ? 0 : SlotOf(row.Form, row.Players.front(), side);
  if (slot != 0) NamePitcher(slot, cells);
}

}  // namespace

void ApplyTeamSeasonCorrections() {
  const store::Cursors& at = store::Cursor();
  // The team number is checked before it is used as an index for the club, manager and lineup
  // records.
  if (at.CurrentTeam < 1 || at.CurrentTeam > store::kMaxTeamNumber) return;
  const store::TeamRecord& club = store::Teams(at.CurrentTeam);
  const std::string_view city = TrimmedName(club.City.Raw());
  DailyLineups cells(at.CurrentTeam);
  for (const TeamSeasonRow& row : Corrections().Keyed().TeamSeasons) {
    if (row.City == city && row.TeamSeason == club.Season) Apply(row, cells, at.CurrentSide);
  }
}

}  // namespace zephra::ratings
