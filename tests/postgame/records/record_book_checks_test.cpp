/*
 * Checks how player and club totals enter the record book, where an entry holds five places with
 * the largest value first. The fixture's Check sets the shared cursor and runs the player check,
 * which compares that player's totals with the book's entries. Game totals go to kind 2 and season
 * totals to kind 1. The tests look at the entries in memory, and one saves the book and reads the
 * file's bytes. StoreRecordBookEntry is also called on its own to show how a new value finds its
 * place.
 */
#include "postgame/record_book_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "narration/vocabulary/stat_names.h"
#include "postgame/records/record_book_entries.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

constexpr int kHomeRuns = 9;
constexpr int kEra = 100;

class RecordBookChecksTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    narration::LoadRecordStatNames();
    game::GameState& g = game::Game();
    g.CurrentMonth = 6;
    g.CurrentDay = 5;
    g.Records.CurrentYear = 2026;
  }

  // The check takes no arguments and reads the cursor, so all four fields are set before the call.
  // Stat set 3 is the game and set 2 the season, which are not the numbers of the book's kinds.
  static void Check(int slot, int statSet) {
    store::Cursors& cursor = store::Cursor();
    cursor.CurrentSide = 1;
    cursor.CurrentTeam = kVisitors;
    cursor.PlayerSlot = slot;
    cursor.StatSet = statSet;
    CheckPlayerGameRecords();
  }

  static store::RecordBookEntry& Book(int kind, int category) { return store::RecordBooks().RecordBook(kind, category); }

  // Joins two bytes, low byte first; the cast to 16 bits gives a stored negative value its sign
  // back.
  static int Int16At(const std::string& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  }
};

TEST_F(RecordBookChecksTest, AGameAndASeasonRecordGoToTheirKindsRecord) {
  Player(1, 4).Batting(3, 2).HR = 3;
  Player(1, 4).Batting(2, 2).AB = 400;
  Player(1, 4).Batting(2, 2).HR = 30;
  Player(1, 4).BattingExtra[2].G = 60;
  Check(4, 3);
  Check(4, 2);
  const store::RecordBookEntry& game = Book(2, kHomeRuns);
  EXPECT_EQ(game.Values[1], 3);
  EXPECT_EQ(game.Holders[1].Str(), "Player4");
  EXPECT_EQ(game.TeamAbbreviations[1].Str(), "RIV");
  EXPECT_EQ(game.OpponentAbbreviations[1].Str(), "LAK");
  // A game record carries the full date, a season record just the year.
  EXPECT_EQ(game.Dates[1].Str(), "6/5/2026");
  EXPECT_EQ(Book(1, kHomeRuns).Dates[1].Str(), "2026");

  store::SaveRecordBook();
  const std::string file = test::ReadRaw(folder_ / store::kRecordBookFile);
  // Category c of kind k is record (c - 1) x 2 + k, 300 bytes each.
  EXPECT_EQ(Int16At(file, ((kHomeRuns - 1) * 2 + 2 - 1) * 300), 3);
  // Home runs are category 9, so the season record starts at 16 x 300 = 4800 and the game record
  // at 17 x 300 = 5100. The holder's name follows the five two-byte values, at byte 10.
  EXPECT_EQ(Int16At(file, ((kHomeRuns - 1) * 2 + 1 - 1) * 300), 30);
  EXPECT_EQ(file.substr(((kHomeRuns - 1) * 2 + 2 - 1) * 300 + 10, 20), "Player4             ");
}

TEST_F(RecordBookChecksTest, ASeasonEraIsStoredSoThatLowerIsLarger) {
  store::League().LeagueRules.RulesSeasonGames = 85;  // the visitors' wins and losses
  store::PlayerRecord& p = Player(1, 2);
  p.Pitching[2].G = 30;
  p.Pitching[2].BF = 700;
  p.Pitching[2].ER = 47;
  p.Pitching[2].Outs = 540;
  Check(2, 2);
  // 540 outs are 180 innings, and 47 x 9 / 180 = 2.35, kept as 235. Taking it from 9999 gives
  // 9764, so the better rate is the larger number and sorts like the other categories.
  EXPECT_EQ(Book(1, kEra).Values[1], 9999 - 235);
  // Before the season is complete the rate is 0.
  Book(1, kEra) = {};
  // With 162 games to play, the visitors' 85 are not a full season. The entry was emptied just
  // above, as the earlier 9764 would otherwise still stand.
  store::League().LeagueRules.RulesSeasonGames = 162;
  Check(2, 2);
  EXPECT_EQ(Book(1, kEra).Values[1], 0);
}

