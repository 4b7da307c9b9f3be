/*
 * Reads two player files in step, block by block, and adds each qualifying player to running sums.
 * SumStatCheckTotals drives the pass: it decodes a record into the shared league player table,
 * then AddPlayer runs AddSet and AddGroups for the real and the replay set and AddReplayOnly once.
 * ApplyGuards has to come last, since it works on finished sums. The player table stays filled
 * afterwards, with the defaults AddPlayer sets.
 */
#include "shell/menu_reports/stat_check/stat_check_totals.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

// Records decoded per read: large enough that a league takes a few reads.
constexpr int kBlockRecords = 512;
// Marks a Bats value other than L, R or S. Being negative, it has to be tested for before a hand
// is used as an array index.
constexpr int kNotABand = -1;

// Leaves out team 0 and teams 81 to 200; 80 and 201 both pass.
bool Qualifies(int team) { return team != 0 && !(team >= 81 && team <= 200); }

int HandOf(const PlayerRecord& p) {
  const std::string bats = p.Bats.Str();
  if (bats == "L") return kLeftHand;
  if (bats == "R") return kRightHand;
  if (bats == "S") return kSwitchHand;
  return kNotABand;
}

// "L" and "R" keep their cells; every other letter shares the third.
int RegularGroupOf(const PlayerRecord& p) {
  const int hand = HandOf(p);
  return hand == kLeftHand || hand == kRightHand ? hand : kSwitchHand;
}

double AtBats(const PlayerRecord& p, int set) { return p.Batting(set, 1).AB + p.Batting(set, 2).AB; }

// The record's own field for the real season's at-bats, both splits.
double RealTotalAtBats(const PlayerRecord& p) { return p.SeasonBatting.AB; }

double PlateAppearances(const PlayerRecord& p, int set) {
  double pa = 0;
  for (int k = 1; k <= 2; ++k) {
    const store::BattingStatLine& b = p.Batting(set, k);
    pa += b.AB + b.BB + b.HBP + b.SH + b.SF;
  }
  return pa;
}

// The band of a starter's real complete-game share: 0 for half or more,
// down to 6 for none.
int CompleteGameBand(double share) {
  // The floors run downward, so the first one reached decides: 7 of 20 is 0.35, which misses 0.5
  // and 0.4 and stops at 0.3, band 2.
  constexpr std::array<double, 5> kFloors = {0.5, 0.4, 0.3, 0.2, 0.1};
  for (int band = 0; band < static_cast<int>(kFloors.size()); ++band)
    if (share >= kFloors[static_cast<std::size_t>(band)]) return band;
  return share > 0 ? 5 : 6;
}

void AddSet(SetTotals& t, const PlayerRecord& p, int set) {
  const store::PitchingStatLine& pitching = p.Pitching[set];
  const store::BattingExtraLine& extra = p.BattingExtra[set];
  // Each decision is one team's result, so a game with a winner and a loser adds 2 here.
  t.TeamGames += pitching.W + pitching.L;
  for (int k = 1; k <= 2; ++k) {
    const store::BattingStatLine& b = p.Batting(set, k);
    t.AB += b.AB;
    t.H += b.H;
    t.D += b.Doubles;
    t.T += b.Triples;
    t.HR += b.HR;
    t.BB += b.BB;
    t.IBB += b.IBB;
    t.K += b.K;
    t.RBI += b.RBI;
    t.HBP += b.HBP;
    t.SH += b.SH;
    t.SF += b.SF;
    t.ABBySplit[static_cast<std::size_t>(k)] += b.AB;
    t.HBySplit[static_cast<std::size_t>(k)] += b.H;
  }
  t.R += extra.R;
  t.SB += extra.SB;
  t.CS += extra.CS;
  t.GIDP += extra.GIDP;
  t.Appearances += pitching.G;
  t.CG += pitching.CG;
  t.ShO += pitching.ShO;
  t.Sv += pitching.Sv;
  t.WP += pitching.WP;
  t.BK += pitching.BK;
  t.BF += pitching.BF;
  t.Outs += pitching.Outs;
  t.ER += pitching.ER;
  // Positions index the arrays directly, so element 0 stays unused.
  for (int position = 1; position <= 9; ++position) {
    const store::FieldingStatLine& f = p.Fielding(position, set);
    const auto at = static_cast<std::size_t>(position);
    t.PO[at] += f.PO;
    t.A[at] += f.A;
    t.E[at] += f.E;
    t.DP[at] += f.DP;
    t.POAll += f.PO;
    t.AAll += f.A;
    t.EAll += f.E;
  }
  t.PB += p.PassedBalls[set];
}

