/*
 * Checks the list of seasons an encyclopedia holds, with the player and team counts of each. The
 * tests write records to the files, then BuildSeasonsIncludedList counts them and returns the
 * entries, a short text and whether the list is enabled. Building the list also fills the global
 * counts behind EncSeasonCounts.
 */
#include "reports/encyclopedia/tools/seasons_list.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"

namespace zephra::reports {
namespace {

using Entries = std::vector<std::string>;

// The helpers are public because the lambdas in the case table call them through a SeasonsListTest
// reference, which protected access would not allow.
class SeasonsListTest : public EncyclopediaTest {
 public:
  void AddPlayers(int count, int season, int team) {
    std::vector<store::PlayerRecord> seasons(static_cast<std::size_t>(count), Season("Doe", "Jo", season, 30));
    for (store::PlayerRecord& p : seasons) p.Team = static_cast<std::int16_t>(team);
    Append(seasons);
  }
  void AddTeams(int count, int season, int inLeague = 1) {
    store::TeamRecord t;
    t.City = "Town";
    t.Season = static_cast<std::int16_t>(season);
    t.InLeague = static_cast<std::uint8_t>(inLeague);
    AppendTeams(std::vector<store::TeamRecord>(static_cast<std::size_t>(count), t));
  }
};

TEST_F(SeasonsListTest, EachSeasonShowsItsPlayerAndTeamCounts) {
  struct Case {
    const char* what;
    void (*fill)(SeasonsListTest&);
    Entries entries;
    std::string text;
  };
  // Seasons come out in ascending order, 1901 before 1999, though 1999 is written first. A season
  // with teams alone reads "Team-28", in the singular.
  const Case cases[] = {
      {"players and teams", [](SeasonsListTest& t) { t.AddPlayers(812, 1998, 5), t.AddTeams(28, 1998); },
       {"1998 (Players-812, Teams-28)", "Seasons: All 1"}, "Seasons:1"},
      {"teams only", [](SeasonsListTest& t) { t.AddTeams(28, 1998); }, {"1998 (Team-28)", "Seasons: All 1"}, "Seasons:1"},
      {"players of two seasons", [](SeasonsListTest& t) { t.AddPlayers(2, 1999, 205), t.AddPlayers(3, 1901, 180); },
       {"1901 (Players-3)", "1999 (Players-2)", "Seasons: All 2"}, "Seasons:2"},
      {"empty", [](SeasonsListTest&) {}, {"None"}, ""},
      // Free agents, deleted seasons, seasons before 1876, team numbers past
      // 240, teams before 1880 and teams outside the league count nowhere.
      {"nothing that counts",
       [](SeasonsListTest& t) {
         // Each record breaks one rule, and the limits are missed by one (1875, 241, 1879), so a
         // limit one too loose would add an entry.
         t.AddPlayers(1, 1998, 99), t.AddPlayers(1, 1998, 0), t.AddPlayers(1, 1875, 5), t.AddPlayers(1, 1998, 241);
         t.AddTeams(1, 1879), t.AddTeams(1, 1998, 0);
       },
       {"None"}, ""},
  };
  for (const Case& c : cases) {
    // Records pile up in the files, so without an empty folder a case would also count those
    // before it.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    c.fill(*this);
    const SeasonsList list = BuildSeasonsIncludedList(false);
    EXPECT_EQ(list.Entries, c.entries) << c.what;
    EXPECT_EQ(list.Text, c.text) << c.what;
    EXPECT_TRUE(list.Enabled) << c.what;
  }
}

TEST_F(SeasonsListTest, TheCareerViewShowsDashesOnlyAndIsDisabled) {
  AddPlayers(3, 1998, 5);
  const SeasonsList list = BuildSeasonsIncludedList(true);
  EXPECT_EQ(list.Entries, Entries{"------"});
  EXPECT_FALSE(list.Enabled);
}

// A season written before the 16-bit team number existed counts under its
// one-byte team; a free agent's old number keeps it out.
TEST_F(SeasonsListTest, AnOldRecordCountsUnderItsOneByteTeam) {
  store::PlayerRecord old = Season("Old", "Al", 1950, 30);
  // Team 0 alone would mean a deleted season; with TeamMigrated at 0 the number comes from
  // OldTeamNumber instead.
  old.Team = 0;
  old.TeamMigrated = 0;
  old.OldTeamNumber = 7;
  store::PlayerRecord freeAgent = old;
  freeAgent.OldTeamNumber = 99;
  Append({old, freeAgent});
  EXPECT_EQ(BuildSeasonsIncludedList(false).Entries, (Entries{"1950 (Players-1)", "Seasons: All 1"}));
  EXPECT_EQ(store::EncSeasonCounts().Players[1950], 1);
}

}  // namespace
}  // namespace zephra::reports
