/*
 * Shows the card of any league player by loading him into side 1, slot 1, where the card reads its
 * data. His records are read or copied there, his rating, salary and WAR are worked out, and the
 * window request is filled before the caller's show function runs. Two helpers then adjust what is
 * shown: one corrects a home park, the other works out pitch data for that same slot. Side 1, the
 * cursor and the value tables are shared state that this code overwrites.
 */
#include "teams/card/league_player_card.h"

#include <filesystem>

#include "narration/reference/reference_tables.h"
#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "ratings/state.h"
#include "store/state/cursors.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

// One slot's three values, held together so they can be saved and put back around the valuation.
struct SideValues {
  std::int32_t Rating = 0;
  std::int32_t Salary = 0;
  double War = 0;
};

// The valuation also writes the side tables at (1, player number) for
// numbers up to 100: that slot's values are kept.
SideValues ValuesAt(int slot) {
  const store::SideValueTables& side = store::ValueTables();
  return {side.SideRatingValues(1, slot), side.PlayerSalaries(1, slot), side.SideWARValues(1, slot)};
}

void PutValues(int slot, const SideValues& values) {
  store::SideValueTables& side = store::ValueTables();
  side.SideRatingValues(1, slot) = values.Rating;
  side.PlayerSalaries(1, slot) = values.Salary;
  side.SideWARValues(1, slot) = values.War;
}

}  // namespace

bool ShowLeaguePlayerCard(int player, gamescreen::PlayerWindowRequest options, const std::function<void()>& show,
                          void (*prepare)(store::PlayerRecord&)) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Player numbers start at 1; one outside the loaded table shows nothing and changes no state.
  if (player < 1 || player > static_cast<int>(all.Players.size())) return false;
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  // A traded player's combined line lives in memory past the file's
  // records: his card shows it as the lists do, where a read past the
  // file's end would give, and leave in the lists, an empty record.
  const bool inFile = player <= store::CountLeaguePlayers(folder);
  if (inFile) {
    store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Read(player, all.LeaguePlayers(player));
  }
  // Runs before the copy to side 1, so its changes reach the card. It works on the league table's
  // own entry, so they also remain there.
  if (prepare != nullptr) prepare(all.LeaguePlayers(player));
  store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& record = all.LeaguePlayers(player);
  sides.SidePlayers(1, 1) = record;
  sides.SideTeam[1] = record.Team;
  if (inFile) {
    store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length).Read(player, sides.SidePlayers2(1, 1));
    store::RecordFile(folder / store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength)
        .Read(player, sides.SidePlayoffStats(1, 1));
    // His lines against each opponent, which the card's "vs Team" tab shows.
    store::RecordFile(folder / store::kPlayerFile3, store::kPlayerRecord3Length).Read(player, sides.SidePlayers3(1, 1));
  } else {
    sides.SidePlayers2(1, 1) = all.LeaguePlayers2(player);
    // Cleared so that the previous player's playoff and opponent lines don't show on this card.
    sides.SidePlayoffStats(1, 1) = {};
    sides.SidePlayers3(1, 1) = {};
  }
  // The cursor isn't put back at the end: after the card it still points to this player's team,
  // side 1 and slot 1.
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentTeam = record.Team;
  cursor.CurrentSide = 1;
  cursor.StatSet = 1;
  // For player 37 the valuation would overwrite slot 37 of side 1, so its values are saved here
  // and put back below.
  const bool sharesSlot = player <= store::kRosterSlots;
  const SideValues kept = sharesSlot ? ValuesAt(player) : SideValues{};
  // The slot holds the league player number during the valuation only; the card itself needs slot
  // 1.
  cursor.PlayerSlot = player;
  ratings::SetRatingSalaryWAR();
  cursor.PlayerSlot = 1;
  const ratings::LeagueValueTables& values = ratings::LeagueValues();
  // A table too short to hold this player gives 0 for that value; entries are stored from index 0,
  // hence player - 1.
  const SideValues shown{values.RatingValues.size() >= static_cast<std::size_t>(player) ? values.RatingValues[player - 1] : 0,
                         values.SalaryValues.size() >= static_cast<std::size_t>(player) ? values.SalaryValues[player - 1] : 0,
                         values.WARValues.size() >= static_cast<std::size_t>(player) ? values.WARValues[player - 1] : 0};
  // The kept values go back first. For player 1 both writes hit slot 1, and the shown values must
  // be the ones that remain.
  if (sharesSlot) PutValues(player, kept);
  PutValues(1, shown);
  // Only the shown slot: the other sides may hold a team in use.
  sides.PlayerNicknames(1, 1).clear();

  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  request = options;
  // These two fields replace whatever the caller's options held: the card reads slot 1, while the
  // league number is passed separately.
  request.SelectedPlayerSlot = 1;
  request.LeaderPlayerNumber = player;
  show();
  // The request is cleared as soon as show returns, so show must not return while the window still
  // needs it.
  request = gamescreen::PlayerWindowRequest{};
  return true;
}

// Touches only records with this season and park number; if the lookup gives no positive park, the
// record keeps the one it has.
void CorrectShownHomePark(store::PlayerRecord& p) {
  if (p.Season != 2010 || p.HomePark != 158) return;
  const int park =
      ratings::CorrectPlayerHomePark(p.FirstName.Str() + " " + p.LastName.Str(), p.SeasonBatting.AB + p.Pitching[1].G);
  if (park > 0) p.HomePark = static_cast<std::int16_t>(park);
}

// Points the cursor at side 1, slot 1 for the two calls and then restores the side and slot, so a
// caller's own position is kept.
void WorkOutShownPitches() {
  store::Cursors& cursor = store::Cursor();
  const int keptSide = cursor.CurrentSide;
  const int keptSlot = cursor.PlayerSlot;
  cursor.CurrentSide = 1;
  cursor.PlayerSlot = 1;
  const store::PlayerRecord& copy = store::Sides().SidePlayers(1, 1);
  // Values from 100 to 150, both included, are left alone; one outside, such as 0, has the
  // repertoire worked out.
  if (copy.SpecialtyPitch > 150 || copy.SpecialtyPitch < 100) narration::SetPitchRepertoire();
  // Likewise a speed from 50 to 100 is kept as it is.
  if (copy.FastballSpeed > 100 || copy.FastballSpeed < 50) ratings::SetPitchVelocity();
  cursor.CurrentSide = keptSide;
  cursor.PlayerSlot = keptSlot;
}

}  // namespace zephra::teams