// Most tests here read the real line even while the replay set is added, so a player falls in the
// same group in both sets and their rates can be compared.
void AddGroups(SetTotals& t, const PlayerRecord& p, int set) {
  const store::PitchingStatLine& real = p.Pitching[kRealSet];
  const store::PitchingStatLine& pitching = p.Pitching[set];
  const double sacrificeFlies = p.Batting(set, 1).SF + p.Batting(set, 2).SF;
  const double hits = p.Batting(set, 1).H + p.Batting(set, 2).H;
  if (real.Outs > 30) t.PitcherAB += set == kRealSet ? RealTotalAtBats(p) : AtBats(p, set);
  if (real.G > 2) t.PitcherSF += sacrificeFlies;
  if (real.G > 4) {
    t.PitcherBattingAB += AtBats(p, set);
    t.PitcherBattingH += hits;
  }
  // Without real starts there is no share to divide out. The real band also takes the replay
  // starts: 5 complete games in 20 real starts is 0.25, band 3 for both sets.
  if (real.GS > 0) {
    const auto band = static_cast<std::size_t>(CompleteGameBand(static_cast<double>(real.CG) / real.GS));
    t.BandGS[band] += pitching.GS;
    t.BandCG[band] += pitching.CG;
  }
  // Up to 15 real outs, five innings, count as fringe. The G test keeps out players who never
  // pitched, whose 0 outs would pass.
  if (real.G > 0 && real.Outs / 3.0 <= 5) {
    t.FringeOuts += pitching.Outs;
    t.FringeER += pitching.ER;
  }
  // The five innings per game are real, but the share of starts is taken from the set being added,
  // so a pitcher may count in one set and not in the other. Each relief game is taken off as 1.5
  // innings: 600 outs in 33 games with 31 starts give 200 - 3 = 197.
  if (real.G > 0 && real.Outs / 3.0 / real.G >= 5 && pitching.GS > 0.9 * pitching.G) {
    t.StarterInnings += pitching.Outs / 3.0 - 1.5 * (pitching.G - pitching.GS);
    t.Starts += pitching.GS;
  }
  // The league halves follow the one rule of league membership.
  const int league = store::TeamLeagueByNumber(p.Team);
  const double sacrificeHits = p.Batting(set, 1).SH + p.Batting(set, 2).SH;
  // A team in neither league adds to neither half, so the halves need not sum to the league total.
  if (league == 1) {
    t.FirstLeagueAppearances += pitching.G;
    t.FirstLeagueDecisions += pitching.W + pitching.L;
    t.FirstLeagueSH += sacrificeHits;
  } else if (league == 2) {
    t.SecondLeagueAppearances += pitching.G;
    t.SecondLeagueDecisions += pitching.W + pitching.L;
    t.SecondLeagueSH += sacrificeHits;
  }
  const int hand = HandOf(p);
  const bool regular = RealTotalAtBats(p) > 299;
  for (int k = 1; k <= 2; ++k) {
    const store::BattingStatLine& b = p.Batting(set, k);
    const auto split = static_cast<std::size_t>(k);
    // An unknown Bats letter is skipped here, yet a regular who has one still lands in the third
    // cell below.
    if (hand != kNotABand) {
      HandLine& line = t.Hand[static_cast<std::size_t>(hand)][split];
      line.AB += b.AB;
      line.H += b.H;
      line.D += b.Doubles;
      line.T += b.Triples;
      line.HR += b.HR;
      line.BB += b.BB;
      line.K += b.K;
    }
    if (regular) {
      const auto group = static_cast<std::size_t>(RegularGroupOf(p));
      t.RegularAB[group][split] += b.AB;
      t.RegularH[group][split] += b.H;
    }
  }
}

