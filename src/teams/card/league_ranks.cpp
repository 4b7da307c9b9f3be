/*
 * Turns the leader lists into ranks per player and builds the card's short rank text from them.
 * LeagueRankText asks Current for the arrays, which calls Rebuild when the batting digest, the
 * pitching digest or the player count differs from the last build. Ranked walks one leader order
 * from the top and stores the row and ranks under the player's number, so a lookup is a plain
 * index. The arrays live in one static object that stays between calls until ResetRankArrays
 * replaces it.
 */
#include "teams/card/league_ranks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "gamescreen/reports/leader_orders.h"
#include "narration/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::teams {

namespace {

constexpr int kTopRanks = 50;
constexpr int kScopes = 3;  // 0 every team, 1 and 2 one league

// A player's place in one leader list: the row he stands on and his rank in
// each scope at that row (0 when the row does not count there).
struct RankEntry {
  // Counted from 1, so 0 means the list does not hold the player.
  int Row = 0;
  bool Qualified = false;
  std::array<int, kScopes> Rank{};
};

struct RankColumn {
  const char* Word;
  bool RateColumn;  // the averages: only qualified rows count, every row is scanned
  // Indexed by player number, so it has one element more than there are players and element 0
  // stays unused.
  std::vector<RankEntry> ByPlayer;
};

struct RankArrays {
  bool Built = false;
  std::uint64_t BattingDigest = 0;
  std::uint64_t PitchingDigest = 0;
  int PlayerCount = 0;
  std::vector<RankColumn> Batting;
  std::vector<RankColumn> Pitching;
  int Rebuilds = 0;
};

// Players whose records are in memory, so a row's team can be read.
int KnownPlayers() {
  const store::LeaguePlayerTables& all = store::PlayerTables();
  // The smaller count keeps player numbers within the loaded records when the stated count is
  // larger.
  return std::min(all.LeaguePlayerCount, static_cast<int>(all.Players.size()));
}

RankArrays& Arrays() {
  static RankArrays arrays;
  return arrays;
}

RankColumn Ranked(const char* word, bool rateColumn, const gamescreen::LeaderOrder& order, int players) {
  RankColumn column{word, rateColumn, std::vector<RankEntry>(static_cast<std::size_t>(players) + 1)};
  store::LeaguePlayerTables& all = store::PlayerTables();
  std::array<int, kScopes> rank{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const gamescreen::LeaderRow& row = order[i];
    if (row.Player < 1 || row.Player > players) continue;
    const bool counts = !rateColumn || row.Qualified;
    const int league = store::TeamLeagueByNumber(all.LeaguePlayers(row.Player).Team);
    // The counters run on as the order is walked, so a rank is the number of counting rows down to
    // this one. With leagues 1, 2, 1 in the first three rows, the third player ranks 3rd overall
    // and 2nd in league 1. A team in no league moves the overall counter alone.
    if (counts) {
      ++rank[0];
      if (league >= 1) ++rank[static_cast<std::size_t>(league)];
    }
    RankEntry& entry = column.ByPlayer[static_cast<std::size_t>(row.Player)];
    if (entry.Row != 0) continue;  // a player listed twice keeps his first row
    entry.Row = static_cast<int>(i) + 1;
    entry.Qualified = row.Qualified;
    entry.Rank[0] = counts ? rank[0] : 0;
    for (int l = 1; l <= 2; ++l) entry.Rank[static_cast<std::size_t>(l)] = counts && league == l ? rank[static_cast<std::size_t>(l)] : 0;
  }
  return column;
}

void Rebuild(RankArrays& a) {
  const gamescreen::LeaderServices& s = gamescreen::LeaderServiceTable();
  const int players = KnownPlayers();
  const gamescreen::BattingLeaderOrders b = s.BattingOrders();
  a.Batting = {Ranked("Avg", true, b.Average, players),      Ranked("2B", false, b.Doubles, players),
               Ranked("3B", false, b.Triples, players),      Ranked("HR", false, b.HomeRuns, players),
               Ranked("RBI", false, b.RunsBattedIn, players), Ranked("SB", false, b.StolenBases, players)};
  const gamescreen::PitchingLeaderOrders p = s.PitchingOrders();
  a.Pitching = {Ranked("ERA", true, p.EarnedRunAverage, players), Ranked("Wins", false, p.Wins, players),
                Ranked("Saves", false, p.Saves, players), Ranked("Ks", false, p.Strikeouts, players)};
  ++a.Rebuilds;
}

RankArrays& Current() {
  RankArrays& a = Arrays();
  const gamescreen::LeaderServices& s = gamescreen::LeaderServiceTable();
  const std::uint64_t batting = s.BattingTableDigest();
  const std::uint64_t pitching = s.PitchingTableDigest();
  const int players = KnownPlayers();
  // Built covers the first call, when a digest could happen to equal the initial 0. The player
  // count is compared as well because it sets the size of the columns.
  if (!a.Built || batting != a.BattingDigest || pitching != a.PitchingDigest || players != a.PlayerCount) {
    Rebuild(a);
    // Stored after the rebuild, so a rebuild that throws is tried again on the next call.
    a.Built = true;
    a.BattingDigest = batting;
    a.PitchingDigest = pitching;
    a.PlayerCount = players;
  }
  return a;
}

void Append(std::string& text, const std::vector<RankColumn>& columns, int player, int scope) {
  for (const RankColumn& column : columns) {
    // The columns of one build have the same size, so a number outside the first is outside the
    // rest too.
    if (player < 1 || player >= static_cast<int>(column.ByPlayer.size())) return;
    const RankEntry& entry = column.ByPlayer[static_cast<std::size_t>(player)];
    // A counting list is cut at row 50 of the whole order, even when one league is asked for: 20th
    // in his league on row 60 is left out. The averages have unqualified rows in between, so a
    // qualified player on row 70 who ranks 30th is still shown.
    if (entry.Row == 0 || (!column.RateColumn && entry.Row > kTopRanks)) continue;
    const int rank = entry.Rank[static_cast<std::size_t>(scope)];
    // A row outside the counted league has no place of its own.
    if (rank < 1 || rank > kTopRanks) continue;
    text += std::string(column.Word) + "-" + narration::Names().OrdinalTexts[rank] + "   ";
  }
}

}  // namespace

std::string LeagueRankText(int player, int team, bool allLeagues) {
  const RankArrays& a = Current();
  const int scope = allLeagues ? 0 : store::TeamLeagueByNumber(team);
  // Scope 0 would pick the ranks among all teams, so a team without a league gets no text instead.
  if (!allLeagues && scope == 0) return "";
  std::string text;
  Append(text, a.Batting, player, scope);
  Append(text, a.Pitching, player, scope);
  return text;
}

int RankRebuilds() { return Arrays().Rebuilds; }

// The rebuild counter goes back to 0 together with the arrays.
void ResetRankArrays() { Arrays() = RankArrays{}; }

}  // namespace zephra::teams
