/*
 * Derives three role levels from 0 to 2 from a pitcher's games, starts and saves, and runs this
 * over the whole player file once per league. The league pass reads each record from the file into
 * the in-memory table, repairs it there and writes back only records that changed. The
 * single-player repair touches no file, so it can be used on any record in memory.
 */
#include <algorithm>

#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/league/league_tables.h"

namespace zephra::shell {

namespace {

constexpr int kMostGames = 115;

// Both bounds are exclusive: a share of exactly 0.25 against a `full` of 0.25 gives 1, and exactly
// 0.05 gives 0.
int Level(double share, double full) { return share > full ? 2 : share > 0.05 ? 1 : 0; }

}  // namespace

bool RepairPitcherRoles(store::PlayerRecord& p) {
  store::PitchingStatLine& line = p.Pitching[1];
  if (line.G == 0) return false;
  // The starter's share is taken before the counts are held to their bounds.
  int starter = Level(static_cast<double>(line.GS) / line.G, 0.25);
  line.GS = std::min(line.GS, line.G);
  // Lowering the games can leave the starts above them again, so the starts are held a second
  // time. The held counts stay in the record.
  line.G = std::min<std::uint8_t>(line.G, kMostGames);
  line.GS = std::min(line.GS, line.G);
  const int games = line.G;
  const int starts = line.GS;
  int reliever = Level(static_cast<double>(games - starts) / games, 0.3);
  int closer = 0;
  // The test keeps a pitcher who only started from dividing by zero relief games.
  if (starts < games) closer = Level(static_cast<double>(line.Sv) / (games - starts), 0.2);
  if (line.Sv == 0) closer = 0;
  if (starts == 0) starter = 0;
  if (starts == games) {
    reliever = 0;
    closer = 0;
    starter = 2;
  }
  // A closer is at least as much a reliever. With 60 games, 45 starts and 4 saves the relief share
  // 0.25 gives 1, the save share 4/15 gives 2, and the reliever level rises to 2.
  reliever = std::max(reliever, closer);
  p.StarterRating = static_cast<std::uint8_t>(starter);
  p.ReliefRating = static_cast<std::uint8_t>(reliever);
  p.CloserRating = static_cast<std::uint8_t>(closer);
  return true;
}

void CorrectPitcherRoles() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.PitcherRolesFlag == 145) return;
  // Marked and saved before the pass, so later loads return above even if this pass stops midway.
  rules.PitcherRolesFlag = 145;
  store::SaveLeagueRules();
  store::LeaguePlayerTables& all = store::PlayerTables();
  const int count = all.LeaguePlayerCount;
  if (all.Players.size() < static_cast<std::size_t>(count)) all.Players.resize(static_cast<std::size_t>(count));
  store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    players.Read(n, p);
    // Whole encoded records are compared because the repair may change the pitching counts as well
    // as the ratings.
    const std::vector<std::uint8_t> before = store::EncodeRecord(p);
    if (RepairPitcherRoles(p) && store::EncodeRecord(p) != before) players.Write(n, p);
  }
}

}  // namespace zephra::shell
