/*
 * Exercises the import of research rows into the daily lineups of a season before 1941. The
 * fixture sets a 1910 season with two clubs, two named players on one of them and one saved
 * September lineup; a test then writes the file, queues the answers and compares the stored
 * entries. The September entry is the marker: it has to be gone after a finished import and still
 * there after a refused one. Answers are used in order, the first for the update question and
 * later ones for batters the club lacks.
 */
#include "tools/data/lineups/research_lineups.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

// A research row of 62 items: season, date, the two codes, four unused
// items, then each club's nine batters (unused item, name, position).
std::string Row(int season, const std::string& date, const std::string& first, const std::string& second,
                const std::vector<std::pair<std::string, int>>& firstOrder,
                const std::vector<std::pair<std::string, int>>& secondOrder = {}) {
  std::string text = std::to_string(season) + "," + date + "," + first + "," + second + ",u,u,u,u";
  // Looping over the two addresses writes both orders with the same code and without copying the
  // lists, the first club's always ahead.
  for (const auto* order : {&firstOrder, &secondOrder}) {
    for (std::size_t i = 0; i < 9; ++i) {
      // A filled place has three items with a comma before each, and an empty one has three bare
      // commas, so the row keeps 8 + 2 x 27 = 62 items however many batters are given.
      text += i < order->size() ? ",id," + (*order)[i].first + "," + std::to_string((*order)[i].second) : ",,,";
    }
  }
  return text + "\n";
}

// 61 commas part 62 empty items, the width of a row.
std::string Header() { return std::string(61, ',') + "\n"; }

TEST(ResearchLineupFileTest, TheSeasonChoosesTheFile) {
  // 1900 and 1901 lie on the two sides of the change of file, and 1940 is the last season that the
  // import accepts.
  EXPECT_EQ(ResearchLineupFileName(1900), "Lineups Pre 1901.csv");
  EXPECT_EQ(ResearchLineupFileName(1901), "Lineups 1901 thru 1940.csv");
  EXPECT_EQ(ResearchLineupFileName(1940), "Lineups 1901 thru 1940.csv");
}

class ResearchLineupsTest : public ScheduleToolTest {
 protected:
  void SetUp() override {
    ScheduleToolTest::SetUp();
    SetSeason(1910);
    yankees_ = Club(8);
    other_ = Club(9);
    Name(yankees_, "NYY");
    Name(other_, "BOS");
    const std::vector<int> slots = PlayerSlots(yankees_, 2);
    ASSERT_EQ(slots.size(), 2u);
    hitter_ = slots[0];
    pitcher_ = slots[1];
    NamePlayer(yankees_, hitter_, "Hal", "Chase");
    NamePlayer(yankees_, pitcher_, "Russ", "Ford");
    // No row written by these tests has a game on September 1, so only the clearing of old lineups
    // can remove this entry.
    SaveEntry(yankees_, 9, 1, 1, 1, {hitter_, 3});
  }

  static std::filesystem::path File() {
    return InputFolder(InputSet::ResearchDatabase) / ResearchLineupFileName(1910);
  }
  void ExpectNothingCleared() const { EXPECT_EQ(SavedEntry(yankees_, 9, 1, 1, 1).Slot, hitter_); }

  int yankees_ = 0, other_ = 0, hitter_ = 0, pitcher_ = 0;
};

TEST_F(ResearchLineupsTest, ASeasonFrom1941ChangesNothing) {
  // The first season that is refused. SetUp had chosen 1910, which would be accepted.
  SetSeason(1941);
  EXPECT_FALSE(ImportResearchDailyLineups(LeagueFolder(), talk_));
  // A single message shows that the season is checked before the update question is asked.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(LastShown(), "Only available for pre-1941!");
  ExpectNothingCleared();
}

// Two rows of one date are games 1 and 2; "NYA" is the "NYY" club; the
// pitcher who bats is spot 10 as well; a row of another season is passed over.
TEST_F(ResearchLineupsTest, TheRowsFillTheClubsGamesByDateAndTranslatedCode) {
  // The 1909 row has the same month and day as the others. Entries are kept without a year, so if
  // it weren't passed over it would take game 1 and push the 1910 rows to later games. In the last
  // row the club comes second, so its batter has to be read from the second half of the row.
  Write(File(), Header() + Row(1909, "19090415", "NYA", "BOS", {{"Russ Ford", 1}}) +
                    Row(1910, "19100415", "NYA", "BOS", {{"Hal Chase", 3}, {"Russ Ford", 1}}) +
                    Row(1910, "19100415", "BOS", "NYA", {}, {{"Russ Ford", 1}}));
  // Yes to the question, then to each of the other club's empty spots.
  talk_.Answers = std::deque<bool>(40, true);
  ASSERT_TRUE(ImportResearchDailyLineups(LeagueFolder(), talk_)) << LastShown();
  EXPECT_EQ(talk_.Said[0].Text, "Update DAILYS For 1910?");
  EXPECT_EQ(talk_.Said[0].Title, "Update DAILYS For 1910?");
  EXPECT_EQ(LastShown(), "DONE!");
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 1, 1).Slot, hitter_);
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 1, 1).Position, 3);
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 2, 1).Slot, pitcher_);
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 10, 1).Slot, pitcher_) << "the batting pitcher starts";
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 10, 1).Position, 1);
  EXPECT_EQ(SavedEntry(yankees_, 4, 15, 1, 2).Slot, pitcher_) << "the date's second row is game 2";
  EXPECT_EQ(SavedEntry(yankees_, 9, 1, 1, 1).Slot, 0) << "earlier lineups emptied";
  EXPECT_EQ(store::League().LeagueRules.UseDailyLineups, 1);
}

TEST_F(ResearchLineupsTest, AnUnknownCodeOrAMissingBatterAnsweredNoClearsNothing) {
  Write(File(), Header() + Row(1910, "19100415", "NYA", "BOS", {{"Hal Chase", 3}}) +
                    Row(1910, "19100416", "QQQ", "BOS", {}));
  talk_.Answers = {true};
  // An unknown code ends the tool part way, which RunTool turns into false. The refusal further
  // down comes back as the import's own return value and needs no wrapper.
  EXPECT_FALSE(RunTool(talk_, [&] { ImportResearchDailyLineups(LeagueFolder(), talk_); }));
  // The count includes the good row before it, so the second 1910 row is number 2.
  EXPECT_EQ(LastShown(), "Invalid Team Import: ImportCt: 2 1910 QQQ");
  ExpectNothingCleared();

  // Spot 1 matches exactly and spot 2 differs only in case, so the second batter is the one
  // reported as missing.
  Write(File(), Header() + Row(1910, "19100415", "NYA", "BOS", {{"Hal Chase", 3}, {"hal chase", 4}}));
  // Yes to the update question, then no to the missing batter.
  talk_.Answers = {true, false};
  EXPECT_FALSE(ImportResearchDailyLineups(LeagueFolder(), talk_));
  // The message names the date, the spot and the club by its own code, NYY, although the row says
  // NYA.
  EXPECT_EQ(LastShown(), "Research DB player missing from OQS\n\nApr 15 NYY PPP: 2: hal chase")
      << "the name's case counts";
  ExpectNothingCleared();
}

}  // namespace
}  // namespace zephra::tools::data::test_support
