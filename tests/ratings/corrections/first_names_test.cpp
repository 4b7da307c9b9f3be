/*
 * Checks CorrectPlayerFirstNames on the player the cursors select. It looks up his spaced name
 * among the first-name rows, repairs listed misspelled last names, clears team numbers that belong
 * to no league team, and fixes one pitcher of 1920 by name. The tables are installed once per test
 * in SetUp, and a case starts by rebuilding the player, because the function rewrites him in
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class FirstNamesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = 3;
    store::Cursor().PlayerSlot = 2;
    store::Teams(7).InLeague = 1;
    FirstNameTables names;
    FirstNameRow quen;
    quen.Keys = {"Quen Varrow", "Qwen Varrow"};
    quen.FirstName = "Quentin";
    // This row and the next share the key Ada Quill. The lookup ends at the first row holding the
    // key, even when that row's condition fails, so the unconditional second row must not act on a
    // 1931 player.
    FirstNameRow early;
    early.Keys = {"Ada Quill"};
    early.Conditions = {{Of(PlayerField::Season), Compare::AtMost, 1930}};
    early.FirstName = "Adelaide";
    FirstNameRow doubled;
    doubled.Keys = {"Ada Quill"};
    doubled.FirstName = "Adeline";
    FirstNameRow surname;
    surname.Keys = {"Ida Penne"};
    surname.LastName = "Penn";
    surname.ShortName = "Penn";
    FirstNameRow byAtBats;
    byAtBats.Keys = {"Bo Lark"};
    byAtBats.Conditions = {{Of(PlayerField::Season), Compare::Equal, 1913}};
    byAtBats.FirstName = "Bohdan";
    byAtBats.AtBats = 4;
    byAtBats.FirstNameAtThoseAtBats = "Bowen";
    names.Rows = {quen, early, doubled, surname, byAtBats};
    names.LastNames = {{{"Varow", "Varro"}, "Varrow"}, {{"Quil"}, "Quill"}};
    names.Key1920 = "Orla Brisk";
    UseCorrectionTables({}, names);
  }
  PlayerRecord& Player() { return store::Sides().SidePlayers(3, 2); }
  // Clears the whole record, then gives the short name the same spelling as the last name, so a
  // check can tell whether one was changed without the other. Team 7 is in the league and is
  // therefore kept.
  void Correct(const std::string& first, const std::string& last, int season = 1950, int atBats = 0) {
    Player() = PlayerRecord{};
    Player().FirstName = first;
    Player().LastName = last;
    Player().ShortName = last;
    Player().Season = static_cast<std::int16_t>(season);
    Player().SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    Player().Team = 7;
    CorrectPlayerFirstNames();
  }
};

struct NameCase {
  std::string name;
  std::string first, last;
  int season, atBats;
  std::string firstAfter, lastAfter, shortAfter;
};

TEST_F(FirstNamesTest, TheFirstRowHoldingTheSpacedKeyActs) {
  // "Qwen Varro" is not a key, yet it ends as Quentin Varrow: the last name is repaired before the
  // rows are searched. That repair leaves the short name at Varro, whereas the Ida Penne row names
  // a short name of its own and changes both. The at-bats choose between two first names only once
  // the 1913 condition holds; with 4 at-bats in 1914, Bo stays.
  const std::vector<NameCase> cases = {
      {"a row's first spelling", "Quen", "Varrow", 1950, 0, "Quentin", "Varrow", "Varrow"},
      {"its second spelling", "Qwen", "Varrow", 1950, 0, "Quentin", "Varrow", "Varrow"},
      {"capitals do not match", "QUEN", "VARROW", 1950, 0, "QUEN", "VARROW", "VARROW"},
      {"trailing blanks match", "Quen          ", "Varrow   ", 1950, 0, "Quentin", "Varrow", "Varrow"},
      {"a doubled blank does not", "Ada  Lee", "Quill", 1950, 0, "Ada  Lee", "Quill", "Quill"},
      {"a season within the row's", "Ada", "Quill", 1930, 0, "Adelaide", "Quill", "Quill"},
      {"a later season: no later row either", "Ada", "Quill", 1931, 0, "Ada", "Quill", "Quill"},
      {"a last name and short name", "Ida", "Penne", 1950, 0, "Ida", "Penn", "Penn"},
      {"four at-bats of 1913", "Bo", "Lark", 1913, 4, "Bowen", "Lark", "Lark"},
      {"other at-bats of 1913", "Bo", "Lark", 1913, 5, "Bohdan", "Lark", "Lark"},
      {"another season", "Bo", "Lark", 1914, 4, "Bo", "Lark", "Lark"},
      {"last-name fix without a row", "Ida", "Varow", 1950, 0, "Ida", "Varrow", "Varow"},
      {"a row and the last-name fix", "Qwen", "Varro", 1950, 0, "Qwen", "Varrow", "Varro"},
  };
  for (const NameCase& c : cases) {
    Correct(c.first, c.last, c.season, c.atBats);
    EXPECT_EQ(Player().FirstName.Str(), c.firstAfter) << c.name;
    EXPECT_EQ(Player().LastName.Str(), c.lastAfter) << c.name;
    EXPECT_EQ(Player().ShortName.Str(), c.shortAfter) << c.name;
  }
}

// A number above 100 can stand for a former player of the team 100 lower, so 107 is checked as
// team 7 and 307 as team 207. 140 leads to team 40 and is cleared. Negative and too large numbers
// become 0 as well.
TEST_F(FirstNamesTest, ATeamNumberOfNoLeagueTeamIsCleared) {
  store::Teams(99).InLeague = 0;
  store::Teams(207).InLeague = 1;
  // 107 and 307: former players of league teams 7 and 207; 140 of team 40, not in the league.
  for (const std::vector<int>& c :
       std::vector<std::vector<int>>{{99, 0}, {450, 0}, {-3, 0}, {7, 7}, {0, 0}, {140, 0}, {107, 107}, {307, 307}}) {
    Player().Team = static_cast<std::int16_t>(c[0]);
    CorrectPlayerFirstNames();
    EXPECT_EQ(Player().Team, c[1]) << c[0];
  }
}

// With 1 game the player is emptied: name, team, batting and games go, though his 150 outs remain.
// With 12 games he becomes 13 games and 224 outs. Since 13 no longer meets the test for 12, a
// second run would leave him alone.
TEST_F(FirstNamesTest, The1920PitcherIsFixedOnce) {
  struct Case {
    int season, games;
    bool emptied;
    int gamesAfter, outsAfter;
  };
  for (const Case& c : std::vector<Case>{{1920, 1, true, 0, 150}, {1920, 12, false, 13, 224},
                                          {1920, 13, false, 13, 150}, {1921, 12, false, 12, 150}}) {
    Player() = PlayerRecord{};
    Player().FirstName = "Orla";
    Player().LastName = "Brisk";
    Player().ShortName = "Brisk";
    Player().Team = 7;
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Pitching[1].G = static_cast<std::uint8_t>(c.games);
    Player().Pitching[1].Outs = 150;
    Player().SeasonBatting.AB = 20;
    Player().SeasonAgainst.AB = 300;
    Player().BattingExtra[1].G = 14;
    CorrectPlayerFirstNames();
    const std::string label = std::to_string(c.season) + ", " + std::to_string(c.games) + " games";
    EXPECT_EQ(Player().LastName.Str().empty(), c.emptied) << label;
    EXPECT_EQ(Player().Team, c.emptied ? 0 : 7) << label;
    EXPECT_EQ(Player().SeasonAgainst.AB, c.emptied ? 0 : 300) << label;
    EXPECT_EQ(Player().BattingExtra[1].G, c.emptied ? 0 : 14) << label;
    EXPECT_EQ(Player().Pitching[1].G, c.gamesAfter) << label;
    EXPECT_EQ(Player().Pitching[1].Outs, c.outsAfter) << label;
  }
}

TEST_F(FirstNamesTest, TheCursorsStayAsTheyWere) {
  // This must be a copy, not a reference, or it would change along with the cursors and the
  // comparison would prove nothing.
  const store::Cursors before = store::Cursor();
  Correct("Quen", "Varrow");
  EXPECT_EQ(store::Cursor(), before);
}

}  // namespace
}  // namespace zephra::ratings
