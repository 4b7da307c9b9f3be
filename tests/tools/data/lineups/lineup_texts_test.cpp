/*
 * Covers the import of old lineup texts, from finding the league in a club's text to whole files
 * of games. String builders assemble the header and the comma-separated records, and the fixture
 * sets up a 1985 season with one club of each league. Starters and batters are looked up by
 * different rules, so the fixture's players differ on purpose in their games at pitcher. A
 * finished import empties the old lineups and switches league rules, while a club text that can't
 * be placed has to stop the run before either happens.
 */
#include "tools/data/lineups/lineup_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

namespace fs = std::filesystem;

// The header's 44 items.
std::string Header() {
  std::string text;
  // The first item takes no comma before it, so 44 items are parted by 43 commas.
  for (int i = 1; i <= 44; ++i) text += (i == 1 ? "" : ",") + std::string("H");
  return text + "\n";
}

// One side's nine batters: text, an unused item, position text.
std::string Order(const std::vector<std::pair<std::string, std::string>>& batters) {
  std::string text;
  // Runs to nine whatever the list holds, because the home order follows directly after the
  // visitors' in a record: an empty order still gives its 27 items. Batters after the ninth would
  // be dropped.
  for (std::size_t i = 0; i < 9; ++i) {
    // Since one branch makes a new pair, the conditional yields a temporary copy in both cases;
    // the const reference keeps it alive to the end of the loop body.
    const auto& [name, position] = i < batters.size() ? batters[i] : std::pair<std::string, std::string>{"", ""};
    text += "," + name + ",x," + position;
  }
  return text;
}

// Makes 62 items: date, game, two clubs and two starters with an unused item after each are the
// first 8, and the two orders add 27 each. The orders bring their own leading commas, so none is
// put before them here.
std::string GameRecord(const std::string& date, const std::string& game, const std::string& visitors,
                       const std::string& home, const std::string& visitorStarter, const std::string& homeStarter,
                       const std::string& visitorOrder, const std::string& homeOrder) {
  return date + "," + game + "," + visitors + "," + home + "," + visitorStarter + ",x," + homeStarter + ",x" +
         visitorOrder + homeOrder + "\n";
}

TEST(LineupTextLeagueTest, EachClubTextFindsItsLeague) {
  // 1 and 2 are the two leagues, 0 a text that fits neither. "Milwaukee" alone gives 1 in either
  // case, but "Milwaukee Brewers" gives 2, so the full text has to be looked up and not just its
  // city.
  const std::vector<std::pair<std::string, int>> cases = {
      {"Milwaukee", 1},          {"MILWAUKEE", 1}, {"Milwaukee Brewers", 2}, {"Boston Red Sox[AL]", 2},
      {"Atlanta Braves [NL]", 1}, {"BOS", 2},      {"SFN", 1},               {"Nowhere", 0},
  };
  for (const auto& [text, league] : cases) EXPECT_EQ(LineupTextLeague(text), league) << text;
}

class LineupTextsTest : public ScheduleToolTest {
 protected:
  void SetUp() override {
    ScheduleToolTest::SetUp();
    SetSeason(1985);
    atlanta_ = Club(0);
    boston_ = Club(8);
    // The tests below count on Boston being a club of the second league. If the league's layout
    // moved, this fails at once instead of in some lineup check.
    ASSERT_EQ(boston_, 41);
    Name(atlanta_, "ATL", "Atlanta");
    Name(boston_, "BOS", "Boston");
    const std::vector<int> a = PlayerSlots(atlanta_, 3);
    const std::vector<int> b = PlayerSlots(boston_, 2);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 2u);
    atlantaHitter_ = a[0];
    atlantaPitcher_ = a[1];
    atlantaShort_ = a[2];
    bostonHitter_ = b[0];
    bostonPitcher_ = b[1];
    NamePlayer(atlanta_, atlantaHitter_, "Dale", "Murks");
    // The last two arguments are a position and the games played there: 30 at pitcher for Mahr,
    // 100 at shortstop for Ramos. Murks is named without them, which lets a later test tell the
    // two starter rules apart.
    NamePlayer(atlanta_, atlantaPitcher_, "Rick", "Mahr", 1, 30);
    NamePlayer(atlanta_, atlantaShort_, "Rafael", "Ramos", 6, 100);
    NamePlayer(boston_, bostonHitter_, "Wade", "Bogs");
    NamePlayer(boston_, bostonPitcher_, "Roger", "Clem");  // no games at pitcher
  }

  static fs::path LineupFile() { return InputFolder(InputSet::OldLineupTexts) / OldLineupFileName(1985); }

  int atlanta_ = 0, boston_ = 0;
  int atlantaHitter_ = 0, atlantaPitcher_ = 0, atlantaShort_ = 0, bostonHitter_ = 0, bostonPitcher_ = 0;
};

