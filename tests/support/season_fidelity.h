#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/stats/batting_counts.h"

namespace zephra::test {

// Batting and pitching summed over players for one stat set.
struct LeagueLine {
  store::BattingCounts Batting;
  double R = 0;
  double Outs = 0;
  int CG = 0;
  int ShO = 0;
  int Sv = 0;
  int SB = 0;
  int CS = 0;
  int GIDP = 0;
  int E = 0;
  int WP = 0;
  int PB = 0;
  // The sacrifice hits the era table's rate gives the line's at-bats.
  double EraSH = 0;

  double PA() const { return Batting.AB + Batting.BB + Batting.HBP + Batting.SF + Batting.SH; }
  double Ops() const { return store::OnBaseOf(Batting) + store::SluggingOf(Batting); }
};

// One player's lines of stat set `set` (1 real, 2 replay).
LeagueLine PlayerLine(const store::PlayerRecord& player, int set);

// Every player's lines of stat set `set` summed.
LeagueLine SumStatSet(const std::vector<store::PlayerRecord>& players, int set);

// The open league's player file, every record.
std::vector<store::PlayerRecord> LeaguePlayers();

// Turns on every file a posted game can write (films of computer games, the
// all-time record book, the ten-minute ticker, post-game injuries), plays
// computer games without a screen, and marks the open league's first `limit`
// unplayed scheduled games for a run between computer managers. Returns the
// games marked.
int MarkComputerGames(int limit);

// The replay season (stat set 2) set against the real one (stat set 1): the
// league's lines and the regular players' usage and hitting.
struct SeasonFidelity {
  LeagueLine Real;
  LeagueLine Replay;
  double TeamGames = 0;
  int RegularBatters = 0;
  int RegularPitchers = 0;
  double OpsCorrelation = 0;    // regular batters' replay OPS against real OPS
  double BattersNearReal = 0;   // share of regular batters within 75..125 % of real plate appearances
  double PitchersNearReal = 0;  // share of regular pitchers within 75..125 % of real innings
};

// Measures the open league's players after `games` replayed games; a free
// agent who played none of them takes no part.
SeasonFidelity MeasureSeasonFidelity(int games);

// One measure of a replay, real beside replay.
struct FidelityRow {
  std::string Name;
  double Real = 0;
  double Replay = 0;
};

// Every measure: the league's rates, each event per plate appearance, the
// season's complete games, shutouts and saves, and the regulars' measures
// (replay only: their real value is NaN). A real line without sacrifice hits
// is measured against the era's rate.
std::vector<FidelityRow> FidelityRows(const SeasonFidelity& f);

// One seed's replay, every measure.
struct SeedFidelity {
  std::uint32_t Seed = 0;
  std::vector<FidelityRow> Rows;
};

// The seeds' rows averaged measure by measure (the real values are the
// same for every seed).
std::vector<FidelityRow> MeanFidelityRows(const std::vector<SeedFidelity>& seeds);

// Prints one line per measure: the real value, each seed's replay and their
// mean, then each one's departure from real in percent, so one seed's drift
// shows beside the mean.
void PrintSeedTable(const std::vector<SeedFidelity>& seeds);

}  // namespace zephra::test
