/*
 * Measures how far a league's replay season has drifted from its real one, and checks the
 * correcting factors that result. Most tests write a player file, run CalcLeagueBalanceFactors
 * through Measure and read the factors from the shared game state. ScanLeague links the two halves
 * of the work: DecideLeagueBalance sets it, with 0 meaning no league to measure, and the
 * calculation takes players of that league. Players read once are kept in memory under the file's
 * length and time stamp, so the later tests control the stamp and compare kept players with a
 * fresh read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/start/balance_gate.h"
#include "engine/start/balance_inputs.h"
#include "engine/start/league_balance_factors.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "store/state/cursors.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

namespace fs = std::filesystem;

// A player of team 1 who bats right: 500 real at-bats against right-handers
// with 100 hits, 100 strikeouts and 10 sacrifice flies, and a replay of as
// many at-bats with `replayHits` hits, 100 strikeouts and 5 sacrifice flies.
store::PlayerRecord Player(int replayHits, std::string_view bats = "R") {
  store::PlayerRecord p;
  p.Team = 1;
  p.Bats = bats;
  // The real double play rate takes its at-bats from this total and not from the split lines,
  // which is why a switch hitter's 500 still count in the test below.
  p.SeasonBatting.AB = 500;
  store::BattingStatLine& real = p.Batting(1, 2);
  real.AB = 500;
  real.H = 100;
  real.K = 100;
  real.SF = 10;
  store::BattingStatLine& replay = p.Batting(2, 2);
  replay.AB = 500;
  replay.H = static_cast<std::int16_t>(replayHits);
  replay.K = 100;
  replay.SF = 5;
  p.BattingExtra[1].GIDP = 2;
  p.BattingExtra[2].GIDP = 2;
  return p;
}

class LeagueBalanceTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    store::Teams(1).InLeague = 1;
    game::Game().Balance.ScanLeague = 1;
  }

  static fs::path PlayerFile() { return store::Folders().LeagueFolder / store::kPlayerFile; }

  // Removes the old file first, so a shorter list leaves no records of a longer one behind. Player
  // i goes to record i + 1.
  static void WritePlayers(const std::vector<store::PlayerRecord>& players) {
    fs::remove(PlayerFile());
    store::RecordFile file(PlayerFile(), store::kPlayerRecordLength);
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i + 1), players[i]);
  }

  // Returns a reference to the live state, not a copy: a result held by the caller changes with
  // the next measurement.
  static const game::LeagueBalance& Measure() {
    CalcLeagueBalanceFactors();
    return game::Game().Balance;
  }
};

TEST_F(LeagueBalanceTest, EachFactorIsTheRealRateOverTheReplayRateSharpenedAndHeld) {
  // One player more than the 20 that measure nothing in the next test.
  WritePlayers(std::vector<store::PlayerRecord>(21, Player(102)));
  const game::LeagueBalance& b = Measure();
  // 2 % more hits: (1 / 1.02 - 1) x 5 + 1.
  EXPECT_NEAR(b.HitRateFactors(2, 2), 0.902, 0.0005);
  EXPECT_NEAR(b.HitRateFactors(2, 2), (1 / 1.02 - 1) * 5 + 1, 1e-12);
  // Half the sacrifice flies: 2 squared is 4, held at 1.2.
  EXPECT_DOUBLE_EQ(b.SacFlyFactor, 1.2);
  // Equal rates give exactly 1; no sample at all keeps 1.
  EXPECT_EQ(b.StrikeoutRateFactors(2, 2), 1);
  EXPECT_EQ(b.DoublePlayFactor, 1);
  // These players all bat right and have lines against right-handers only, so this pairing has no
  // sample. Walks and sacrifice hits are zero in both seasons.
  EXPECT_EQ(b.HitRateFactors(1, 2), 1);
  EXPECT_EQ(b.WalkRateFactors(2, 2), 1);
  EXPECT_EQ(b.SacHitFactor, 1);
}

TEST_F(LeagueBalanceTest, TwentyPlayersOrAnotherLeagueMeasureNothing) {
  WritePlayers(std::vector<store::PlayerRecord>(20, Player(102)));
  EXPECT_EQ(Measure().HitRateFactors(2, 2), 1);

  WritePlayers(std::vector<store::PlayerRecord>(21, Player(102)));
  game::Game().Balance.ScanLeague = 2;
  EXPECT_EQ(Measure().HitRateFactors(2, 2), 1);
  EXPECT_EQ(Measure().SacFlyFactor, 1);
}

// Kept as specified: a switch hitter's real double plays, at-bats and
// sacrifices count, his split lines, fielding and replay season do not.
TEST_F(LeagueBalanceTest, ASwitchHitterCountsOnlyPartly) {
  std::vector<store::PlayerRecord> players(21, Player(100));
  WritePlayers(players);
  EXPECT_EQ(Measure().DoublePlayFactor, 1);

  // His replay line has 500 hits in 500 at-bats; if it counted, the hit factor could not stay at
  // 1.
  store::PlayerRecord both = Player(500, "S");
  both.BattingExtra[1].GIDP = 40;
  both.BattingExtra[2].GIDP = 40;
  players.push_back(both);
  WritePlayers(players);
  const game::LeagueBalance& b = Measure();
  // Real: 82 double plays in 11000 at-bats; replay: 42 in 10500.
  EXPECT_DOUBLE_EQ(b.DoublePlayFactor, 1.3);
  EXPECT_EQ(b.HitRateFactors(2, 2), 1);
}

TEST_F(LeagueBalanceTest, AnUnchangedPlayerFileIsNotReadAgain) {
  WritePlayers(std::vector<store::PlayerRecord>(21, Player(102)));
  EXPECT_NEAR(Measure().HitRateFactors(2, 2), 0.902, 0.0005);

  // The same length and time stamp: the players kept in memory are used.
  const fs::file_time_type written = fs::last_write_time(PlayerFile());
  WritePlayers(std::vector<store::PlayerRecord>(21, Player(100)));
  // The file now holds players with 100 hits, whose factor would be 1. With the old stamp back,
  // 0.902 shows that the kept players were used.
  fs::last_write_time(PlayerFile(), written);
  EXPECT_NEAR(Measure().HitRateFactors(2, 2), 0.902, 0.0005);

  fs::last_write_time(PlayerFile(), written + std::chrono::seconds(1));
  EXPECT_EQ(Measure().HitRateFactors(2, 2), 1);
}

TEST_F(LeagueBalanceTest, ScanLeagueIsTheLeagueBothTeamsBelongTo) {
  // Teams 41 to 80 share league 2, and the checks below place 1, 40, 201 and 215 in league 1 and
  // 230 in league 2. A pair from different leagues gives 0.
  for (int visitors = 41; visitors <= 80; ++visitors) EXPECT_EQ(ScanLeagueFor(visitors, 41), 2) << visitors;
  EXPECT_EQ(ScanLeagueFor(45, 30), 0);
  EXPECT_EQ(ScanLeagueFor(1, 40), 1);
  EXPECT_EQ(ScanLeagueFor(201, 215), 1);
  EXPECT_EQ(ScanLeagueFor(230, 50), 2);
  EXPECT_EQ(ScanLeagueFor(5, 45), 0);
}

TEST_F(LeagueBalanceTest, TheGateDrawsTwiceAndMeasuresOnlyALeagueGameOfARealSeasonReplay) {
  game::GameState& g = game::Game();
  store::Summary().RealSeasonReplayLeague = true;
  store::Sides().SideTeam[1] = 45;
  store::Sides().SideTeam[2] = 41;
  // Games played are wins plus losses here: one for the home team and two for the visitors, enough
  // for draws of 1.
  store::Teams(41).Wins = 1;
  store::Teams(45).Losses = 2;
  struct Case {
    std::string_view folder;
    game::GameKind kind;
    bool replay;
    int scan;
  };
  // Only the first row passes. The others fail on an exhibition, a league that is no real season
  // replay, or a projection folder, recognized in capitals and with a trailing slash too.
  const Case cases[] = {
      {"Season1998", game::GameKind::League, true, 2},      {"Season1998", game::GameKind::Exhibition, true, 0},
      {"Season1998", game::GameKind::League, false, 0},     {"MyProjection", game::GameKind::League, true, 0},
      {"MYPROJECTION/", game::GameKind::League, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.folder));
    store::Folders().LeagueFolder = folder_.Path() / k.folder;
    g.GameType = k.kind;
    store::Summary().RealSeasonReplayLeague = k.replay;
    g.Balance.ScanLeague = 0;
    test::ScriptedDraws draws;
    draws.Int(2, 1).Int(2, 1);
    DecideLeagueBalance();
    // Both draws must be used even in rows ruled out by folder or kind. A gate that returned
    // before drawing would shift the random numbers of whatever draws next.
    draws.ExpectAllUsed();
    EXPECT_EQ(g.Balance.ScanLeague, k.scan);
  }
  // A home team without a game falls short of its draw of 1.
  store::Teams(41).Wins = 0;
  store::Folders().LeagueFolder = folder_.Path() / "Season1998";
  g.GameType = game::GameKind::League;
  store::Summary().RealSeasonReplayLeague = true;
  g.Balance.ScanLeague = 0;
  test::ScriptedDraws draws;
  // The visitors draw first, and their two games meet the 2; the home team then has 0 games
  // against a draw of 1.
  draws.Int(2, 2).Int(2, 1);
  DecideLeagueBalance();
  EXPECT_EQ(g.Balance.ScanLeague, 0);
}

// The factors after a team save, from the players kept in memory, equal
// those of a fresh read of the whole file.
class SavedGameBalanceTest : public test::DataTreeTest {};

// Derives each player's replay season from his real one, which stays untouched, so a second call
// replaces the first result instead of halving it again.
void GiveReplaySeason(int side, int hitsPerHundred) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    for (int hand = 1; hand <= 2; ++hand) {
      store::BattingStatLine line = p.Batting(1, hand);
      line.AB = static_cast<std::int16_t>(line.AB / 2);
      // Uses the at-bats already halved and drops fractions: 101 real at-bats become 50, and at 25
      // per hundred that gives 12 hits.
      line.H = static_cast<std::int16_t>(line.AB * hitsPerHundred / 100);
      line.SF = static_cast<std::uint8_t>(line.SF / 3);
      p.Batting(2, hand) = line;
    }
    // The slot adds 0, 1 or 2, so the replay rate is not a plain half of the real one.
    p.BattingExtra[2].GIDP = static_cast<std::uint8_t>(p.BattingExtra[1].GIDP / 2 + slot % 3);
    for (int position = 1; position <= 9; ++position) {
      // Here the season is the second index, 1 real and 2 replay, whereas Batting takes it first.
      store::FieldingStatLine f = p.Fielding(position, 1);
      f.G = static_cast<std::uint8_t>(f.G / 2);
      f.PO = static_cast<std::int16_t>(f.PO / 2);
      f.E = static_cast<std::uint8_t>(f.E / 2 + 1);
      p.Fielding(position, 2) = f;
    }
  }
}

// Points the shared cursor at the side and its team before saving.
void Save(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
  loading::SaveTeam(store::Cursor().CurrentSide);
}

// Flattens the factors into one list in a fixed order, so that two measurements can be compared
// whole.
std::vector<double> Factors() {
  const game::LeagueBalance& b = game::Game().Balance;
  std::vector<double> all = {b.SacHitFactor, b.SacFlyFactor, b.DoublePlayFactor};
  for (const auto* table : {&b.HitRateFactors, &b.WalkRateFactors, &b.StrikeoutRateFactors, &b.DoubleShareFactors,
                            &b.TripleShareFactors, &b.HomeRunShareFactors, &b.HitByPitchRateFactors}) {
    for (double f : *table) all.push_back(f);
  }
  for (double f : b.FielderFactors) all.push_back(f);
  for (double f : b.DoublePlayTurnFactors) all.push_back(f);
  for (double f : b.OutfieldChanceFactors) all.push_back(f);
  return all;
}

TEST_F(SavedGameBalanceTest, FactorsAfterASavedGameEqualAFreshReadOfThePlayers) {
  test::OpenShippedDemoLeague(drive_);
  test::LoadTeamIntoSide(1, 1);
  test::LoadTeamIntoSide(2, 2);
  for (int side = 1; side <= 2; ++side) {
    GiveReplaySeason(side, 25);
    Save(side);
  }
  game::Game().Balance.ScanLeague = 1;
  CalcLeagueBalanceFactors();

  for (int side = 1; side <= 2; ++side) {
    // Side 1 now hits 29 per hundred and side 2 hits 28, against 25 at the first save, so players
    // kept from before the saves would give other rates.
    GiveReplaySeason(side, 30 - side);
    Save(side);
  }
  // The saves brought the players kept up to date: no read is needed.
  const fs::path file = store::Folders().LeagueFolder / store::kPlayerFile;
  // Without a matching stamp the next calculation would read the file, and the comparison below
  // would set one fresh read against another.
  EXPECT_TRUE(BalanceCache().Known);
  EXPECT_EQ(BalanceCache().Stamp, store::StampOf(file));
  CalcLeagueBalanceFactors();
  const std::vector<double> kept = Factors();
  // Guards against an empty success: if nothing were measured, both lists would be all 1 and still
  // equal.
  EXPECT_TRUE(std::ranges::any_of(kept, [](double f) { return f != 1; }));

  // The content is unchanged, but the new stamp forces a read. The factors must then match
  // exactly, with no tolerance.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  CalcLeagueBalanceFactors();
  EXPECT_EQ(Factors(), kept);
}

}  // namespace
}  // namespace zephra::engine