bool HasRealOutfieldGames(const PlayerRecord& p) {
  for (int position = 7; position <= 9; ++position)
    if (p.Fielding(position, kRealSet).G > 0) return true;
  return false;
}

void AddReplayOnly(StatCheckTotals& totals, const PlayerRecord& p, const PlayerRecord2& p2, int number) {
  totals.PinchAB += p.BattingPinch.AB;
  totals.ReachedOnInterference += p.ReachedOnInterference;
  totals.Pickoffs += p.Pitching[kReplaySet].Pickoffs;
  totals.Pitches += p2.Pitches;
  const int realPitchingGames = p.Pitching[kRealSet].G;
  const bool outfieldAnywhere =
      store::League().LeagueRules.OutfieldersOutOfPosition != 0 && HasRealOutfieldGames(p);
  // Starts at 2, as pitching by non-pitchers has its own test after the loop.
  for (int position = 2; position <= 9; ++position) {
    // With the league rule on, real games at one outfield position clear a player for all three.
    if (position >= 7 && outfieldAnywhere) continue;
    const store::FieldingStatLine& real = p.Fielding(position, kRealSet);
    const store::FieldingStatLine& replay = p.Fielding(position, kReplaySet);
    if (real.G != 0) continue;
    if (p.PlayerId == number && replay.G > 0) {
      totals.OutOfPositionGames += replay.G;
      if (realPitchingGames > 2) totals.OutOfPositionByPitchers += replay.G;
    }
    if (p.BattingExtra[kReplaySet].G > 0 && replay.GS > 0) totals.OutOfPositionStarts += replay.GS;
  }
  // Counts a player with no real pitching games, or with 1 to 3 of them and more than 50 real
  // at-bats: 3 games and 51 at-bats count, 4 games do not.
  if (p.Pitching[kReplaySet].G > 0 &&
      (realPitchingGames == 0 || (realPitchingGames < 4 && RealTotalAtBats(p) > 50)))
    totals.GamesPitchedByNonPitchers += p.Fielding(1, kReplaySet).G;
  if (p.Pitching[kRealSet].GS == realPitchingGames)
    totals.PureStarterRelief += p.Pitching[kReplaySet].G - p.Pitching[kReplaySet].GS;
  const double realAtBats = AtBats(p, kRealSet);
  if (realAtBats > 0) {
    // Real at-bats above 0 keep the divisor above 0. The share scales real counts to replay
    // playing time: 30 HR in 600 real plate appearances and 300 in the replay give 0.5, so 15 HR
    // are expected.
    const double share = PlateAppearances(p, kReplaySet) / PlateAppearances(p, kRealSet);
    double real[kExpectedStats] = {};
    for (int k = 1; k <= 2; ++k) {
      const store::BattingStatLine& b = p.Batting(kRealSet, k);
      real[kExpectedBB] += b.BB;
      real[kExpectedK] += b.K;
      real[kExpectedD] += b.Doubles;
      real[kExpectedT] += b.Triples;
      real[kExpectedHR] += b.HR;
      real[kExpectedH] += b.H;
    }
    for (int x = 0; x < kExpectedStats; ++x) totals.Expected[static_cast<std::size_t>(x)] += real[x] * share;
  }
}

