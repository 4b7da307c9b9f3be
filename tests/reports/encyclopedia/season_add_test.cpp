/*
 * Checks how completed seasons, read from season folders on disk, are added to the encyclopedia.
 * Each test builds a folder in memory, writes it out, and then calls AddPlayerData, AddTeamData or
 * the whole RunSeasonAdd, which wraps both in questions, an optional emptying and a career
 * rebuild. Results are read back from the encyclopedia's files and from the global store tables.
 * Questions are answered from a queue set beforehand, and the boxes shown are recorded, so the
 * order of the answers must match the order in which the run asks.
 */
#include "reports/encyclopedia/tools/season_add.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "encyclopedia_test.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record2.h"
#include "store/state/sides.h"
#include "support/season_folder.h"

namespace zephra::reports {
namespace {

// Keeps the season folders under root_, apart from the open league's own folder, so a test can
// wipe root_ and leave the league folder in place.
class SeasonAddTest : public EncyclopediaTest {
 protected:
  void SetUp() override {
    EncyclopediaTest::SetUp();
    seasons_ = root_ / "Seasons";
    std::filesystem::create_directories(folder_.Path() / "league");
    store::Folders().LeagueFolder = folder_.Path() / "league";
  }

  // The 1998 season: clubs 1 and 2 of division 1 and club 11 of division 2.
  test::SeasonFolder Season1998(const std::string& name = "League 1998") {
    // The records are chosen so that the clubs' order depends on the divisions: club 11 has the
    // most wins but stands in a division of its own.
    test::SeasonFolder season(seasons_ / name, 1998);
    season.Club(1, "AAA", 10, 5);
    season.Club(2, "BBB", 8, 7);
    season.Club(11, "CCC", 12, 3);
    return season;
  }

  // Sets only the folders and the kinds of data. Emptying first and rebuilding without a question
  // stay at their defaults, and tests that need them set them on the result.
  SeasonAddChoices Choices(std::vector<std::string> folders, bool players, bool teams) const {
    SeasonAddChoices c;
    c.SeasonsFolder = seasons_;
    c.Folders = std::move(folders);
    c.PlayerData = players;
    c.TeamData = teams;
    return c;
  }

  // The extension file runs in step with the player file: entry i belongs to player season i.
  std::vector<store::PlayerRecord2> Extensions() const {
    return Records<store::PlayerRecord2>(Files().Extension, store::kPlayerRecord2Length);
  }

