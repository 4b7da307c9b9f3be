#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/source_folders.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/league/schedule_record.h"
#include "store/records/teams/team_record.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/shipped_files.h"

namespace zephra::generator {
namespace {

namespace fs = std::filesystem;
using store::BattingStatLine;
using store::PlayerRecord;

const fs::path& ShippedLeague() {
  static const fs::path folder = zephra::test::ShippedDataFolder() / "leagues" / store::kDemoLeagueName;
  return folder;
}

std::vector<PlayerRecord> ShippedPlayers() {
  const store::RecordFile file(ShippedLeague() / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<PlayerRecord> players;
  file.ReadAll(file.CountRecordsWhole(), players);
  return players;
}

// The players of the clubs, without the free agents.
std::vector<PlayerRecord> ClubPlayers() {
  std::vector<PlayerRecord> players = ShippedPlayers();
  std::erase_if(players, [](const PlayerRecord& p) { return p.Team == store::kFreeAgentTeam; });
  return players;
}

int PlateAppearances(const BattingStatLine& line) { return line.AB + line.BB + line.HBP + line.SH + line.SF; }

// The two hand lines of a season add up to its total, and no line has more
// extra-base hits than hits.
void ExpectSplitAddsUp(const BattingStatLine& total, const BattingStatLine& left, const BattingStatLine& right) {
  EXPECT_EQ(left.AB + right.AB, total.AB);
  EXPECT_EQ(left.H + right.H, total.H);
  EXPECT_EQ(left.HR + right.HR, total.HR);
  EXPECT_EQ(left.Doubles + right.Doubles, total.Doubles);
  EXPECT_EQ(left.Triples + right.Triples, total.Triples);
  EXPECT_EQ(left.BB + right.BB, total.BB);
  EXPECT_EQ(left.HBP + right.HBP, total.HBP);
  EXPECT_EQ(left.SH + right.SH, total.SH);
  EXPECT_EQ(left.SF + right.SF, total.SF);
  for (const BattingStatLine* line : {&total, &left, &right}) {
    EXPECT_LE(line->HR + line->Doubles + line->Triples, line->H);
    EXPECT_LE(line->H, line->AB);
    EXPECT_GE(line->K, 0);
  }
}

// Every line of the shipped demo league is one a real season could give.
TEST(ShippedLeagueLinesTest, EveryPlayersLinesAgreeWithThemselves) {
  const std::vector<PlayerRecord> players = ShippedPlayers();
  ASSERT_EQ(ClubPlayers().size(), 16u * 30u);
  ASSERT_GT(players.size(), 16u * 30u) << "and the free agents";
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    SCOPED_TRACE(testing::Message() << "player " << i + 1 << " " << p.FirstName.Str() << " " << p.LastName.Str());
    ExpectSplitAddsUp(p.SeasonBatting, p.Batting(1, 1), p.Batting(1, 2));
    if (PlateAppearances(p.SeasonBatting) > 0) {
      EXPECT_GT(p.BattingExtra[1].G, 0) << "a batting game for every plate appearance";
    }
    EXPECT_LE(p.BattingExtra[1].G, 162);

    const store::PitchingStatLine& pitching = p.Pitching[1];
    if (pitching.G == 0) {
      EXPECT_EQ(pitching.Outs, 0);
      EXPECT_EQ(PlateAppearances(p.SeasonAgainst), 0);
      continue;
    }
    const BattingStatLine& against = p.SeasonAgainst;
    ExpectSplitAddsUp(against, p.Against(1, 1), p.Against(1, 2));
    EXPECT_EQ(pitching.BF, PlateAppearances(against)) << "batters faced";
    const int outsOnBattedBalls = against.AB - against.H;
    EXPECT_GE(pitching.Outs, outsOnBattedBalls) << "every at-bat without a hit is an out";
    // Double plays, sacrifices and runners out on the bases add a few outs per nine innings.
    EXPECT_LE(pitching.Outs, outsOnBattedBalls + std::ceil(4.0 * pitching.Outs / 27.0));
    EXPECT_LE(pitching.GS, pitching.G);
    EXPECT_LE(pitching.CG, pitching.GS);
    EXPECT_LE(pitching.ShO, pitching.CG);
    EXPECT_LE(pitching.W + pitching.L, pitching.G);
    EXPECT_LE(pitching.Sv, pitching.SvOpp);
    EXPECT_LE(pitching.ER, pitching.R);
    EXPECT_LE(pitching.GIDPInduced, against.AB - against.H);
    EXPECT_GE(p.Fielding(1, 1).G, pitching.G);
  }
}

// A league's games are its clubs' batters' plate appearances and their
// pitchers' batters faced alike, and the batters walk as often as the
// pitchers walk them.
TEST(ShippedLeagueLinesTest, EachLeaguesBattersAndPitchersMeetTheSameTimes) {
  std::map<int, double> battersPA, pitchersBF;
  double batterWalks = 0, pitcherWalks = 0;
  for (const PlayerRecord& p : ClubPlayers()) {
    battersPA[p.League] += PlateAppearances(p.SeasonBatting);
    pitchersBF[p.League] += PlateAppearances(p.SeasonAgainst);
    batterWalks += p.SeasonBatting.BB;
    pitcherWalks += p.SeasonAgainst.BB;
  }
  ASSERT_EQ(battersPA.size(), 2u);
  double pa = 0, bf = 0;
  for (const auto& [league, appearances] : battersPA) {
    EXPECT_NEAR(appearances / pitchersBF[league], 1.0, 0.025) << "league " << league;
    pa += appearances;
    bf += pitchersBF[league];
  }
  EXPECT_NEAR(batterWalks / pa / (pitcherWalks / bf), 1.0, 0.02);
}

// A designated hitter plays every day, so his games follow his plate
// appearances as an everyday fielder's do.
TEST(ShippedLeagueLinesTest, DesignatedHittersBatAsOftenAGameAsEverydayFielders) {
  int hitters = 0;
  for (const PlayerRecord& p : ShippedPlayers()) {
    int fielded = 0;
    for (int position = 1; position <= 9; ++position) fielded += p.Fielding(position, 1).G;
    const int pa = PlateAppearances(p.SeasonBatting);
    if (fielded > 0 || pa < 400) continue;
    ++hitters;
    EXPECT_GE(pa / static_cast<double>(p.BattingExtra[1].G), 3.9) << p.LastName.Str();
  }
  EXPECT_GT(hitters, 0);
}

// Pitchers bat in the league without a designated hitter and not in the other;
// the rules say so, and every rules field holds a value of its list.
TEST(ShippedLeagueLinesTest, TheRulesAgreeWithTheLeague) {
  const auto rules = store::RecordFile(ShippedLeague() / store::kRulesFile, store::kRulesRecordLength)
                         .Read<store::LeagueRulesRecord>(1);
  std::vector<store::TeamRecord> teams;
  store::RecordFile(ShippedLeague() / store::kTeamFile, store::kTeamRecordLength).ReadAll(80, teams);
  std::map<int, int> pitcherPlateAppearances;
  for (const PlayerRecord& p : ShippedPlayers()) {
    // A free agent batted, or not, as the league he played in.
    const int league = p.Team == store::kFreeAgentTeam ? p.League : teams[p.Team - 1].League;
    if (p.Pitching[1].G > 0) pitcherPlateAppearances[league] += PlateAppearances(p.SeasonBatting);
  }
  for (int league = 1; league <= 2; ++league) {
    SCOPED_TRACE(testing::Message() << "league " << league);
    EXPECT_EQ(rules.UseDHByLeague[league] == 1, pitcherPlateAppearances[league] == 0);
  }
  EXPECT_EQ(rules.InterLeagueDH.Str(), "Y");
  // With no transaction dates or daily lineups, injuries that last are what
  // keep the players out of the games they missed in the real season.
  EXPECT_EQ(rules.MultiGameInjuries.Str(), "Y");

  EXPECT_EQ(rules.EncyclopediaMarker, 199);
  struct Range {
    const char* field;
    int value, low, high;
  };
  const Range ranges[] = {
      {"LeagueEncyclopedia", rules.LeagueEncyclopedia, 1, 50},
      {"RulesInnings", rules.RulesInnings, 6, 9},
      {"DoubleheaderInnings", rules.DoubleheaderInnings, 6, 9},
      {"PitchClock", rules.PitchClock, 0, 5},
      {"AutoplayDisplayChoice", rules.AutoplayDisplayChoice, 0, 2},
      {"PhotoHeightChoice", rules.PhotoHeightChoice, 0, 6},
      {"TravelPattern3", rules.TravelPattern3, 0, 1},
      {"TravelPattern5", rules.TravelPattern5, 0, 2},
      {"TravelPattern7", rules.TravelPattern7, 0, 1},
      {"TravelPattern9", rules.TravelPattern9, 0, 1},
      {"MidSeasonMonth", rules.MidSeasonMonth, 0, 12},
      {"MidSeasonDay", rules.MidSeasonDay, 0, 31},
      {"MaximumInjury", rules.MaximumInjury, 0, 99},
      {"BattingQualifierBasis", rules.BattingQualifierBasis, 0, 1},
      {"PitchingQualifierBasis", rules.PitchingQualifierBasis, 0, 1},
      {"SacrificeRule", rules.SacrificeRule, 0, 1},
      {"ComputerGMOn", rules.ComputerGMOn, 0, 1},
      {"UseDailyLineups", rules.UseDailyLineups, 0, 1},
      {"UseTransactionDates", rules.UseTransactionDates, 0, 1},
      {"CatcherFatigue", rules.CatcherFatigue, 0, 1},
      {"AlternateRealityRatings", rules.AlternateRealityRatings, 0, 1},
      {"PrivatePhotoFolder", rules.PrivatePhotoFolder, 0, 1},
      {"HighlightAllTeams", rules.HighlightAllTeams, 0, 1},
      {"EditEPC", rules.EditEPC, 0, 1},
      {"ShowEstimatedPitchCounts", rules.ShowEstimatedPitchCounts, 0, 1},
      {"ShowRunnerSuccess2", rules.ShowRunnerSuccess2, 0, 1},
      {"ShowStealSuccess", rules.ShowStealSuccess, 0, 1},
      {"ScheduleSeasonYear", rules.ScheduleSeasonYear, teams[0].Season, teams[0].Season},
  };
  for (const Range& r : ranges) {
    EXPECT_GE(r.value, r.low) << r.field;
    EXPECT_LE(r.value, r.high) << r.field;
  }
  for (const store::UsagePenaltyTable* table :
       {&rules.BatUsagePenalties, &rules.PitchUsagePenalties, &rules.StartUsagePenalties}) {
    for (int row = 0; row <= 1; ++row) {
      for (int level = 0; level <= 300; ++level) {
        EXPECT_LE((*table)(level, row), 10);
        if (level > 0) {
          EXPECT_GE((*table)(level, row), (*table)(level - 1, row));
        }
      }
    }
  }

  // The season's length in the rules is the schedule's.
  std::vector<store::ScheduleRecord> games;
  const store::RecordFile schedule(ShippedLeague() / store::kDefaultScheduleFile, store::kScheduleRecordLength);
  schedule.ReadAll(schedule.CountRecordsWhole(), games);
  std::map<int, int> played;
  for (const store::ScheduleRecord& g : games) {
    ++played[g.VisitorTeam];
    ++played[g.HomeTeam];
  }
  for (const auto& [team, count] : played) EXPECT_EQ(count, rules.RulesSeasonGames) << team;
}

}  // namespace
}  // namespace zephra::generator