void AddPlayer(StatCheckTotals& totals, PlayerRecord& p, const PlayerRecord2& p2, int number) {
  if (!Qualifies(p.Team)) return;
  // These ratings are kept as 100 plus the rating; a 0 is an unset byte.
  if (p.Pitching[kRealSet].G == 0) {
    // p is the record in the league table, so later readers of the table see the default too;
    // nothing here writes it to the file.
    if (p.BuntSac == 0) p.BuntSac = 100;
    if (p.BuntHit == 0) p.BuntHit = 100;
  }
  for (int set = kRealSet; set <= kReplaySet; ++set) {
    AddSet(totals.Set[static_cast<std::size_t>(set)], p, set);
    AddGroups(totals.Set[static_cast<std::size_t>(set)], p, set);
  }
  AddReplayOnly(totals, p, p2, number);
}

void AtLeastOne(double& value) {
  if (value == 0) value = 1;
}

// A 1 put in before the pass ends would be added to and skew the sum. Only the fields listed are
// guarded, so a new ratio has to see to its own divisor.
void ApplyGuards(StatCheckTotals& totals) {
  SetTotals& real = totals.Set[kRealSet];
  SetTotals& replay = totals.Set[kReplaySet];
  AtLeastOne(replay.TeamGames);
  AtLeastOne(replay.AB);
  AtLeastOne(replay.ABBySplit[2]);
  AtLeastOne(real.Outs);
  AtLeastOne(replay.Outs);
  AtLeastOne(replay.Starts);
  AtLeastOne(real.Hand[kLeftHand][2].AB);
  AtLeastOne(replay.Hand[kLeftHand][2].AB);
  AtLeastOne(replay.Hand[kRightHand][2].AB);
  AtLeastOne(replay.Hand[kSwitchHand][2].AB);
}

}  // namespace

int StatCheckRecordCount(unsigned long long bytes) {
  // 10.2 records become 11.1 and count as 11, while 10.05 become 10.95 and count as 10.
  return static_cast<int>(store::Int(static_cast<double>(bytes) / store::kPlayerRecordLength + 0.9));
}

StatCheckTotals SumStatCheckTotals() {
  const store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  const store::RecordFile players2(store::Folders().LeagueFolder / store::kPlayerFile2,
                                   store::kPlayerRecord2Length);
  const int count = std::min(StatCheckRecordCount(players.ByteLength()), store::kMaxLeaguePlayers);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // Sized once before the loop, so the reference p taken for each record stays valid while it is
  // summed.
  tables.Players.assign(static_cast<std::size_t>(count), PlayerRecord{});
  tables.LeaguePlayerCount = count;
  StatCheckTotals totals;
  PlayerRecord2 scratch;
  // Record numbers start at 1: with 1100 records the blocks begin at 1, 513 and 1025, and the last
  // holds 76.
  for (int first = 1; first <= count; first += kBlockRecords) {
    const int size = std::min(kBlockRecords, count - first + 1);
    const std::vector<std::uint8_t> block =
        players.ReadBytes(first, static_cast<std::size_t>(size) * store::kPlayerRecordLength);
    // The files are matched by record number alone, so both blocks need the same first record and
    // size.
    const std::vector<std::uint8_t> block2 =
        players2.ReadBytes(first, static_cast<std::size_t>(size) * store::kPlayerRecord2Length);
    for (int i = 0; i < size; ++i) {
      const int number = first + i;
      PlayerRecord& p = tables.LeaguePlayers(number);
      store::DecodeRecord(block.data() + static_cast<std::size_t>(i) * store::kPlayerRecordLength,
                          store::kPlayerRecordLength, p);
      store::DecodeRecord(block2.data() + static_cast<std::size_t>(i) * store::kPlayerRecord2Length,
                          store::kPlayerRecord2Length, scratch);
      AddPlayer(totals, p, scratch, number);
    }
  }
  ApplyGuards(totals);
  return totals;
}

}  // namespace zephra::shell