  std::filesystem::path seasons_;
};

TEST_F(SeasonAddTest, EachPlayerBecomesASeasonOfHisClubWithAPlayoffCopyAfterIt) {
  test::SeasonFolder season = Season1998();
  const int star = season.Player("Star", "Sam", 1);
  // A year that differs from the folder's 1998 shows which of the two is used. A club's player is
  // filed under the folder's year, while the free agent below keeps his own 1996.
  season.PlayerAt(star).Season = 1997;
  store::PlayoffStatsRecord& playoff = season.PlayoffAt(star);
  playoff.PlayoffBattingExtra.G = 4;
  playoff.PlayoffBattingExtra.GIDP = 9;
  playoff.PlayoffBatting[2].AB = 15;
  playoff.PlayoffFielding[6].G = 4;
  playoff.PlayoffPitching.ShO = 7;
  season.Player("Other", "Ole", 2);
  const int free = season.Player("Free", "Fay", 99);
  season.PlayerAt(free).Season = 1996;
  // Team 101 is filed under club 1, as the expected AAA shows.
  season.Player("Part", "Pat", 101);
  // This player and the next two must not be added: team 250 is no club, Lou is excluded from the
  // leaders, and team 0 is dropped too.
  season.Player("Nowhere", "Ned", 250);
  season.PlayerAt(season.Player("Left", "Lou", 2)).ExcludedFromLeaders = 1;
  season.Player("Gone", "Gil", 0);
  // The add is given only folder names, so every change to the season has to be made before it is
  // written to disk.
  season.Write();

  ASSERT_TRUE(AddPlayerData(Choices({"League 1998"}, true, false), {}));
  const std::vector<store::PlayerRecord> added = PlayerSeasons();
  // Seven players were made and three are left out; the remaining four give five seasons because
  // Star also gets a playoff copy.
  ASSERT_EQ(added.size(), 5u);
  struct Expected {
    const char* last;
    const char* team;
    int season;
    int mark;
    int extension;
  };
  // The mark 251 tells a playoff copy from the regular season. The copy directly follows its
  // original and repeats the same extension data, so both Star rows expect Ext1.
  const Expected expected[] = {{"Star", "AAA", 1998, 0, 1},  {"Star", "AAA", 1998, 251, 1}, {"Other", "BBB", 1998, 0, 2},
                               {"Free", "   ", 1996, 0, 3}, {"Part", "AAA", 1998, 0, 4}};
  const std::vector<store::PlayerRecord2> extensions = Extensions();
  for (std::size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(added[i].LastName.Str(), expected[i].last) << i;
    EXPECT_EQ(added[i].FranchiseCode.Raw(), expected[i].team) << i;
    EXPECT_EQ(added[i].Season, expected[i].season) << i;
    EXPECT_EQ(added[i].VelocityMarker, expected[i].mark) << i;
    EXPECT_EQ(extensions[i].Nickname.Str(), "Ext" + std::to_string(expected[i].extension)) << i;
  }
  // The copy's replay lines are his playoff lines but for what the playoff
  // record does not keep.
  const store::PlayerRecord& copy = added[1];
  EXPECT_EQ(copy.BattingExtra[2].G, 4);
  // GIDP was set to 9 and ShO to 7 in the playoff record, yet both arrive as 0: the copy does not
  // take them over.
  EXPECT_EQ(copy.BattingExtra[2].GIDP, 0);
  EXPECT_EQ(copy.Batting(2, 2).AB, 15);
  EXPECT_EQ(copy.Batting(2, 1).AB, 0);
  EXPECT_EQ(copy.Fielding(6, 2).G, 4);
  EXPECT_EQ(copy.Fielding(6, 2).GS, 85);
  EXPECT_EQ(copy.Pitching[2].ShO, 0);
  // The regular season keeps its own line; the 15 playoff at-bats go to the copy alone.
  EXPECT_EQ(added[0].Batting(2, 2).AB, 250);
}

TEST_F(SeasonAddTest, ASeasonAlreadyHeldIsAddedOnlyWhenTheUserSaysSo) {
  test::SeasonFolder first = Season1998();
  first.Player("Star", "Sam", 1);
  first.Write();
  // A second folder holding the same year, which shows that the check goes by the season and not
  // by the folder's name.
  test::SeasonFolder second = Season1998("Again");
  second.Player("Star", "Sam", 1);
  second.Write();
  ASSERT_TRUE(AddPlayerData(Choices({"League 1998"}, true, false), {}));
  // The check for seasons already held relies on these counts, so they are brought up to date
  // after the first add.
  store::CountEncyclopediaSeasons();
  dialogs_.yesNoAnswers = {false};
  // One refusal ends the whole add. Both folders hold 1998, but only one question appears and
  // neither folder's player is added.
  EXPECT_FALSE(AddPlayerData(Choices({"Again", "League 1998"}, true, false), {}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Are you sure? This encyclopedia already includes PLAYER data for 1998.");
  EXPECT_EQ(dialogs_.shown[0].title, "Verify Selection.");
  EXPECT_EQ(PlayerSeasons().size(), 1u);

  SeasonAddChoices emptyFirst = Choices({"Again"}, true, false);
  // With this choice the question is skipped. AddPlayerData does not do the emptying itself, which
  // is why the count below rises to two instead of staying at one.
  emptyFirst.DeleteCurrentFirst = true;
  dialogs_.shown.clear();
  EXPECT_TRUE(AddPlayerData(emptyFirst, {}));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(PlayerSeasons().size(), 2u);
}

TEST_F(SeasonAddTest, ClubsTakeTheirPlaceByTheSeasonsOwnDivisions) {
  struct Case {
    const char* what;
    bool oneDivision;
    std::vector<int> places;  // of clubs 1, 2 and 11
  };
  // Wins are 10, 8 and 12 for clubs 1, 2 and 11. With divisions of ten, club 11 leads its own
  // division and club 1 leads the other; in a single division the order by wins is 11, 1, 2,
  // giving places 2, 3 and 1.
  const Case cases[] = {{"divisions of ten", false, {1, 2, 1}}, {"one division a league", true, {2, 3, 1}}};
  for (const Case& c : cases) {
    // Each round starts from nothing. Otherwise the second round would find the first one's three
    // clubs in the encyclopedia as well.
    std::filesystem::remove_all(root_);
    test::SeasonFolder season = Season1998();
    if (c.oneDivision) season.OneDivisionPerLeague();
    season.Write();
    ASSERT_TRUE(AddTeamData(Choices({"League 1998"}, false, true), {})) << c.what;
    const std::vector<store::TeamRecord> teams = TeamSeasons();
    ASSERT_EQ(teams.size(), 3u) << c.what;
    std::vector<int> places;
    // In an added club season this field holds the place in the division, not a number of wins.
    for (const store::TeamRecord& t : teams) places.push_back(t.RealWins);
    EXPECT_EQ(places, c.places) << c.what;
    EXPECT_EQ(teams[2].Abbreviation.Str(), "CCC") << c.what;
    EXPECT_EQ(teams[2].Season, 1998) << c.what;
  }
}

TEST_F(SeasonAddTest, AClubWithPlayoffGamesGetsACopyOfItsPlayoffTotals) {
  test::SeasonFolder season = Season1998();
  const int ace = season.Player("Ace", "Al", 1);
  store::PlayoffStatsRecord& ap = season.PlayoffAt(ace);
  ap.PlayoffPitching.G = 3;
  ap.PlayoffPitching.W = 2;
  ap.PlayoffPitching.L = 1;
  ap.PlayoffBatting[1].AB = 6;
  // The 4-3 record differs on purpose from the pitcher's 2-1, so the checks below can tell the two
  // sources apart.
  season.PlayoffRecord(1, 4, 3);
  // Club 2's manager record has no playoff games: its pitchers' decide.
  const int two = season.Player("Deuce", "Di", 2);
  season.PlayoffAt(two).PlayoffPitching.W = 1;
  season.Write();
  // Marks the open league's tables with values no season here contains, so that any the add
  // overwrites and does not put back will show at the end.
  store::Sides().SideTeam[1] = 41;
  store::Sides().SidePlayers(1, 1).LastName = "Mine";
  store::PlayoffTeamStats(1).Wins = 66;
  store::PlayoffTeamStats(2).Wins = 67;

  ASSERT_TRUE(AddTeamData(Choices({"League 1998"}, false, true), {}));
  const std::vector<store::TeamRecord> teams = TeamSeasons();
  // Three clubs plus a playoff copy right after clubs 1 and 2. Club 11 has no playoff games and
  // gets none.
  ASSERT_EQ(teams.size(), 5u);
  const store::TeamRecord& copy = teams[1];
  EXPECT_EQ(teams[0].Field88, 0);
  // As with players, 251 marks the playoff copy.
  EXPECT_EQ(copy.Field88, 251);
  EXPECT_EQ(copy.City.Str(), "City1");
  EXPECT_EQ(copy.Nickname.Str(), "");
  EXPECT_EQ(copy.Abbreviation.Str(), "AAA");
  EXPECT_EQ(copy.Season, 1998);
  EXPECT_EQ(copy.InLeague, 1);
  // Wins and losses are summed from the pitchers, 2 and 1, while games come from the club's
  // record, 4 + 3 = 7.
  EXPECT_EQ(copy.Wins, 2);
  EXPECT_EQ(copy.Losses, 1);
  EXPECT_EQ(copy.BattingTotals[2].G, 7);
  EXPECT_EQ(copy.PitchingTotals[2].G, 7);
  // The stat set is the last argument here, whereas a player's Batting takes it first. The 6
  // at-bats entered at index 1 are therefore read as (1, 2).
  EXPECT_EQ(store::TeamBatting(copy, 1, 2).AB, 6);
  EXPECT_EQ(teams[3].Field88, 251);
  EXPECT_EQ(teams[3].Abbreviation.Str(), "BBB");
  // Club 2 has no playoff record of its own, so its games are the pitcher's decisions: 1 win + 0
  // losses = 1.
  EXPECT_EQ(teams[3].PitchingTotals[2].G, 1);
  EXPECT_EQ(teams[4].Abbreviation.Str(), "CCC");
  // The open league's tables are as they were.
  EXPECT_EQ(store::Sides().SideTeam[1], 41);
  EXPECT_EQ(store::Sides().SidePlayers(1, 1).LastName.Str(), "Mine");
  EXPECT_EQ(store::PlayoffTeamStats(1).Wins, 66);
  EXPECT_EQ(store::PlayoffTeamStats(2).Wins, 67);
}

// Either refusal shows a single message and asks nothing, and the run ends before any player file
// is created.
TEST_F(SeasonAddTest, TheRunRefusesAnEmptyChoice) {
  struct Case {
    SeasonAddChoices choices;
    std::string message;
    std::string title;
  };
  const Case cases[] = {
      {Choices({}, true, true), "You must select at least one season folder.",
       "You must select at least one season folder."},
      {Choices({"League 1998"}, false, false), "You must select player data, team data, or both!", "Invalid Choice!"},
  };
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(RunSeasonAdd(c.choices, {}));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].kind, "message");
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(dialogs_.shown[0].title, c.title);
  }
  EXPECT_FALSE(std::filesystem::exists(Files().Players));
}

TEST_F(SeasonAddTest, TheRunAsksThenEmptiesAddsAndRebuildsTheCareers) {
  // An older season that must be gone afterwards, which proves that the emptying took place.
  Append({Season("Old", "Olaf", 1950, 30)});
  store::CareerFileCurrent(1) = 44;
  test::SeasonFolder season = Season1998();
  season.Player("Star", "Sam", 1);
  season.Write();
  SeasonAddChoices choices = Choices({"League 1998"}, true, true);
  choices.DeleteCurrentFirst = true;
  // One answer for each question: the addition, the emptying and the rebuild. The fourth box is a
  // message and takes no answer.
  dialogs_.yesNoAnswers = {true, true, true};
  ASSERT_TRUE(RunSeasonAdd(choices, {}));
  std::vector<std::string> asked;
  for (const auto& shown : dialogs_.shown) asked.push_back(shown.title);
  EXPECT_EQ(asked, (std::vector<std::string>{"Confirm Data Addition.", "Please Confirm!", "Rebuild Career Encyclopedia?",
                                             "Career Encyclopedia Updated!"}));
  EXPECT_EQ(dialogs_.shown[0].text,
            "Add PLAYER and TEAM data to the encyclopedia Classic?\n\n Note: Select ONLY completed seasons!");
  ASSERT_EQ(PlayerSeasons().size(), 1u);
  EXPECT_EQ(PlayerSeasons()[0].LastName.Str(), "Star");
  // No club played in the playoffs, so there are three seasons and no copies.
  EXPECT_EQ(TeamSeasons().size(), 3u);
  // A run that rebuilds leaves this value standing; the next test shows a run without the rebuild
  // setting it to 0.
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
  EXPECT_EQ(Encyclopedia().CareerTable.size(), 1u);
  EXPECT_EQ(store::League().LeagueRules.DisplayCareerStats, 1);
  // The run recounts the seasons itself: the new year is counted and the emptied one is back to 0.
  EXPECT_EQ(store::EncSeasonCounts().Players[1998], 1);
  EXPECT_EQ(store::EncSeasonCounts().Players[1950], 0);
}

TEST_F(SeasonAddTest, WithoutTheRebuildTheCareerFileIsLeftOutOfDate) {
  test::SeasonFolder season = Season1998();
  season.Player("Star", "Sam", 1);
  season.Write();
  store::CareerFileCurrent(1) = 44;
  // Yes to the addition, no to the rebuild. The run still succeeds, because the data has been
  // added by then.
  dialogs_.yesNoAnswers = {true, false};
  ASSERT_TRUE(RunSeasonAdd(Choices({"League 1998"}, true, false), {}));
  EXPECT_EQ(dialogs_.shown.back().text,
            "Encyclopedia Update Complete!\n\nWould you like to rebuild your Career Encyclopedia(Recommended)?");
  EXPECT_EQ(store::CareerFileCurrent(1), 0);
  EXPECT_FALSE(std::filesystem::exists(Files().Career));
}

// The run asks under the ordinary pointer, adds under the busy one, asks
// about the rebuild under the ordinary one and rebuilds under the busy one.
TEST_F(SeasonAddTest, TheBusyPointerShowsOnlyForTheAddingAndTheRebuild) {
  using Turns = std::vector<std::pair<bool, std::size_t>>;
  struct Case {
    const char* name;
    std::vector<std::string> folders;
    std::deque<bool> answers;
    Turns turns;  // on or off, with how many boxes had been shown then
  };
  // In the first case the pointer goes on after the confirmation (1 box). The question about
  // emptying is the second box, so the pointer goes off at 2. The rebuild question is the third,
  // and the rebuild runs from on to off at 3, before the closing message. A refused emptying still
  // turns the pointer off, and a refused choice never turns it on.
  const Case cases[] = {
      {"emptied, added, rebuilt", {"League 1998"}, {true, true, true}, {{true, 1}, {false, 2}, {true, 3}, {false, 3}}},
      {"emptying refused", {"League 1998"}, {true, false}, {{true, 1}, {false, 2}}},
      {"no folder", {}, {}, {}},
  };
  test::SeasonFolder season = Season1998();
  season.Player("Star", "Sam", 1);
  season.Write();
  for (const Case& c : cases) {
    // The turns record the number of boxes shown so far, so the count has to start at zero for
    // each case.
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = c.answers;
    SeasonAddChoices choices = Choices(c.folders, true, true);
    // The first case leaves 1998 in the encyclopedia. Emptying first keeps the later cases from
    // being asked about a season already held.
    choices.DeleteCurrentFirst = true;
    Turns turns;
    RunSeasonAdd(choices, {}, [&](bool on) { turns.emplace_back(on, dialogs_.shown.size()); });
    EXPECT_EQ(turns, c.turns) << c.name;
  }
}

// Every question of the run, the duplicate checks' included, carries the
// stop sign.
TEST_F(SeasonAddTest, EveryQuestionOfTheRunShowsTheStopSign) {
  struct Case {
    const char* name;
    bool emptyFirst;
    std::deque<bool> answers;
    std::vector<std::string> titles;
  };
  // The order matters: the first case puts 1998 into the encyclopedia, and the second relies on
  // finding it there. It is then asked twice, once for the player data and once for the team data.
  const Case cases[] = {
      {"emptied first", true, {true, true, false},
       {"Confirm Data Addition.", "Please Confirm!", "Rebuild Career Encyclopedia?"}},
      {"season already held", false, {true, true, true, false},
       {"Confirm Data Addition.", "Verify Selection.", "Verify Selection.", "Rebuild Career Encyclopedia?"}},
  };
  test::SeasonFolder season = Season1998();
  season.Player("Star", "Sam", 1);
  season.Write();
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = c.answers;
    SeasonAddChoices choices = Choices({"League 1998"}, true, true);
    choices.DeleteCurrentFirst = c.emptyFirst;
    ASSERT_TRUE(RunSeasonAdd(choices, {})) << c.name;
    std::vector<std::string> titles;
    for (const auto& shown : dialogs_.shown) {
      // Plain messages are passed over; only questions must carry the icon.
      if (shown.kind != "yesno") continue;
      titles.push_back(shown.title);
      EXPECT_EQ(shown.icon, platform::DialogIcon::Critical) << c.name << ": " << shown.title;
    }
    EXPECT_EQ(titles, c.titles) << c.name;
  }
}