TEST_F(LineupTextsTest, ATextOfNoGamesEmptiesEveryLineupAndSwitchesTheRules) {
  // One entry lies in April and one in December, in different leagues and under different games,
  // so clearing only part of the year or only one league would show.
  SaveEntry(atlanta_, 4, 5, 1, 1, {atlantaHitter_, 5});
  SaveEntry(boston_, 12, 5, 1, 2, {bostonHitter_, 5});
  Write(LineupFile(), Header());
  ASSERT_TRUE(RunTool(talk_, [&] { EXPECT_EQ(ImportOldDailyLineups(LeagueFolder(), talk_), 0); }));
  // The schedule count is read from the loaded league, since this test sets no schedule of its
  // own.
  EXPECT_EQ(LastShown(), "Imported 0 games. Schedule count is: " + std::to_string(store::League().ScheduleCount));
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 1, 1).Slot, 0);
  EXPECT_EQ(SavedEntry(boston_, 12, 5, 1, 2).Slot, 0) << "December too";
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  EXPECT_EQ(rules.MultiGameInjuries.Str(), "N");
  EXPECT_EQ(rules.UseDailyLineups, 1);
  EXPECT_EQ(rules.UseTransactionDates, 1);
}

// The visitors of the second league take their starter by his exact name
// with no games at pitcher; the home starter needs games there and is
// found by the start of the text. Game 0 is game 1; a second game of the
// date lies under game 2. The second pass finds "Rafael Q. Ramos".
TEST_F(LineupTextsTest, EachGameFillsBothClubsOrdersAndStartersThroughThePasses) {
  // One scheduled game is enough for the two records of the date: both are imported and counted.
  // Atlanta is the home club, so the visitors' starter isn't found by way of a designated-hitter
  // park.
  SetSchedule({Game(boston_, atlanta_, 4, 5)});
  const std::string bostonOrder = Order({{"Wade Bogs", "3B"}, {"Nobody", "DH"}});
  // Each batter is found in another way: "dale murks" differs only in case, "Rafael Q. Ramos"
  // fails as a whole name and is found by last name and first letter, and "Rick Mahr" fits as
  // written.
  const std::string atlantaOrder = Order({{"dale murks", "LF"}, {"Rafael Q. Ramos", "SS"}, {"Rick Mahr", "P"}});
  Write(LineupFile(), Header() +
                          GameRecord("4/5/1985", "0", "Boston Red Sox[AL]", "Atlanta Braves", "roger clem",
                                     "Rick Mahr (1-0)", bostonOrder, atlantaOrder) +
                          GameRecord("4/5/1985", "2", "BOS", "ATL", "Roger Clem", "Rick Mahr", bostonOrder,
                                     Order({{"Rafael Ramos", "SS"}})));
  ASSERT_TRUE(RunTool(talk_, [&] { EXPECT_EQ(ImportOldDailyLineups(LeagueFolder(), talk_), 2); }));
  // Searching backwards from position 0 can match only at the very front, so this compares the
  // beginning and leaves the schedule count in the message open.
  EXPECT_EQ(LastShown().rfind("Imported 2 games.", 0), 0u) << LastShown();

  EXPECT_EQ(SavedEntry(boston_, 4, 5, 10, 1).Slot, bostonPitcher_) << "exact name, no games at pitcher";
  EXPECT_EQ(SavedEntry(boston_, 4, 5, 10, 1).Position, 1);
  EXPECT_EQ(SavedEntry(boston_, 4, 5, 1, 1).Slot, bostonHitter_);
  // Position texts are stored as numbers: "3B" here is 5, and further down "LF" is 7 and "P" is 1.
  EXPECT_EQ(SavedEntry(boston_, 4, 5, 1, 1).Position, 5);
  EXPECT_EQ(SavedEntry(boston_, 4, 5, 2, 1).Slot, 0) << "no pass finds him";

  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 10, 1).Slot, atlantaPitcher_) << "the text begins with his name";
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 1, 1).Slot, atlantaHitter_) << "names compared in capitals";
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 1, 1).Position, 7);
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 2, 1).Slot, atlantaShort_) << "last name and first letter";
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 3, 1).Slot, atlantaPitcher_);
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 3, 1).Position, 1);

  // Ramos bats first in the record of game 2 and second in that of game 1. Finding him at both
  // spots shows that the later record didn't overwrite the earlier one.
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 1, 2).Slot, atlantaShort_) << "the second game under game 2";
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 2, 1).Slot, atlantaShort_) << "the first game untouched";
}

