/*
 * Checks how the news load recognises a league of imported players and stores that in the league's
 * rules. The fixture opens the demo league and splits its teams into two leagues; its helpers then
 * write player marks and city names to the league's files, so that the load works from stored
 * data. At least 30 imported players mark the league, and at least 4 mirrored team pairs add a
 * drawn tilt. Tests set up cities and players first, then call LoadLeagueForNews and compare the
 * rules in memory or on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/news/user_created_league.h"
#include "shell/state.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/record_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary, so that a comparison sees the exact stored bytes. A file that cannot
// be opened gives an empty string rather than an error.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The demo league, active, with its league teams of each league listed.
class UserCreatedLeagueTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    league_ = store::Folders().LeagueFolder;
    for (int t = 1; t <= 80; ++t) {
      // Team numbers 1 to 40 belong to league 1 and 41 to 80 to league 2; numbers not in use are
      // skipped, so the two lists may differ in length.
      if (store::Teams(t).InLeague == 1) (t <= 40 ? first_ : second_).push_back(t);
    }
    // The original cities go into one list, league 1's first. MirrorCities relies on this order:
    // the city of second_[i] is found at first_.size() + i.
    for (const int t : first_) cities_.push_back(store::Teams(t).City.Str());
    for (const int t : second_) cities_.push_back(store::Teams(t).City.Str());
  }

  // The first `count` players of league teams marked as imported, the rest
  // unmarked, written to the league's file.
  void MarkImportedPlayers(int count, std::uint8_t flag = 1) {
    // Both player files are read again before any change, so records from an earlier case or load
    // are not written back over the current ones.
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    store::LeaguePlayerTables& all = store::PlayerTables();
    store::RecordFile file2(league_ / store::kPlayerFile2, store::kPlayerRecord2Length);
    int marked = 0;
    for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
      const int team = all.LeaguePlayers(n).Team;
      const bool inLeague = team >= 1 && team <= 80 && store::Teams(team).InLeague == 1;
      const bool mark = inLeague && marked < count;
      store::PlayerRecord2& p2 = all.LeaguePlayers2(n);
      // A player counts as imported only with the 99 and a nonzero flag together. Passing 0 as the
      // flag leaves the 99 alone, which lets a test show that it does not count.
      p2.PlayingTimeMark = mark ? 99 : 0;
      p2.PlayingTimeFlag = mark ? flag : 0;
      // Unmarked players are written too, which clears marks left by an earlier case: after 40
      // imported players, a case of 30 must not find the other 10.
      file2.Write(n, p2);
      marked += mark ? 1 : 0;
    }
    // Fails when the league teams hold fewer players than asked for. An ASSERT leaves only this
    // helper, so the calling test still runs on.
    ASSERT_EQ(marked, count);
    NewsView().BuiltFrom.reset();
  }

  // The first `pairs` teams of each league take cities alike in their first
  // six characters; the others keep their own.
  void MirrorCities(int pairs) {
    ASSERT_GE(static_cast<int>(std::min(first_.size(), second_.size())), pairs);
    for (std::size_t i = 0; i < first_.size(); ++i) {
      const bool mirrored = static_cast<int>(i) < pairs;
      // The index in front keeps the pairs apart: "0Mirror North" and "0Mirror South" share
      // "0Mirro", while the next pair shares "1Mirro". Without it every mirrored team would pair
      // with every mirrored team of the other league.
      store::Teams(first_[i]).City = mirrored ? std::to_string(i) + "Mirror North" : cities_[i];
      store::WriteTeamRecord(first_[i]);
    }
    for (std::size_t i = 0; i < second_.size(); ++i) {
      const bool mirrored = static_cast<int>(i) < pairs;
      store::Teams(second_[i]).City = mirrored ? std::to_string(i) + "Mirror South" : cities_[first_.size() + i];
      store::WriteTeamRecord(second_[i]);
    }
    NewsView().BuiltFrom.reset();
  }

  static const store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }

  fs::path league_;
  std::vector<int> first_;
  std::vector<int> second_;
  std::vector<std::string> cities_;  // league 1's teams, then league 2's
};

TEST_F(UserCreatedLeagueTest, MirroredPairsCountCitiesAlikeInTheirFirstSixCharacters) {
  ASSERT_GE(first_.size(), 2U);
  ASSERT_GE(second_.size(), 2U);
  for (const int t : first_) store::Teams(t).City = "North" + std::to_string(t);
  for (const int t : second_) store::Teams(t).City = "South" + std::to_string(t);
  EXPECT_EQ(MirroredTeamPairs(), 0);
  store::Teams(first_[0]).City = "Harbor City";
  // "Harbor City" and "HarborTown" share all six characters of "Harbor", while "Harbo Bay" has a
  // space as its sixth and stays unpaired.
  store::Teams(second_[0]).City = "HarborTown";
  store::Teams(second_[1]).City = "Harbo Bay";
  EXPECT_EQ(MirroredTeamPairs(), 1) << "six characters alike, not five";
  // The count is of pairs, not of teams: two teams of league 1 now match the one "HarborTown",
  // which gives 2. Taking that team out of the league below therefore removes both pairs at once.
  store::Teams(first_[1]).City = "HarborVille";
  EXPECT_EQ(MirroredTeamPairs(), 2);
  store::Teams(second_[0]).InLeague = 0;
  EXPECT_EQ(MirroredTeamPairs(), 0) << "teams outside the league do not pair";
}

// Each case starts from the rules' three bytes and a count of imported
// players with a number of mirrored pairs, and ends with the bytes stored.
TEST_F(UserCreatedLeagueTest, TheLoadMarksALeagueOfImportedPlayers) {
  const struct {
    const char* name;
    std::array<std::uint8_t, 3> before;
    int imported;
    int pairs;
    std::optional<int> draw;  // the tilt drawn, when one is
    std::array<std::uint8_t, 3> after;
  } cases[] = {
      {"30 imported, 4 pairs: marked with a tilt", {0, 0, 0}, 30, 4, 3, {1, 99, 3}},
      {"30 imported, 3 pairs: marked, no tilt", {0, 0, 0}, 30, 3, 4, {1, 99, 0}},
      {"marked before: kept, nothing drawn", {1, 99, 2}, 40, 4, std::nullopt, {1, 99, 2}},
      {"marked without its done mark: drawn again", {1, 0, 0}, 30, 5, 5, {1, 99, 5}},
      {"29 imported: unmarked", {1, 99, 4}, 29, 4, std::nullopt, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MirrorCities(c.pairs);
    MarkImportedPlayers(c.imported);
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    rules.UserCreatedLeague = c.before[0];
    rules.UserCreatedLeagueMark = c.before[1];
    rules.UserCreatedLeagueTilt = c.before[2];
    store::SaveLeagueRules();
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // Scripts the tilt as a draw from 5. The case with 3 pairs also scripts a draw, of 4, yet
    // expects a stored tilt of 0: the number is drawn before the pairs decide whether it is kept.
    if (c.draw) draws.Int(5, *c.draw);
    LoadLeagueForNews();
    draws.ExpectAllUsed();
    EXPECT_EQ(News().ImportedPlayers, c.imported);
    store::OpenLeague();  // the stored rules
    EXPECT_EQ((std::array<std::uint8_t, 3>{Rules().UserCreatedLeague, Rules().UserCreatedLeagueMark,
                                           Rules().UserCreatedLeagueTilt}),
              c.after);
  }
}

TEST_F(UserCreatedLeagueTest, OnlyTheMarkWithItsFlagCountsAndASecondLoadWritesNoRules) {
  MarkImportedPlayers(40, 0);
  LoadLeagueForNews();
  EXPECT_EQ(News().ImportedPlayers, 0);
  EXPECT_EQ(Rules().UserCreatedLeague, 0);

  MarkImportedPlayers(40);
  MirrorCities(4);
  LoadLeagueForNews();
  ASSERT_EQ(Rules().UserCreatedLeague, 1);
  const std::string rules = Bytes(league_ / "BBRULES");
  // Clearing this again makes the second load do its work afresh, so the comparison of the rules
  // file tests the load itself and not a shortcut past it.
  NewsView().BuiltFrom.reset();
  LoadLeagueForNews();
  EXPECT_EQ(Bytes(league_ / "BBRULES"), rules);
  EXPECT_EQ(Rules().UserCreatedLeague, 1);
}

}  // namespace
}  // namespace zephra::shell
