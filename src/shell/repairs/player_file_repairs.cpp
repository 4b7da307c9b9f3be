/*
 * Repairs batting totals, park numbers, double-play counts and salaries in the open league's
 * player files. Each repair first tests its mark and the league's season or player count, then
 * walks the players from 1 and keeps the in-memory tables and the files in step. The marks live in
 * the shared rules record and last only once that record is saved, so every repair that sets one
 * also saves the rules. The salary repair works on the second player file, the others on the
 * first.
 */
#include <string>
#include <vector>

#include "ratings/stat_corrections.h"
#include "shell/news/set_news.h"
#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "store/state/cursors.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/state/one_time_steps.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

store::RecordFile PlayerFile() {
  return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
}

// A total line made of the two hand lines, each counter held to its field.
store::BattingStatLine SumOfHands(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  // The result starts as a fresh line, so assigning it replaces the old total whole, including
  // counters that are not summed here.
  store::BattingStatLine t;
  t.AB = store::ClampToInt16(a.AB + b.AB);
  t.HR = store::ClampToByte(a.HR + b.HR);
  t.Triples = store::ClampToByte(a.Triples + b.Triples);
  t.Doubles = store::ClampToByte(a.Doubles + b.Doubles);
  t.H = store::ClampToInt16(a.H + b.H);
  t.BB = store::ClampToInt16(a.BB + b.BB);
  t.K = store::ClampToInt16(a.K + b.K);
  t.RBI = store::ClampToInt16(a.RBI + b.RBI);
  t.IBB = store::ClampToByte(a.IBB + b.IBB);
  t.HBP = store::ClampToByte(a.HBP + b.HBP);
  t.SH = store::ClampToByte(a.SH + b.SH);
  t.SF = store::ClampToByte(a.SF + b.SF);
  return t;
}

// Gives 0 for a team without a new number, which the caller takes as leaving the player alone.
int NewPark2019(const std::string& originalTeam) {
  if (originalTeam == "OAK") return 802;
  if (originalTeam == "ATL") return 901;
  if (originalTeam == "SEA") return 803;
  if (originalTeam == "CHA") return 902;
  return 0;
}

std::string UpperTrimmed(const store::FixedText<3>& text) {
  std::string s = text.Str();
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void RebuildSeasonTotals() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  store::LeaguePlayerTables& all = store::PlayerTables();
  // A league turned away by its season or size gets no mark, so the test is made again at the next
  // load.
  if (store::Teams(1).Season >= 1960 || rules.SeasonTotalsFlag == 123 || all.LeaguePlayerCount >= 5000) return;
  store::RecordFile players = PlayerFile();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    // Players without a team keep the totals they have.
    if (p.Team == 0) continue;
    p.SeasonBatting = SumOfHands(p.Batting(1, 1), p.Batting(1, 2));
    p.SeasonAgainst = SumOfHands(p.Against(1, 1), p.Against(1, 2));
    players.Write(n, p);
  }
  // Marked only after the last write. A pass that stopped early can simply run again, since the
  // totals come from the hand lines and not from the old totals.
  rules.SeasonTotalsFlag = 123;
  store::SaveLeagueRules();
}

void SetParkNumbers2019() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  store::LeaguePlayerTables& all = store::PlayerTables();
  if (ParkNumbers2019Mark(rules) == 99 || all.LeaguePlayerCount >= 5000) return;
  ParkNumbers2019Mark(rules) = 99;
  store::SaveLeagueRules();
  store::RecordFile players = PlayerFile();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    // Only park 1 is replaced, so a player who already has another park keeps it. A 2019 player
    // with park 1 and original team "oak" gets 802.
    if (p.Season != 2019 || p.HomePark != 1) continue;
    const int park = NewPark2019(UpperTrimmed(p.OriginalTeam));
    if (park == 0) continue;
    p.HomePark = static_cast<std::int16_t>(park);
    players.Write(n, p);
  }
}

void EstimateDoublePlaysForNewCount() {
  store::LeaguePlayerTables& all = store::PlayerTables();
  if (all.LeaguePlayerCount > 5000) return;
  store::RecordFile players = PlayerFile();
  // The count comes from the file itself, so it can differ from the table's player count, and the
  // loop below follows the file.
  const int count = players.CountRecordsRounded();
  NewsView().LoadedPlayerCount = count;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // A file of 1000 records or fewer leaves the mark as it was.
  if (count == rules.GidpEstimateCount || count <= 1000) return;
  rules.GidpEstimateCount = count;
  store::SaveLeagueRules();
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    std::uint8_t& gidp = p.BattingExtra[1].GIDP;
    // The first record that already has a count ends the whole pass, not just this player's turn.
    if (gidp != 0) break;
    const double outsInPlay = p.SeasonBatting.AB - p.SeasonBatting.H;
    // With 500 at-bats, 150 hits and a `BaseRun` of 3 this is 0.24 / 6 * 350 = 14. A higher
    // `BaseRun` lowers the estimate.
    gidp = store::ClampToByte(store::RoundHalfEven(0.03 * 8 / (p.BaseRun + 3) * outsInPlay));
    players.Write(n, p);
    // The file may hold more records than the table, so only players with a slot in memory are
    // refreshed.
    if (n <= all.LeaguePlayerCount && static_cast<std::size_t>(n) <= all.Players.size()) all.LeaguePlayers(n) = p;
  }
}

void CorrectSalaries2022() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  store::LeaguePlayerTables& all = store::PlayerTables();
  // An empty table gives season 0, which leaves the decision to the season of team 1.
  const int firstSeason = all.Players.empty() ? 0 : all.Players.front().Season;
  const int teamSeason = store::Teams(1).Season;
  if (firstSeason != 2022 && teamSeason != 2022 && teamSeason != 2023) return;
  const int count = std::min(all.LeaguePlayerCount, static_cast<int>(all.Players2.size()));
  // Only the records whose salary the table changed are written back.
  std::vector<int> changed;
  const bool served = store::StampOnce(rules.Salary2022Flag, 239, [&] {
    // The correction takes no argument and works on the player the shared cursor names, so the
    // cursor steps through the players and is put back for the rest of the program.
    const int kept = store::Cursor().PlayerSlot;
    for (int n = 1; n <= count; ++n) {
      const std::int32_t before = all.LeaguePlayers2(n).Salary;
      store::Cursor().PlayerSlot = n;
      ratings::CorrectRealSalaries2022();
      if (all.LeaguePlayers2(n).Salary != before) changed.push_back(n);
    }
    store::Cursor().PlayerSlot = kept;
  });
  if (!served) return;
  store::RecordFile players2(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
  // Writing waits until the pass is over, and unchanged records cost no file access.
  for (const int n : changed) players2.Write(n, all.LeaguePlayers2(n));
  store::SaveLeagueRules();
}

}  // namespace zephra::shell
