/*
 * Checks how records of one person with two clubs are paired and joined into an extra line with a
 * pseudo team and a text such as "T03-T05". Tests add records to players_, and Scan() writes them
 * to the league's player file, reads them back and runs ScanComboPlayers. Results are then read
 * from the shared player tables and Combos(), both numbered from 1 in the order of adding. The
 * tests separate three outcomes: records left alone, records marked as parts but not joined, and
 * records joined into a new line. The last test checks the cleanup of the text by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/stats/teams/combo_player_scan.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class ComboPlayerScanTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    for (int t : {3, 5, 7, 45, 50}) {
      // Team 7 deliberately gets the abbreviation of team 3, for the duplicate marker test.
      Teams(t).Abbreviation.Set(t == 7 ? "T03" : "T" + std::string(t < 10 ? "0" : "") + std::to_string(t));
      Teams(t).Wins = 80;
      Teams(t).Losses = 82;
    }
  }

  // A played record on a roster, for a person called by `last`.
  PlayerRecord& Add(const std::string& last, int team, int games) {
    // The returned reference lasts only until the next Add, since growing the vector may move the
    // records. Fill one record completely before adding another.
    PlayerRecord& p = players_.emplace_back();
    p.LastName.Set(last);
    p.FirstName.Set("Pat");
    p.Age = 27;
    p.Season = 1999;
    p.Team = static_cast<std::int16_t>(team);
    p.BattingExtra[2].G = static_cast<std::int16_t>(games);
    // Kept in step with players_, one mark for each record, so that a test can take the last one
    // off the roster.
    onRoster_.push_back(1);
    return p;
  }

  void Scan() {
    RecordFile(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength).RewriteAll<PlayerRecord>(players_);
    ReadLeaguePlayers();
    // Record numbers start at 1, so an unused entry 0 goes in front. assign also drops the marks
    // of an earlier scan in the same test.
    Combos().OnTeamRosterMarks.assign(1, 0);
    Combos().OnTeamRosterMarks.insert(Combos().OnTeamRosterMarks.end(), onRoster_.begin(), onRoster_.end());
    ScanComboPlayers();
  }

  PlayerRecord& P(int n) { return PlayerTables().LeaguePlayers(n); }
  int Count() const { return PlayerTables().LeaguePlayerCount; }
  std::string Text(int n) const { return Combos().ComboTeamText(n); }

  std::vector<PlayerRecord> players_;
  std::vector<std::uint8_t> onRoster_;
};

TEST_F(ComboPlayerScanTest, TwoTeamsOfOneLeagueMakeOneCombinedLine) {
  struct Case {
    int firstTeam;
    int secondTeam;
    int pseudoTeam;
    const char* text;
  };
  for (const Case c : {Case{3, 5, 701, "T03-T05"}, Case{45, 50, 702, "T45-T50"}}) {
    players_.clear();
    onRoster_.clear();
    PlayerRecord& a = Add("Moved", c.firstTeam, 50);
    a.Batting(2, 2) = BattingStatLine{.AB = 150, .HR = 4, .H = 40, .IBB = 3};
    a.Pitching[2].Outs = 30;
    a.Fielding(6, 2).G = 50;
    a.Fielding(6, 2).DP = 200;
    PlayerRecord& b = Add("Moved", c.secondTeam, 60);
    b.Batting(2, 2) = BattingStatLine{.AB = 200, .HR = 6, .H = 50, .IBB = 5};
    b.Pitching[2].Outs = 12;
    b.Fielding(6, 2).G = 60;
    b.Fielding(6, 2).DP = 100;
    Scan();

    ASSERT_EQ(Count(), 3) << c.firstTeam;
    // The joined line is added to the tables beyond the two records that came from the file.
    EXPECT_EQ(Combos().FilePlayerCount, 2);
    EXPECT_EQ(P(1).Team, c.firstTeam);
    EXPECT_EQ(P(2).Team, c.secondTeam);
    EXPECT_EQ(P(3).Team, c.pseudoTeam);
    EXPECT_EQ(Text(3), c.text);
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Combos().ComboPartMarks[1], 1);
    EXPECT_EQ(Combos().ComboPartMarks[2], 1);
    EXPECT_EQ(Combos().TeamSelectFlags[777], 1);

    const PlayerRecord& n = P(3);
    EXPECT_EQ(n.BattingExtra[2].G, 110);
    EXPECT_EQ(n.Batting(2, 2).AB, 350);
    EXPECT_EQ(n.Batting(2, 2).H, 90);
    EXPECT_EQ(n.Batting(2, 2).HR, 10);
    EXPECT_EQ(n.Batting(2, 2).IBB, 3);  // kept from the first record
    EXPECT_EQ(n.Pitching[2].Outs, 42);
    EXPECT_EQ(n.Fielding(6, 2).G, 110);
    EXPECT_EQ(n.Fielding(6, 2).DP, 200);  // the sum would not fit a byte
    // 200 + 100 = 300 is more than the 255 a byte can hold, so the joined line keeps the first
    // record's 200 and the second record's own count is emptied.
    EXPECT_EQ(P(2).Fielding(6, 2).DP, 0);
  }
}

// Each case changes one thing in a pair that would otherwise be joined: teams 3 and 5, age 27,
// season 1999, both on a roster and both with games. The first record must not even be marked as a
// part.
TEST_F(ComboPlayerScanTest, RecordsThatDoNotPair) {
  struct Case {
    const char* name;
    int secondTeam;
    int secondGames;
    int secondAge;
    int secondSeason;
    std::uint8_t secondOnRoster;
  };
  const Case cases[] = {
      {"other league", 45, 60, 27, 1999, 1},
      {"free agent", 99, 60, 27, 1999, 1},
      {"not on a roster", 5, 60, 27, 1999, 0},
      {"no replay games", 5, 0, 27, 1999, 1},
      {"other age", 5, 60, 28, 1999, 1},
      {"other season", 5, 60, 27, 2000, 1},
  };
  for (const Case& c : cases) {
    players_.clear();
    onRoster_.clear();
    Add("Stays", 3, 50);
    PlayerRecord& b = Add("Stays", c.secondTeam, c.secondGames);
    b.Age = static_cast<std::uint8_t>(c.secondAge);
    b.Season = static_cast<std::int16_t>(c.secondSeason);
    onRoster_.back() = c.secondOnRoster;
    Scan();
    EXPECT_EQ(Count(), 2) << c.name;
    EXPECT_EQ(Combos().ComboPartMarks[1], 0) << c.name;
    EXPECT_EQ(Text(1), "") << c.name;
    EXPECT_EQ(P(1).Team, 3) << c.name;
  }
}

TEST_F(ComboPlayerScanTest, NamesAreComparedTrimmed) {
  Add("Spaced", 3, 50);
  // This first name holds a zero byte at index 14 while the other is left as Set wrote it; the two
  // must still count as the same name.
  Add("Spaced", 5, 60).FirstName.bytes[14] = '\0';
  Scan();
  EXPECT_EQ(Count(), 3);
}

// These pairs are recognised as one person, so both parts are marked, yet no third line appears.
// The limits apply to the sums: 90 + 91 = 181 games and 126 + 125 = 251 runs are too many,
// although 251 would still fit a byte.
TEST_F(ComboPlayerScanTest, PairsMarkedButNotCombined) {
  struct Case {
    const char* name;
    int secondTeam;
    int firstGames;
    int secondGames;
    int firstRuns;
    int secondRuns;
  };
  const Case cases[] = {
      {"same team", 3, 50, 60, 0, 0},
      {"former-team form of the same team", 103, 50, 60, 0, 0},
      {"181 games", 5, 90, 91, 0, 0},
      {"251 runs", 5, 50, 60, 126, 125},
      {"copy under a former-team number", 105, 60, 60, 0, 0},
  };
  for (const Case& c : cases) {
    players_.clear();
    onRoster_.clear();
    Add("Marked", 3, c.firstGames).BattingExtra[2].R = static_cast<std::uint8_t>(c.firstRuns);
    Add("Marked", c.secondTeam, c.secondGames).BattingExtra[2].R = static_cast<std::uint8_t>(c.secondRuns);
    Scan();
    EXPECT_EQ(Count(), 2) << c.name;
    EXPECT_EQ(Combos().ComboPartMarks[1], 1) << c.name;
    EXPECT_EQ(Combos().ComboPartMarks[2], 1) << c.name;
    // Without a third record the text table may end before entry 3, so its size is checked before
    // reading.
    EXPECT_EQ(Combos().ComboTeamTexts.size() > 3 ? Combos().ComboTeamTexts[3] : "", "") << c.name;
  }
}

TEST_F(ComboPlayerScanTest, AsManyGamesForEachClubAfterATradeStillCombine) {
  // The old club's record under its former-team number and the new club's
  // share his real season; their replay lines differ.
  for (const bool pitcher : {false, true}) {
    players_.clear();
    onRoster_.clear();
    // 103 is team 3 in its former-team form, and the joined text still shows T03.
    for (const int team : {103, 5}) {
      PlayerRecord& p = Add("Even", team, 3);
      p.SeasonBatting = BattingStatLine{.AB = 500, .H = 150};
      p.SeasonAgainst = BattingStatLine{.AB = 600, .H = 170};
      BattingStatLine& line = pitcher ? p.Against(2, 2) : p.Batting(2, 2);
      // 10 against 12 at-bats is what tells these records from a mere copy. For the pitcher the
      // difference lies in the line against him, while his batting lines are equal. The joined
      // line has 10 + 12 = 22.
      line = BattingStatLine{.AB = static_cast<std::int16_t>(team == 5 ? 12 : 10), .H = 3};
      if (pitcher) p.Pitching[2].G = 3;
    }
    Scan();
    ASSERT_EQ(Count(), 3) << (pitcher ? "pitcher" : "batter");
    EXPECT_EQ(Text(3), "T03-T05");
    EXPECT_EQ((pitcher ? P(3).Against(2, 2) : P(3).Batting(2, 2)).AB, 22);
  }
}

TEST_F(ComboPlayerScanTest, TotalsRecordGetsTheTextAndPseudoTeam) {
  Add("Totals", 3, 50);
  Add("Totals", 5, 60);
  PlayerRecord& totals = Add("Totals", 3, 110);
  // A totals record already in the file takes the place of the joined line, so the count stays at
  // 3 and the two parts keep their teams.
  totals.TotalsRecord = 1;
  totals.SituationMarker = 99;
  Scan();
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(P(3).Team, 701);
  EXPECT_EQ(Text(3), "T03-T03");
  EXPECT_EQ(P(1).Team, 3);
  EXPECT_EQ(P(2).Team, 5);
}

TEST_F(ComboPlayerScanTest, DuplicateMarkerKeepsItsThreeDashes) {
  // Teams 3 and 7 share the abbreviation "T03".
  Add("Twin", 3, 50);
  Add("Twin", 7, 60);
  Scan();
  bool marked = false;
  // The marker may stand on any of the records; the test does not fix which one.
  for (int n = 1; n <= Count(); ++n) marked = marked || Text(n) == "---";
  EXPECT_TRUE(marked);
}

TEST_F(ComboPlayerScanTest, PersonsAreKeptApartAmongManyRecords) {
  // Interleaved persons: each pair combines only with its own partner.
  for (int k = 0; k < 30; ++k) Add("Person" + std::to_string(k), 3, 40 + k);
  for (int k = 0; k < 30; ++k) Add("Person" + std::to_string(k), k % 2 == 0 ? 5 : 45, 10);
  Scan();
  // For even k the partner plays for team 5 and joins, which gives 15 lines numbered from 61. For
  // odd k it plays for team 45 of the other league and stays apart.
  EXPECT_EQ(Count(), 60 + 15);
  for (int n = 61; n <= Count(); ++n) {
    EXPECT_EQ(P(n).Team, 701) << n;
    EXPECT_EQ(Text(n), "T03-T05") << n;
    EXPECT_EQ(P(n).BattingExtra[2].G % 2, 0) << n;  // 40 + k + 10 with k even
  }
}

// The text is trimmed and cut to seven characters, and a dash left at the end goes, so "AAA-BB-"
// becomes "AAA-BB". A single letter after the dash goes with it, as in "ABC-D". The marker of
// three dashes is exempt.
TEST(ComboTeamTextTest, CleanupRules) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"AAA-BBB-CCC", "AAA-BBB"}, {"ABC-D", "ABC"},  {"ABC-", "ABC"},           {"ABC--", "ABC"},
      {" AAA-BBB ", "AAA-BBB"},   {"---", "---"},    {" --- ", "---"},          {"AB", "AB"},
      {"ABCDEFGHIJ", "ABCDEFG"},  {"AAA-BB-", "AAA-BB"}, {"AAA-BBB", "AAA-BBB"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanComboTeamText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zephra::store
