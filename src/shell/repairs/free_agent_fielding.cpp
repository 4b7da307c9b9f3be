/*
 * Rebuilds the fielding lines and ratings of free agents from the records the same person has with
 * clubs. Players are grouped by `NameAgeKey`; in each group a free agent's counts become the sum
 * of the club records, and his ratings become averages weighted by games. The player count saved
 * in the league rules and a mark on each free agent keep the work from being repeated.
 */
#include <algorithm>
#include <array>

#include "shell/news/set_news.h"
#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "shell/repairs/person_groups.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

constexpr int kFreeAgent = 99;

// Games-weighted rating sums and the games they weigh.
struct Weighted {
  double Sum = 0;
  double Games = 0;
  void Add(int games, int rating) {
    Sum += static_cast<double>(games) * rating;
    Games += games;
  }
  // Adding 0.5 before the cut to a whole number rounds to the nearest: 30 games at 4 and 10 at 7
  // give 190 / 40 = 4.75, stored as 5. Without games the rating is 0 and nothing is divided.
  std::uint8_t Rating() const { return Games > 0 ? static_cast<std::uint8_t>(0.5 + Sum / Games) : 0; }
};

// Has to run before the summing, because both the sums and the limits in `Skipped` start from what
// the free agent's lines hold.
void ClearFielding(store::PlayerRecord& fa) {
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& line = fa.Fielding(pos, 1);
    line.G = 0;
    line.PO = 0;
    line.A = 0;
    line.E = 0;
    line.DP = 0;
    fa.Range[pos] = 0;
  }
  fa.OutfieldArm = 0;
  fa.CatcherArm = 0;
  fa.PBRate = 0;
  fa.DPPivot = 0;
}

// Tests one club line against the totals gathered so far, so the order of the records matters.
// With 150 games summed, a line of 60 is left out (210 is over 200), but a later line of 40 still
// fits. A line with more fielding games than the player pitched, or at other positions played, is
// left out too.
bool Skipped(const store::PlayerRecord& fa, const store::PlayerRecord& r, int pos) {
  const store::FieldingStatLine& mine = fa.Fielding(pos, 1);
  const store::FieldingStatLine& theirs = r.Fielding(pos, 1);
  if (pos == 1 && r.Pitching[1].G < theirs.G) return true;
  if (pos > 1 && r.BattingExtra[1].G < theirs.G) return true;
  return theirs.PO > 2500 || mine.G + theirs.G > 200 || mine.E + theirs.E > 250;
}

void Rebuild(store::PlayerRecord& fa, const std::vector<const store::PlayerRecord*>& others) {
  ClearFielding(fa);
  std::array<Weighted, 10> range{};
  Weighted ofArm;
  Weighted pivot;
  Weighted catcherArm;
  Weighted passedBalls;
  for (const store::PlayerRecord* r : others) {
    for (int pos = 1; pos <= 9; ++pos) {
      if (Skipped(fa, *r, pos)) continue;
      store::FieldingStatLine& mine = fa.Fielding(pos, 1);
      const store::FieldingStatLine& theirs = r->Fielding(pos, 1);
      // Games and errors fit a byte because `Skipped` has limited their sums to 200 and 250.
      // Double plays have no such limit and are capped at 255 instead.
      mine.G = static_cast<std::uint8_t>(mine.G + theirs.G);
      mine.PO = static_cast<std::int16_t>(mine.PO + theirs.PO);
      mine.A = static_cast<std::int16_t>(mine.A + theirs.A);
      mine.E = static_cast<std::uint8_t>(mine.E + theirs.E);
      mine.DP = static_cast<std::uint8_t>(std::min(255, mine.DP + theirs.DP));
      range[static_cast<std::size_t>(pos)].Add(theirs.G, r->Range[pos]);
      // One arm rating serves all three outfield positions, so their games are pooled. The pivot
      // rating does the same for positions 4 and 6.
      if (pos >= 7) ofArm.Add(theirs.G, r->OutfieldArm);
      if (pos == 4 || pos == 6) pivot.Add(theirs.G, r->DPPivot);
      if (pos == 2) {
        catcherArm.Add(theirs.G, r->CatcherArm);
        passedBalls.Add(theirs.G, r->PBRate);
      }
    }
  }
  for (int pos = 1; pos <= 9; ++pos) fa.Range[pos] = range[static_cast<std::size_t>(pos)].Rating();
  fa.OutfieldArm = ofArm.Rating();
  fa.DPPivot = pivot.Rating();
  fa.CatcherArm = catcherArm.Rating();
  fa.PBRate = passedBalls.Rating();
}

}  // namespace

void RebuildFreeAgentFielding() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  store::LeaguePlayerTables& all = store::PlayerTables();
  // The smallest of the three, so every number below can index both player tables.
  const int count = std::min({all.LeaguePlayerCount, static_cast<int>(all.Players.size()),
                              static_cast<int>(all.Players2.size())});
  if (all.LeaguePlayerCount >= 15000 || all.LeaguePlayerCount == rules.FreeAgentFieldingCount) return;
  // Saved before the work begins: a run that breaks off is not started again until the number of
  // players changes.
  rules.FreeAgentFieldingCount = all.LeaguePlayerCount;
  store::SaveLeagueRules();
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  for (const auto& [key, numbers] : store::GroupPlayers(all.Players, count, NameAgeKey)) {
    for (const int n : numbers) {
      store::PlayerRecord& fa = all.LeaguePlayers(n);
      store::PlayerRecord2& fa2 = all.LeaguePlayers2(n);
      if (fa.Team != kFreeAgent || fa.Season >= 2005 || fa2.FreeAgentFieldingMark == 199) continue;
      fa2.FreeAgentFieldingMark = 199;
      std::vector<const store::PlayerRecord*> others;
      for (const int m : numbers) {
        if (m != n && all.LeaguePlayers(m).Team != kFreeAgent) others.push_back(&all.LeaguePlayers(m));
      }
      // At least two club records are needed; with fewer, the free agent keeps the fielding he
      // has.
      if (others.size() < 2) continue;
      Rebuild(fa, others);
      // Players numbered above the loaded count are changed in memory only. For the others both
      // files are written, so the new values and the mark stay together.
      if (n > NewsView().LoadedPlayerCount) continue;
      players.Write(n, fa);
      players2.Write(n, fa2);
    }
  }
}

}  // namespace zephra::shell