// The designated-hitter rule takes the home club of the schedule's game of
// that date and clubs, wherever the game stands in the schedule.
TEST_F(LineupTextsTest, AFirstLeagueClubAtASecondLeagueParkTakesItsStarterByTheDesignatedHitterRule) {
  // The game that counts stands second, behind one of other clubs on the same date, so looking at
  // the date alone would pick the wrong home club.
  SetSchedule({Game(Club(1), Club(2), 4, 6), Game(atlanta_, boston_, 4, 6)});
  const std::string order = Order({});
  // Murks has no games at pitcher, so the ordinary starter rule would pass him over and leave spot
  // 10 at 0. The orders and the home starter are empty to keep everything else out of the result.
  Write(LineupFile(), Header() + GameRecord("4/6/1985", "1", "ATL", "BOS", "Dale Murks", "", order, order));
  ASSERT_TRUE(RunTool(talk_, [&] { ImportOldDailyLineups(LeagueFolder(), talk_); }));
  EXPECT_EQ(SavedEntry(atlanta_, 4, 6, 10, 1).Slot, atlantaHitter_) << "by his exact name, no games at pitcher";
}

TEST_F(LineupTextsTest, AClubTextOfNeitherTableStopsWithNothingChanged) {
  SaveEntry(atlanta_, 4, 5, 1, 1, {atlantaHitter_, 5});
  const std::string order = Order({});
  // Both clubs of the first record are known, and its Atlanta order is empty. Had that record been
  // stored, or the old lineups cleared, before the second one failed, the saved batter of April 5
  // would be gone.
  Write(LineupFile(), Header() + GameRecord("4/5/1985", "1", "BOS", "ATL", "", "", order, order) +
                          GameRecord("4/6/1985", "1", "BOS", " Nowhere ", "", "", order, order));
  EXPECT_FALSE(RunTool(talk_, [&] { ImportOldDailyLineups(LeagueFolder(), talk_); }));
  // The count of 2 points at the second record, the one with the unknown club.
  EXPECT_EQ(LastShown(), "TEAM: Nowhere not represented!  Game/LineupCT: 2");
  EXPECT_EQ(SavedEntry(atlanta_, 4, 5, 1, 1).Slot, atlantaHitter_);
  // A finished import sets this rule to 1, so any other value shows that the run stopped before
  // the rules were switched.
  EXPECT_NE(store::League().LeagueRules.UseTransactionDates, 1);
}

}  // namespace
}  // namespace zephra::tools::data::test_support
