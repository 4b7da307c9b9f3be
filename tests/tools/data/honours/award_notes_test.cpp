/*
 * Checks the notes built from hall of fame votes and player awards, and the tool that estimates
 * batting splits for league-5 players. The note tests mostly pass file contents as strings to
 * BuildAwardNotes, which looks up player keys in the people text and numbers the inductions first
 * and the awards after them. The fixture tests then run the same work through files on disk,
 * including a missing input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/counted_writes.h"
#include "tools/data/honours/award_notes.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_fixture.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using test_negro::Line;

std::string People(const std::vector<std::vector<std::string>>& people) {
  std::string text = test_negro::Header(24);
  // Items are placed by position: key, first name, last name and debut date. The debut may be left
  // out of a person's list, in which case its item stays empty.
  for (const auto& p : people) text += Line(24, {{1, p[0]}, {14, p[1]}, {15, p[2]}, {21, p.size() > 3 ? p[3] : ""}});
  return text;
}

std::string Vote(const std::string& key, int year, const std::string& inducted) {
  // A vote needs three of its nine items here: key, year and the inducted mark.
  return Line(9, {{1, key}, {2, std::to_string(year)}, {7, inducted}});
}

std::string Award(const std::string& key, const std::string& award, int year) {
  return Line(6, {{1, key}, {2, award}, {3, std::to_string(year)}});
}

// Two awards are named after players: Ezra Quillon's, who debuted first,
// is the pitching award.
const std::string kPeople = People({{"quillad01", "Ada", "Quill", "1931-04-14"},
                                    {"ruskbo01", "Bo", "Rusk", "1925-05-02"},
                                    {"quillez01", "Ezra", "Quillon", "1890-08-06"}});

TEST(AwardNotes, InductionsAreNumberedAsTheyComeAndUnknownKeysWriteNothing) {
  struct Case {
    const char* what;
    std::string votes;
    std::vector<std::string> lines;
  };
  // The column titles form a row whose inducted item is not Y, so it uses no number. Other tests
  // leave this row out and their numbering still starts with the first induction.
  const std::string header = Line(9, {{1, "playerID"}, {2, "yearid"}, {7, "inducted"}});
  const Case cases[] = {
      {"a vote not inducted", header + Vote("quillad01", 1939, "N"), {}},
      {"an unknown key uses its number",
       header + Vote("nobody01", 1936, "Y") + Vote("QUILLAD01", 1939, " y "),
       {"2: Ada - Quill - HOF - 1939"}},
      {"votes not inducted use none",
       header + Vote("ruskbo01", 1930, "N") + Vote("ruskbo01", 1931, "Y"),
       {"1: Bo - Rusk - HOF - 1931"}},
  };
  // The unknown-key case shows that numbers are given before the player is looked up: nobody01
  // takes 1 without a line, so Quill gets 2. It also shows that keys match in either case and that
  // the Y may be small and have blanks around it.
  for (const Case& c : cases) EXPECT_EQ(BuildAwardNotes(kPeople, c.votes, "").Lines, c.lines) << c.what;
}

TEST(AwardNotes, AwardsTakeTheirCodesAndNumberOnFromTheInductions) {
  std::string votes;
  // The same player comes back for the same years three times over, and still each vote becomes a
  // note: repeats are not merged.
  for (int i = 0; i < 300; ++i) votes += Vote("ruskbo01", 1900 + i % 100, "Y");
  // Three of the seven awards give notes. Gold Glove has no code, Rusk's award is not the pitching
  // one, Lee Vane is not in the people text, and nobody01 is an unknown key.
  const std::string awards = Award("quillad01", "Most Valuable Player", 1931) +
                             Award("quillad01", "Gold Glove", 1932) + Award("quillad01", "Bo Rusk Award", 1935) +
                             Award("ruskbo01", "ezra quillon award", 1933) + Award("ruskbo01", "Lee Vane Award", 1936) +
                             Award("nobody01", "Rookie of the Year", 1934) +
                             Award("ruskbo01", "Rookie Of The Year", 1929);
  const AwardNotes notes = BuildAwardNotes(kPeople, votes, awards);
  ASSERT_EQ(notes.Lines.size(), 303u);
  EXPECT_EQ(notes.Lines[300], "301: Ada - Quill - MVP - 1931");
  EXPECT_EQ(notes.Lines[301], "302: Bo - Rusk - ACE - 1933") << "the pitching award in any case";
  // Awards differ from votes here: the row of nobody01 comes earlier but does not take 303.
  EXPECT_EQ(notes.Lines[302], "303: Bo - Rusk - ROY - 1929") << "an unknown key uses no number";
  EXPECT_EQ(AwardCode("Gold Glove", "EZRA QUILLON AWARD"), "");
  // The second argument is the pitching award in capitals; the first is compared without regard to
  // case or a leading blank.
  EXPECT_EQ(AwardCode(" Ezra Quillon Award", "EZRA QUILLON AWARD"), "ACE");
  // Without a pitching award, an empty award name must not match it and come out as ACE.
  EXPECT_EQ(AwardCode("", ""), "");
}

TEST(AwardNotes, ANameNoNoteCanHoldIsReportedAndLeftOut) {
  const std::string people = People({{"odd01", "\"Al, Jr.\"", "Vick"}, {"quillad01", "Ada", "Quill"}});
  const AwardNotes notes =
      BuildAwardNotes(people, Vote("odd01", 1950, "Y") + Vote("quillad01", 1951, "Y"), "");
  // The induction that was left out keeps its number, so the list starts at 2 and not at 1.
  EXPECT_EQ(notes.Lines, (std::vector<std::string>{"2: Ada - Quill - HOF - 1951"}));
  EXPECT_EQ(notes.LeftOut, (std::vector<std::string>{"Al, Jr. Vick"}));
}

class HonoursToolTest : public SeasonToolTest {};

TEST_F(HonoursToolTest, TheAwardsButtonWritesTheNotesFileAndAMissingTableStops) {
  const fs::path input = InputFolder(InputSet::HistoricalDatabase);
  WriteText(input / "People.csv", kPeople);
  WriteText(input / "HallOfFame.csv", Vote("quillad01", 1939, "Y"));
  // Two of the three tables are there, so the stop comes from the awards table alone. RunTool
  // turns it into one message and returns false.
  EXPECT_FALSE(RunTool(talk_, [&] { BuildAwardsAndHallOfFameNotes(talk_); }));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_NE(talk_.Said[0].Text.find("AwardsPlayers.csv is missing!"), std::string::npos);
  EXPECT_FALSE(fs::exists(input / kAwardNotesFile));

  WriteText(input / "AwardsPlayers.csv", Award("ruskbo01", "Most Valuable Player", 1940));
  ASSERT_TRUE(RunTool(talk_, [&] { BuildAwardsAndHallOfFameNotes(talk_); }));
  // Binary mode keeps the carriage returns, which belong to the expected text; a text stream could
  // hide them on Windows.
  std::ifstream in(input / kAwardNotesFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1: Ada - Quill - HOF - 1939\r\n2: Bo - Rusk - MVP - 1940\r\n");
}

TEST_F(HonoursToolTest, BuildHofEstimatesTheNegroLeaguePlayersOnly) {
  const fs::path folder = drive_ / "league";
  fs::create_directories(folder);
  store::Folders().LeagueFolder = folder;
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  // The players differ in nothing but their league, so that number alone decides who gets splits.
  // The splits start at zero, which makes a write to the wrong player visible.
  const auto player = [](int league) {
    store::PlayerRecord p;
    p.FirstName.Set("Ty");
    p.LastName.Set("Wren");
    p.League = static_cast<std::int16_t>(league);
    p.Season = 1930;
    p.Bats.Set("L");
    p.SeasonBatting.AB = 400;
    p.SeasonBatting.H = 120;
    p.SeasonBatting.HR = 10;
    p.BattingExtra[1].G = 100;
    return p;
  };
  file.Write(1, player(1));
  file.Write(2, player(2));
  {
    // Counting starts with this object, after the setup has written its two records, and ends with
    // the block before the third player is added.
    const test::CountedWrites writes;
    ASSERT_TRUE(RunTool(talk_, [&] { BuildHallOfFameSplits(LeagueFolder()); }));
    EXPECT_EQ(writes.written, 0u) << "no league-5 player, no write";
  }
  EXPECT_TRUE(talk_.Said.empty()) << "the button shows no message";
  file.Write(3, player(5));
  ASSERT_TRUE(RunTool(talk_, [&] { BuildHallOfFameSplits(LeagueFolder()); }));
  const auto negro = file.Read<store::PlayerRecord>(3);
  EXPECT_GT(negro.Batting(1, 1).AB, 0);
  // The estimate divides the season's 400 at-bats between the two hands without losing or adding
  // one.
  EXPECT_EQ(negro.Batting(1, 1).AB + negro.Batting(1, 2).AB, 400);
  EXPECT_EQ(file.Read<store::PlayerRecord>(1).Batting(1, 1).AB, 0) << "another league's player is left alone";
  // The tool leaves the league it worked on in the shared table, including the players it did not
  // change.
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 3);
}

}  // namespace
}  // namespace zephra::tools::data
