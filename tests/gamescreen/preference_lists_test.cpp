/*
 * Checks the item lists that PreferenceListItems returns for a control name. The short lists are
 * compared whole against a table keyed by that name, while the long numbered ones are sampled by
 * length and by a few positions. Both tests look up a control by its exact name and care about
 * order as much as text. They use no fixture, so nothing has to be loaded or opened before a
 * lookup.
 */
#include "gamescreen/preferences/preference_lists.h"

#include <gtest/gtest.h>

#include <map>

namespace zephra::gamescreen {
namespace {

using Items = std::vector<std::string>;

// A list's index is what the setup file keeps: every item in its place.
TEST(PreferenceListsTest, EveryStoredListKeepsItsItemsInOrder) {
  // Shared by four controls below, so changing a word or its place here changes the expectation
  // for all four at once.
  const Items sizes = {"Extra Small", "Small", "Medium", "Large", "Extra Large"};
  const Items stats = {"Real Stats", "Replay Stats", "Real Averages", "Real Vs Opp Pitch Side", "Game Stats",
                       "Game Summary"};
  // The longer list starts as a copy of the shorter one, so indexes 0 to 5 mean the same in both
  // display types. The four name entries follow, which puts "Name Only" at index 6.
  Items fullStats = stats;
  fullStats.insert(fullStats.end(), {"Name Only", "Name + Real Avg", "Name + Real OPS", "Name + Real RC27"});
  const Items styles = {"Traditional", "Document", "Html"};
  const Items places = {"None", "Below Scoreboard", "Top Corner", "Bottom Corner"};
  // Index and inning agree because "Never" takes place 0: index 7 reads "Inning 7 and later".
  // Dropping the first entry would shift every stored choice by one inning.
  const Items innings = {"Never",
                         "Inning 1 and later",
                         "Inning 2 and later",
                         "Inning 3 and later",
                         "Inning 4 and later",
                         "Inning 5 and later",
                         "Inning 6 and later",
                         "Inning 7 and later",
                         "Inning 8 and later",
                         "Inning 9 and later"};
  // Suffixes such as "(0)" belong to the control name that is looked up. Item texts are matched to
  // the character, including the leading space in " 1 run" and " Left Side", the uneven capitals
  // in the sort orders, and the single backslash that the escaped pair in "Great\\Poor Play Icon"
  // yields. A key entered twice would not fail here: the map keeps one entry and drops the other
  // without notice.
  const std::map<std::string, Items> expected = {
      {"LineupDesign", {"White", "Gray", "Tan", "Black", "Team Colors", "Grass"}},
      {"LineupDisplayType(0)", stats},
      {"LineupDisplayType(1)", fullStats},
      {"PostPlayPlayerCardList",
       {"Home Runs", "Triples", "Doubles", "Stolen Bases", "Great Plays", "Errors", "Poor Plays", "Injuries",
        "Milestones"}},
      {"PostPlayPlayerCardPopupCloseList",
       {"Click To Close", "1 second", "2 seconds", "3 seconds", "4 seconds", "5 seconds", "6 seconds", "7 seconds",
        "8 seconds", "9 seconds", "10 seconds"}},
      {"PostPlayPopupList",
       {"ALL Play Results", "HR Plus Distance", "Extra Base Hits", "All Hits", "Walks", "Strikeouts", "Safe/Out",
        "Ball/Strike/PB/WP"}},
      {"AnalysisDisplayTypeList", {"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"}},
      {"StartUpList", {"None", "Play", "Rosters", "Database", "Leaders", "Draft", "Encyclopedia", "Seasons"}},
      {"ReportStyleList", styles},
      {"BoxReportStyleList", styles},
      {"StandingsTeamNameDisplayList", {"City", "Nickname", "City(Nickname for FAVORITE teams)"}},
      {"StandingsMagicList",
       {"Never", "After 25% Of Season Completed", "After 50% Of Season Completed", "After 75% Of Season Completed",
        "Always"}},
      {"GameLogSortOrder", {"Newest to Oldest", "Oldest To Newest"}},
      {"MainBatterPitcherPhotoSize", sizes},
      {"BuntLocationList", {"None", "Next To Batter", "Below Batter"}},
      {"GameDisplayOptionList",
       {"Main Batter Photo", "Main Pitcher Photo", "Team Uniform Photo", "Manager Photo", "On Deck Hitter",
        "Pitch Count", "Pitch Speed", "Pitch Speed Radar", "Pitch Type", "Fence Distance Markers",
        "Great\\Poor Play Icon", "Ejection Icon", "Injury Icon", "Dual Monitor Display", "Mouse-Over Player Display",
        "Mouse-Over Boxscore", "Pause Each Inning In Spectator Mode", "Current Weather",
        "Batter/Pitcher Usage Penalty", "Milestone Banner", "Scoreboard Home Run"}},
      {"ChalkBoardIconList", {"Position", "Initials", "Rating", "Uniform Number", "Circle", "Square"}},
      {"BatterAnnouncementList", {"None", "First AB", "Always"}},
      {"PlateMusicList",
       {"None", "1 seconds", "2 seconds", "3 seconds", "4 seconds", "5 seconds", "6 seconds", "7 seconds",
        "8 seconds", "9 seconds"}},
      {"ComputerList", {"Instant Speed", "Regular Speed"}},
      {"FontSizeList", {"6", "7", "8", "9", "10", "11", "12", "13", "14"}},
      {"PlayerPhotoList",
       {"Batter", "Pitcher", "Fielders", "Base Runners", "Generic Photo If Photo Not Available",
        "Uniform Instead Of Photo", "Player Labels With Photo"}},
      {"PlayerPhotoSizeList", sizes},
      {"FieldersLabelList",
       {"Position", "Last Name", "Fielding Range", "Fielding Pct", "Throwing Arm", "Uniform Number"}},
      {"PlayerBorderStyleList", {"Rectangle", "Rounded Rectangle", "Oval", "None"}},
      {"FontList", {"Average", "Very Small", "Small", "Large", "Very Large"}},
      {"BoxStyleList", {"Simple Text", "Complete Tabbed Box"}},
      {"BoxColorSchemeList", {"Team Colors", "Black/White", "Navy/White"}},
      {"BasesEmptyList", innings},
      {"RunnersOnList", innings},
      {"ScoreWithin",
       {"Any Score", " 1 run", " 2 runs", " 3 runs", " 4 runs", " 5 runs", " 6 runs", " 7 runs", " 8 runs",
        " 9 runs"}},
      {"ScoreboardList", {"None", "Small", "Large"}},
      {"ScoreBoardNameList(1)", {"City", "Nickname"}},
      {"ScoreBoardNameList(2)", {"City", "Nickname"}},
      {"DiamondList", {"3/4 Screen", "Full Screen"}},
      {"OrientationList", {"Right Side", " Left Side"}},
      {"PlayCallBoxType", {"Tall", "Wide"}},
      {"PlayCallBoxSizeList", sizes},
      {"FullScreenPlayByPlaySizeList", sizes},
      {"PitcherStatisticsDisplayList", places},
      {"BatterStatisticsDisplayList", places},
      {"FullScreenLineupDisplayList", {"None", "Team At Bat", "Team In The Field", "Both Teams", "Human Coached Teams"}},
      {"WindList",
       {"None", "Out to LF", "Out to LCF", "Out to CF", "Out to RCF", "Out to RF", "In from LF", "In from LCF",
        "In from CF", "In from RCF", "In from RF", "Left to Right", "Right to Left"}},
      {"PrecipList", {"None", "Threatening", "Light Rain", "Rain"}},
  };
  // Comparing whole vectors covers length, order and spelling together. EXPECT rather than ASSERT
  // lets the loop go on, so one run reports every list that differs, each with its control name.
  for (const auto& [control, items] : expected) EXPECT_EQ(PreferenceListItems(control), items) << control;
}

// The long lists built when the window loads: their ends and a few places.
TEST(PreferenceListsTest, BuiltListsRunTheirWholeRange) {
  // One sampled place in a list: the full length, a zero-based index and the text found there. A
  // control has several rows when more than one place matters.
  struct Case {
    const char* control;
    std::size_t count;
    std::size_t index;
    const char* item;
  };
  // The rows follow from how each list counts. Innings sit at inning minus 1, and 11th against
  // 22nd checks the ordinal endings. Opening fonts have three leading entries, so number n is at n
  // + 2 and 20 is at 22. Lineup sizes start at 5, so 20 is at 15. Eras have two averages and then
  // two entries a year: 1877A is at 2 + 2 * 1 + 1 = 5, and 1876 to 2050 gives 2 + 175 * 2 = 352.
  // Temperatures and wind speeds start at 0, so index equals value.
  const Case cases[] = {
      {"OutcomeBoxRunInningList", 29, 0, "1st Inning"},    {"OutcomeBoxRunInningList", 29, 6, "7th Inning"},
      {"OutcomeBoxRunInningList", 29, 10, "11th Inning"},  {"OutcomeBoxRunInningList", 29, 21, "22nd Inning"},
      {"OutcomeBoxRunInningList", 29, 28, "29th Inning"},  {"OpeningFontList", 23, 2, "Text"},
      {"OpeningFontList", 23, 3, "1"},                     {"OpeningFontList", 23, 22, "20"},
      {"LineupFontSize", 16, 0, "5"},                      {"LineupFontSize", 16, 15, "20"},
      {"GameEraList", 352, 0, "Standard Batter/Pitcher Avg"}, {"GameEraList", 352, 1, "Cross Era Historical Avg"},
      {"GameEraList", 352, 2, "1876N"},                    {"GameEraList", 352, 5, "1877A"},
      {"GameEraList", 352, 351, "2050A"},                  {"TempList", 121, 70, "70 degrees"},
      {"TempList", 121, 120, "120 degrees"},               {"WindSpeedList", 51, 0, "0 mph"},
      {"WindSpeedList", 51, 50, "50 mph"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string>& items = PreferenceListItems(c.control);
    // The length must be asserted before indexing: operator[] does not check its bounds, so a list
    // that came out short would be read past its end. A failure here ends the test and leaves the
    // later rows unchecked.
    ASSERT_EQ(items.size(), c.count) << c.control;
    EXPECT_EQ(items[c.index], c.item) << c.control << " " << c.index;
  }
  // An unknown name is an error and not an empty list, so a misspelt control name shows up at the
  // lookup.
  EXPECT_THROW(PreferenceListItems("NoSuchList"), std::out_of_range);
}

}  // namespace
}  // namespace zephra::gamescreen