TEST_F(RecordBookChecksTest, AnEqualValueReplacesTheFifthAndPassesOnlySmallerOnes) {
  struct Case {
    int value;
    int place;  // where the new entry ends
  };
  // A new 8 replaces the fifth place, passes the 7 in fourth and stops below the equal 8, ending
  // fourth. A new 7 does not pass the other 7 and stays fifth.
  const Case cases[] = {{7, 5}, {8, 4}, {9, 3}, {11, 1}, {10, 2}};
  for (const Case& c : cases) {
    store::RecordBookEntry entry;
    const int values[] = {10, 9, 8, 7, 7};
    for (int i = 1; i <= 5; ++i) {
      entry.Values[i] = static_cast<std::int16_t>(values[i - 1]);
      entry.Holders[i] = "Old " + std::to_string(i);
    }
    StoreRecordBookEntry(entry, c.value, RecordHolder{"New", "RIV", "LAK", "6/5/2026"});
    EXPECT_EQ(entry.Holders[c.place].Str(), "New") << c.value;
    EXPECT_EQ(entry.Values[c.place], c.value);
    // Except for the 7, the new entry pushes Old 4 down to fifth, and Old 5 is the one that drops
    // out.
    EXPECT_EQ(entry.Holders[5].Str(), c.value == 7 ? "New" : "Old 4") << c.value;
  }
}

TEST_F(RecordBookChecksTest, AHoldersSeasonEntryIsRaisedInPlaceNotDoubled) {
  store::RecordBookEntry& entry = Book(1, kHomeRuns);
  const int values[] = {50, 40, 30, 20, 10};
  for (int i = 1; i <= 5; ++i) {
    entry.Values[i] = static_cast<std::int16_t>(values[i - 1]);
    entry.Holders[i] = "Old " + std::to_string(i);
    entry.TeamAbbreviations[i] = "OLD";
  }
  entry.Holders[3] = "Player4";
  entry.TeamAbbreviations[3] = "RIV";
  entry.Dates[3] = "2025";
  Player(1, 4).BattingExtra[2].G = 100;
  Player(1, 4).Batting(2, 1).AB = 500;
  Player(1, 4).Batting(2, 1).HR = 55;
  Check(4, 2);
  EXPECT_EQ(entry.Holders[1].Str(), "Player4");
  EXPECT_EQ(entry.Values[1], 55);
  // The raised entry keeps the date it had, although the current year is 2026.
  EXPECT_EQ(entry.Dates[1].Str(), "2025");
  int listed = 0;
  for (int i = 1; i <= 5; ++i) listed += entry.Holders[i].Str() == "Player4" ? 1 : 0;
  EXPECT_EQ(listed, 1);
  // The holder moved up from third within the list, so nobody was pushed out.
  EXPECT_EQ(entry.Holders[5].Str(), "Old 5");

  // With another team he is a new holder.
  store::Teams(kVisitors).Abbreviation = "NEW";
  Player(1, 4).Batting(2, 1).HR = 60;
  Check(4, 2);
  listed = 0;
  for (int i = 1; i <= 5; ++i) listed += entry.Holders[i].Str() == "Player4" ? 1 : 0;
  // Name and team together identify a holder, so the 55 under the old abbreviation stays beside
  // the new 60.
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(entry.Values[1], 60);
}

TEST_F(RecordBookChecksTest, AClubsGameRecordNeedsAValueAboveZero) {
  constexpr int kClubGameAtBats = 401;
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = 1;
  cursor.CurrentTeam = kVisitors;
  // Clears this half of the game batting for all players, so that the club's at-bats add up to
  // zero.
  for (int slot = 1; slot <= kPlayers; ++slot) Player(1, slot).Batting(3, 2) = {};
  CheckTeamGameRecords();
  // Fifth place is the one to look at: an empty entry holds zeros, and an equal value replaces the
  // fifth, so a total of 0 would have put the club's name there.
  EXPECT_EQ(Book(2, kClubGameAtBats).Holders[5].Str(), "");
  Player(1, 3).Batting(3, 2).AB = 4;
  Player(1, 5).Batting(3, 1).AB = 3;
  CheckTeamGameRecords();
  // 4 and 3 come from two players and from both halves of the game line, and the club's total adds
  // them.
  EXPECT_EQ(Book(2, kClubGameAtBats).Values[1], 7);
  EXPECT_EQ(Book(2, kClubGameAtBats).Holders[1].Str(), "Rivertown");
  // The holder is the club itself, so its abbreviation is left blank.
  EXPECT_EQ(Book(2, kClubGameAtBats).TeamAbbreviations[1].Str(), "");
  // The season book takes the club's wins.
  EXPECT_EQ(Book(1, 301).Values[1], 45);
}

}  // namespace
}  // namespace zephra::postgame
