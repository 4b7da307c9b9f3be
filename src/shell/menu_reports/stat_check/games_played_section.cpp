/*
 * Sorts the league's players into ten-game buckets of games played and writes the results for
 * batters and pitchers. One pass over the player table fills two GamesTally objects, and the line
 * writers then read them from the top bucket down. A tally answers two questions: how many players
 * reach a bucket in each set, and how many games the players of one real bucket average in both
 * sets. The split listings follow at the end.
 */
#include "shell/menu_reports/stat_check/games_played_section.h"

#include <algorithm>
#include <array>
#include <string>

#include "shell/menu_reports/stat_check/split_listings.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::shell {

namespace {

constexpr int kBatterTop = 16;   // "Games 160+"
constexpr int kPitcherTop = 11;  // "Games 110+"
constexpr int kPitcherGames = 30;

struct GamesTally {
  explicit GamesTally(int top) : Top(top) {}
  int Top;
  std::array<std::array<double, kBatterTop + 1>, 3> Count{};      // [set][bucket]
  std::array<double, kBatterTop + 1> InRealBand{};
  std::array<std::array<double, kBatterTop + 1>, 3> BandGames{};  // [set][real band]

  // Games past the last bucket count in it.
  std::size_t Bucket(int games) const {
    // With Top 16, 165 games give bucket 16 and 7 games give bucket 0. With Top 11, 125 games
    // would give 12 and are held at 11, which keeps the index inside the arrays.
    return static_cast<std::size_t>(std::clamp(static_cast<int>(store::Int(games / 10.0)), 0, Top));
  }
  // Count files each set under its own games, while BandGames files both under the real band. A
  // batter with 152 real and 147 replay games adds to Count buckets 15 and 14, but both of his
  // game totals go to band 15, so the averages compare the same players.
  void Add(int realGames, int replayGames) {
    const std::size_t band = Bucket(realGames);
    InRealBand[band] += 1;
    // The leading 0 fills the unused slot, so the set constants can index the array directly.
    const std::array<int, 3> games = {0, realGames, replayGames};
    for (std::size_t set = kRealSet; set <= kReplaySet; ++set) {
      Count[set][Bucket(games[set])] += 1;
      BandGames[set][band] += games[set];
    }
  }
};

void CountLines(CheckWriter& out, const GamesTally& t, int from, int to) {
  for (int j = from; j >= to; --j) {
    const auto at = static_cast<std::size_t>(j);
    out.Start()
        .Text("Games")
        .Count(j * 10)
        .Text("+")
        .Tab(12)
        .Count(t.Count[kRealSet][at])
        .Text(" ")
        .Count(t.Count[kReplaySet][at])
        .End();
  }
}

void AverageLines(CheckWriter& out, const GamesTally& t, int from, int to) {
  for (int j = from; j >= to; --j) {
    const auto at = static_cast<std::size_t>(j);
    // An empty band divides by 1, so its line shows zero averages instead of being dropped for a
    // zero divisor.
    const double players = t.InRealBand[at] == 0 ? 1 : t.InRealBand[at];
    out.Start()
        .Text("Real/Replay Averages  ")
        .Count(j * 10)
        .Text("+")
        .Tab(32)
        .Value(t.BandGames[kRealSet][at], players, "##0.0")
        .Text(" ")
        .Value(t.BandGames[kReplaySet][at], players, "##0.0")
        .End();
  }
}

}  // namespace

void Alt3(CheckWriter& out) {
  GamesTally batters(kBatterTop);
  GamesTally pitchers(kPitcherTop);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = tables.LeaguePlayers(n);
    if (!store::IsTeamNumber(p.Team)) continue;
    const int realPitching = p.Pitching[kRealSet].G;
    // The real season decides the group: no real pitching games makes a batter, 30 or more a
    // pitcher. A player with 1 to 29 enters neither tally.
    if (realPitching == 0)
      batters.Add(p.BattingExtra[kRealSet].G, p.BattingExtra[kReplaySet].G);
    else if (realPitching >= kPitcherGames)
      pitchers.Add(realPitching, p.Pitching[kReplaySet].G);
  }
  out.Blank();
  out.Line("Batter Games");
  CountLines(out, batters, kBatterTop, 1);
  out.Blank();
  out.Line("Batter Real/Replay Games By Range");
  AverageLines(out, batters, kBatterTop, 6);
  out.Blank();
  out.Line(std::string(30, '-'));
  out.Line("Pitcher Games");
  CountLines(out, pitchers, kPitcherTop, 3);
  out.Blank();
  out.Line("Pitcher Real/Replay Games By Range");
  AverageLines(out, pitchers, 10, 3);
  out.Blank();
  Alt4(out);
}

}  // namespace zephra::shell
