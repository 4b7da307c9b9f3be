/*
 * Checks the step from one legacy season to the next: league naming, draft order, retirements,
 * statistical drift, the last pass over the players and the rookie report. Random rules are tested
 * either by fixing the draws through QueuedDraws, so that outcomes can be counted, or by seeding
 * the generator and allowing a tolerance. The player tests share LegacyPlayerTest, whose setup
 * writes the era rows afresh before each test and whose Player() builds a record for the test to
 * alter. Era tables, draw source and legacy state are global, so a test sets them before it calls
 * the code.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "support/fixed_clock.h"
#include "support/fixtures/store_test.h"
#include "teams/legacy/legacy_generic.h"
#include "teams/legacy/legacy_last_pass.h"
#include "teams/legacy/legacy_naming.h"
#include "teams/legacy/legacy_retirements.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {
namespace {

// Answers RandomInt(2) from a queue and every other RandomInt(n) with a
// fixed value per n (n itself when none is given); uniform draws stay 0.5.
class QueuedDraws : public store::DrawSource {
 public:
  // Becomes the global draw source as soon as it is built and stays so until the end of its scope.
  // The destructor sets the source to null and does not restore an earlier one, so two of these
  // must not overlap.
  QueuedDraws(std::deque<int> twos, std::map<int, int> fixed) : twos_(std::move(twos)), fixed_(std::move(fixed)) {
    store::SetDrawSource(this);
  }
  ~QueuedDraws() override { store::SetDrawSource(nullptr); }
  std::optional<int> OfferRandomInt(int n) override {
    // Once the queue has run dry, RandomInt(2) falls through to the map like any other n: with {2,
    // 1} in the map it answers 1, with no entry for 2 it answers 2.
    if (n == 2 && !twos_.empty()) {
      const int value = twos_.front();
      twos_.pop_front();
      return value;
    }
    const auto it = fixed_.find(n);
    return it != fixed_.end() ? it->second : n;
  }
  std::optional<float> OfferNextRandom() override { return 0.5f; }
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  std::deque<int> twos_;
  std::map<int, int> fixed_;
};

// The season number becomes a three-digit suffix: season 2 turns MyLeague into MyLeague-002, and
// season 10 gives -010. A suffix already there is replaced, not extended, and the folder keeps its
// closing slash. The overwrite flag changes nothing in these names.
TEST(LegacyNaming, NextSeasonFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    int season;
    bool overwrite;
    const char* nextFolder;
    const char* nextName;
  };
  const Case cases[] = {
      {"/d/Seasons/MyLeague/", "MyLeague", 2, false, "/d/Seasons/MyLeague-002/", "MyLeague-002"},
      {"/d/Seasons/MyLeague-002/", "MyLeague-002", 3, false, "/d/Seasons/MyLeague-003/", "MyLeague-003"},
      {"/d/Seasons/MyLeague-009/", "MyLeague-009", 10, false, "/d/Seasons/MyLeague-010/", "MyLeague-010"},
      {"/d/Seasons/MyLeague/", "MyLeague", 2, true, "/d/Seasons/MyLeague-002/", "MyLeague-002"},
      {"/d/Seasons/MyLeague-002/", "MyLeague-002", 3, true, "/d/Seasons/MyLeague-003/", "MyLeague-003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const LegacyNewLeague next = NameLegacyLeague(c.folder, c.name, c.season, c.overwrite);
    EXPECT_EQ(next.Folder, c.nextFolder);
    EXPECT_EQ(next.Name, c.nextName);
  }
}

// Low keys come first, but equal keys need not keep their order. For keys 5, 5, 3 exchanging the
// first and third teams gives 3, 2, 1, where a stable sort would give 3, 1, 2, so a library sort
// is no drop-in replacement.
TEST(LegacyDraftOrder, TheExchangeDecidesTies) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{5, 5, 3}, {3, 2, 1}},
      {{5, 5}, {1, 2}},
      {{80, 1100, 70, 1560}, {3, 1, 2, 4}},  // playoff teams (500 and more) after the rest
  };
  for (const Case& c : cases) {
    std::vector<int> teams;
    for (std::size_t i = 0; i < c.keys.size(); ++i) teams.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(LegacyDraftOrder(teams, c.keys), c.order);
  }
}

class LegacyPlayerTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    // Players start in 2019 and the last pass moves them to 2020; 2025 is the row that the
    // empty-era test blanks. The rows are alike, so a test that wants one era to matter has to
    // change that row itself.
    for (int season : {2003, 2019, 2020, 2025}) {
      store::EraRecord& era = store::EraTable(1, season);
      era.SeasonGames = 162;
      era.HitsRate = 260;
      era.DoublesRate = 50;
      era.TriplesRate = 5;
      era.HomeRunRate = 30;
      era.WalkRate = 90;
      era.ErrorRate = 20;
    }
  }
  // Builds a right-handed regular with 100 games at bat and 100 at the given position, available
  // from January to December. Team and the other statistics keep the record's defaults, so each
  // test adds the numbers its rule reads.
  static store::PlayerRecord Player(int age, int position) {
    store::PlayerRecord p;
    p.FirstName.Set("Joe");
    p.LastName.Set("Old");
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Age = static_cast<std::uint8_t>(age);
    p.Season = 2019;
    p.Fielding(position, 1).G = 100;
    p.BattingExtra[1].G = 100;
    p.AvailableFromMonth = 1;
    p.AvailableToMonth = 12;
    return p;
  }
};

// Every combination of the age rules' draws: the share that retires him.
TEST_F(LegacyPlayerTest, AtAge45TheAgeRulesAloneRetireThreeInFourRosteredAndSevenInEightFreeAgents) {
  // The loops cover all 4 * 3 * 2 = 24 equally likely results, so the count is an exact share: 18
  // / 24 = 3/4. The queue is empty, which makes r2 the answer to every RandomInt(2) within one
  // call.
  int rostered = 0;
  for (int r4 = 1; r4 <= 4; ++r4) {
    for (int r3 = 1; r3 <= 3; ++r3) {
      for (int r2 = 1; r2 <= 2; ++r2) {
        QueuedDraws draws({}, {{4, r4}, {3, r3}, {2, r2}});
        // A team without games: the usage rules never apply.
        if (RosteredPlayerRetires(Player(45, 6), 6, 0, 162)) ++rostered;
      }
    }
  }
  EXPECT_EQ(rostered, 18);  // of 24
  int freeAgents = 0;
  for (int a = 1; a <= 2; ++a) {
    for (int b = 1; b <= 2; ++b) {
      for (int c = 1; c <= 2; ++c) {
        store::PlayerRecord p = Player(45, 6);
        p.BattingExtra[1].G = 160;  // a full season: the usage rules never hold
        // Here the flips come from the queue and can differ within one call, which gives 2 * 2 * 2
        // = 8 cases. Seven retirements mean that a single combination keeps him.
        QueuedDraws draws({a, b, c}, {{3, 2}});
        if (FreeAgentRetires(p)) ++freeAgents;
      }
    }
  }
  EXPECT_EQ(freeAgents, 7);  // of 8
}

TEST_F(LegacyPlayerTest, AYoungPlayerRetiresByNoRule) {
  // Both calls below draw from this one queue. The map holds no entry for 2, so any flip after the
  // ten queued ones would answer 2 instead of 1.
  QueuedDraws draws({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {{3, 1}, {4, 1}, {5, 1}});
  EXPECT_FALSE(RosteredPlayerRetires(Player(24, 6), 6, 162, 162));
  EXPECT_FALSE(FreeAgentRetires(Player(24, 6)));
}

TEST_F(LegacyPlayerTest, APitcherWhoMostlyBattedIsJudgedAsDesignatedHitter) {
  store::PlayerRecord p = Player(30, 1);
  // His 40 batting games stay as they are while the pitching games go from 10 to 20. At four to
  // one he counts as position 10, at two to one he is still a pitcher; where between them the
  // limit lies is not pinned here.
  p.BattingExtra[2].G = 40;
  p.Pitching[2].G = 10;
  EXPECT_EQ(RetirementPosition(p), 10);
  p.Pitching[2].G = 20;
  EXPECT_EQ(RetirementPosition(p), 1);
}

TEST_F(LegacyPlayerTest, AFourHundredHitterOfATwoSixtyEraIsCutAndHisSplitsAddUp) {
  store::SeedRandom(7);
  store::PlayerRecord p = Player(28, 8);
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 200;
  p.SeasonBatting.Doubles = 40;
  p.SeasonBatting.HR = 20;
  p.SeasonBatting.BB = 40;
  p.SeasonBatting.K = 80;
  p.SeasonBatting.RBI = 90;
  p.Pitching[1].Outs = 0;
  DriftLegacyPlayer(p);
  const store::BattingStatLine& b = p.SeasonBatting;
  const double average = b.H / 500.0;
  // He came in at 200 / 500 = .400. The tolerance lets averages from about .350 to .372 pass,
  // which is 175 to 186 hits.
  EXPECT_NEAR(average, 0.361, 0.361 * 0.031);
  // Doubles are measured against the era's 50 per 260 hits, not against his own 40: 180 hits would
  // call for 34.6, give or take 8.3.
  EXPECT_NEAR(b.Doubles, b.H * 50.0 / 260, b.H * 50.0 / 260 * 0.21 + 1);
  const store::BattingStatLine& left = p.Batting(1, 1);
  const store::BattingStatLine& right = p.Batting(1, 2);
  for (const auto& [total, one, two] : {std::tuple{b.AB, left.AB, right.AB}, std::tuple{b.H, left.H, right.H},
                                        std::tuple{b.BB, left.BB, right.BB}, std::tuple{b.K, left.K, right.K},
                                        std::tuple{b.RBI, left.RBI, right.RBI}}) {
    EXPECT_EQ(one + two, total);
  }
  EXPECT_EQ(left.HR + right.HR, b.HR);
  // A player without an out recorded must not gain a pitching line from the drift.
  EXPECT_EQ(p.Pitching[1].BF, 0);
  EXPECT_EQ(p.SeasonAgainst.AB, 0);
}

TEST_F(LegacyPlayerTest, TheLastPassAgesPlayersButNotThePoolsRookies) {
  store::PlayerRecord veteran = Player(30, 6);
  veteran.Fielding(6, 1).E = 120;  // more errors than games
  veteran.InactiveFromMonth[2] = 5;
  veteran.ReturnMonth = 7;
  LastPassPlayer(veteran);
  EXPECT_EQ(veteran.Age, 31);
  EXPECT_EQ(veteran.Season, 2020);
  EXPECT_EQ(veteran.Fielding(6, 1).E, 21);  // 100 games at 0.2 a game, + 1
  EXPECT_EQ(veteran.InactiveFromMonth[2], 0);
  EXPECT_EQ(veteran.ReturnMonth, 0);
  EXPECT_EQ(veteran.AvailableToDay, 31);
  store::PlayerRecord rookie = Player(22, 6);
  // Pool team and R-R tag together describe the rookie who is not aged. The pass still changes
  // him: the tag is shortened to R and the marker is set.
  rookie.Team = store::kFreeAgentTeam;
  rookie.OriginalTeam.Set("R-R");
  LastPassPlayer(rookie);
  EXPECT_EQ(rookie.Age, 22);
  EXPECT_EQ(rookie.OriginalTeam.Str(), "R");
  EXPECT_EQ(rookie.OriginalTeamMarker, 99);
}

TEST_F(LegacyPlayerTest, AnEmptyBaseEraRowLeavesTheErrors) {
  // Setup puts the rate back to 20 before the next test, so blanking the shared row here does not
  // leak.
  store::EraTable(1, 2025).ErrorRate = 0;
  store::PlayerRecord p = Player(30, 6);
  p.Fielding(6, 1).E = 60;
  LastPassPlayer(p);
  EXPECT_EQ(p.Fielding(6, 1).E, 60);
}

TEST_F(LegacyPlayerTest, RookiesAreListedByGroupAndPlayingTime) {
  const test::FixedClock clock(2026, 3, 4);
  Legacy().NewSeasonFolder = "/d/Seasons/L-002/";
  // Position 0 means no fielding games at all, which lands the player in the DH group. His range
  // rating then goes to index 1, where it does not show up in his report line.
  const auto rookie = [](const char* last, int position, int outs, int atBats) {
    store::PlayerRecord p;
    p.LastName.Set(last);
    p.FirstName.Set("Al");
    p.Team = store::kFreeAgentTeam;
    p.OriginalTeam.Set("R");
    if (position > 0) p.Fielding(position, 1).G = 10;
    p.Range[position > 0 ? position : 1] = 7;
    p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
    p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    return p;
  };
  const std::vector<store::PlayerRecord> players = {
      rookie("Fortyfive", 1, 45, 0), rookie("Fortysix", 1, 46, 0), rookie("Workhorse", 1, 1001, 0),
      rookie("Short", 6, 0, 300),    rookie("Nofield", 0, 0, 20),
  };
  // Within a group more playing time comes first, so 46 outs (15.1 innings) precede 45 (15.0).
  // Workhorse, with 1001 outs, is left out. Each group before DH ends with a blank line even when
  // it has no players, hence five blanks from P to SS and four from SS to DH.
  const std::vector<std::string> lines = RookieReportLines(players);
  const std::vector<std::string> expected = {
      "Rookies: 03-04-2026 /d/Seasons/L-002/",
      "",
      " P Fortysix,Al                IP:   15.1 ",
      " P Fortyfive,Al               IP:   15.0 ",
      "", "", "", "", "",
      "SS Short,Al (7)               PA:  300 ",
      "", "", "", "",
      "DH Nofield,Al                 PA:   20 ",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace zephra::teams
