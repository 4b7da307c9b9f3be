/*
 * Checks the player search by appending made-up players to the league's player file, searching,
 * and comparing the result's numbers, display lines and records. The search reads that file, so
 * players must be added or rewritten before SearchPlayers runs. What it returns are copies that it
 * changes for display, as free agents and without ratings at unplayed positions, and the tests
 * make sure that neither the store nor the file takes over those changes. The last test also opens
 * a result and looks at the card's side while the player is on it.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "ratings/corrections/correction_tables.h"
#include "store/league/league_players.h"
#include "store/state/sides.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "teams/card/search/player_search.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

constexpr int kClub = 12;

// Players are added next to those already in the file, so tests find theirs by number or by an
// unusual last name.
class PlayerSearchTest : public RosterScreenTest {
 protected:
  // Appends a player of season 1990 to the league's player file; returns his number.
  int Add(const char* first, const char* last, int team) {
    store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
    // The next record number is also stored as the PlayerId, so a result can be matched to the man
    // added here.
    const int number = file.CountRecordsRounded() + 1;
    store::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.Season = 1990;
    p.Team = static_cast<std::int16_t>(team);
    p.PlayerId = static_cast<std::int16_t>(number);
    // The tests rely on these figures: 160 games in all, 3 as a pitcher, 150 at position 6, and a
    // range rating at position 2, where he never played.
    p.BattingExtra[1].G = 160;
    p.Pitching[1].G = 3;
    p.Fielding(6, 1).G = 150;
    p.Range[2] = 7;
    file.Write(number, p);
    return number;
  }

  // Numbers and Lines run in parallel, so the index of one fits the other. A player who was not
  // found gives an empty string, which tests use to mean "not in the result".
  static std::string Line(const PlayerSearchResult& r, int number) {
    for (std::size_t i = 0; i < r.Numbers.size(); ++i) {
      if (r.Numbers[i] == number) return r.Lines[i];
    }
    return {};
  }
};

TEST_F(PlayerSearchTest, PrefixesClubsGamesAndPositions) {
  const int jo = Add("Jo", "Zed", kClub);
  const int joan = Add("joan", "Zed", kClub);
  const int ajo = Add("Ajo", "Zed", kClub);
  PlayerSearchRequest request;
  // The match ignores case and looks only at the start of the name: "jo" finds Jo and joan, but
  // not Ajo.
  request.First = "jo";
  const PlayerSearchResult found = SearchPlayers(request);
  for (const store::PlayerRecord& p : found.Players) {
    std::string first = p.FirstName.Str();
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // which accented letters can have.
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(first.starts_with("JO")) << first;
  }
  std::string name = "Zed,Jo";
  // The name column is 25 wide, so "Zed,Jo" is followed by 19 spaces. The line says FA* although
  // he was added to a club.
  name.resize(25, ' ');
  EXPECT_EQ(Line(found, jo), " SS  " + name + " 1990  FA* G: 160");
  EXPECT_NE(Line(found, joan), "");
  EXPECT_EQ(Line(found, ajo), "");
}

TEST_F(PlayerSearchTest, NoFieldingGamesIsDHAndMinimumsFilter) {
  const int number = Add("Dee", "Hitter", store::kFreeAgentTeam);
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  store::PlayerRecord p = file.Read<store::PlayerRecord>(number);
  p.Fielding(6, 1).G = 0;
  file.Write(number, p);
  PlayerSearchRequest request;
  request.Last = "hitter";
  PlayerSearchResult found = SearchPlayers(request);
  ASSERT_EQ(found.Numbers, std::vector<int>{number});
  EXPECT_TRUE(found.Lines[0].starts_with(" DH  "));
  EXPECT_EQ(found.Players[0].Range[2], 0);  // ratings of positions never played
  request.MinimumPitched = 4;
  EXPECT_TRUE(SearchPlayers(request).Numbers.empty());
  // The minimum is back at the 3 games he did pitch, which leaves the position to decide: he has
  // no games at 6 any more.
  request.MinimumPitched = 3;
  request.Position = 6;
  EXPECT_TRUE(SearchPlayers(request).Numbers.empty());
}

TEST_F(PlayerSearchTest, TheStoreKeepsTheFilesPlayers) {
  const int number = Add("Kept", "Apart", kClub);
  // The store is loaded before the search so that there is a league copy to spoil. His club and
  // the rating of 7 must survive there, while the found copy is a free agent.
  store::ReadLeaguePlayers();
  PlayerSearchRequest request;
  request.Last = "Apart";
  const PlayerSearchResult found = SearchPlayers(request);
  ASSERT_EQ(found.Players.size(), 1U);
  EXPECT_EQ(found.Players[0].Team, store::kFreeAgentTeam);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(number).Team, kClub);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(number).Range[2], 7);
}

// A 2010 free agent the files give park 158 is shown, and valued, at the
// park of the built-in table: the card's copy and the league's copy both.
TEST_F(PlayerSearchTest, AFreeAgentOfPark158IsShownAtHisListedPark) {
  const int number = Add("Ada", "Quill", store::kFreeAgentTeam);
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  store::PlayerRecord p = file.Read<store::PlayerRecord>(number);
  p.Season = 2010;
  p.HomePark = 158;
  p.SeasonBatting.AB = 400;
  file.Write(number, p);
  ratings::KeyedTables tables;
  // The 23 in this entry is the park expected below in place of the file's 158.
  tables.HomeParks = {{"Ada Quill", 403, 23, "", 1985}};
  ratings::UseCorrectionTables({}, {}, std::move(tables));
  PlayerSearchRequest request;
  request.Last = "Quill";
  const PlayerSearchResult found = SearchPlayers(request);
  ASSERT_EQ(found.Numbers, std::vector<int>{number});
  // The callback has no captures, so it hands its findings out through statics. It reads both
  // copies while the player is open.
  static int shownPark = 0;
  static int valuedPark = 0;
  static int shownNumber = 0;
  shownNumber = number;
  ASSERT_TRUE(OpenSearchedPlayer(found, 0, [] {
    shownPark = store::Sides().SidePlayers(1, 1).HomePark;
    valuedPark = store::PlayerTables().LeaguePlayers(shownNumber).HomePark;
  }));
  EXPECT_EQ(shownPark, 23);
  EXPECT_EQ(valuedPark, 23);
  EXPECT_EQ(file.Read<store::PlayerRecord>(number).HomePark, 158) << "the file is not written";
}

}  // namespace
}  // namespace zephra::teams