// The add's own label keeps "Rebuilding Career..." while the rebuild draws
// its progress on the label it is given.
TEST_F(SeasonAddTest, TheRebuildDrawsItsProgressApartFromTheAddsOwnLine) {
  test::SeasonFolder season = Season1998();
  season.Player("Star", "Sam", 1);
  season.Write();
  SeasonAddChoices choices = Choices({"League 1998"}, true, true);
  // With this set the rebuild goes ahead unasked, so the single answer below is for the addition.
  choices.RebuildCareer = true;
  dialogs_.yesNoAnswers = {true};
  std::vector<std::string> own;
  std::vector<std::string> career;
  SeasonAddViews views;
  views.Progress = [&](const std::string& text) { own.push_back(text); };
  views.CareerProgress = [&](const std::string& text) { career.push_back(text); };
  ASSERT_TRUE(RunSeasonAdd(choices, views));
  // An empty text clears the label, once after the loading and once after the rebuild.
  EXPECT_EQ(own, (std::vector<std::string>{"Loading players...", "Loading teams.....", "", "Rebuilding Career...", ""}));
  ASSERT_FALSE(career.empty());
  EXPECT_EQ(career.front(), "Building career database, please wait..");
  EXPECT_EQ(career.back(), "");
  EXPECT_EQ(Encyclopedia().CareerTable.size(), 1u);
}

}  // namespace
}  // namespace zephra::reports
