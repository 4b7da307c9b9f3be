/*
 * Checks how played games become a recap file: the list to choose from, the default name, the
 * checks on a request, and the writing. Scores are added to the league's tables in memory, while
 * box texts come from a loader passed to the writer, so no box files are needed. The loader leaves
 * its text in the shared current box, one game at a time. Written files are compared byte for
 * byte, line endings included.
 */
#include "reports/recaps/recap_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::reports {
namespace {

class RecapFileTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    game::Game().GameInProgress = false;
    ClearGameLines();
  }

  // A loader that gives each game a box text naming it, and fails for "BAD".
  static bool LoadNamed(const std::string& name) {
    if (name == "BAD") return false;
    postgame::BoxScoreText& t = postgame::Box().CurrentBoxScoreText;
    t = {};
    t.LineCount = 5;
    t.Lines[1] = "Game " + name;
    t.Lines[5] = "Box <" + name + "> & more";
    return true;
  }

  std::string Read(const std::string& name) const {
    // Binary mode keeps each carriage return, which the page tests look for. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(folder_.Path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search moves on by one character, so overlapping matches count too: a rule of 133
    // underscores would count as two rules of 132.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  static void Played(int visitor, int home, int month, int day, int runsV, int runsH, const char* box) {
    store::GameScoreRecord r;
    r.Game.VisitorTeam = static_cast<std::uint8_t>(visitor);
    r.Game.HomeTeam = static_cast<std::uint8_t>(home);
    r.Game.Month = static_cast<std::uint8_t>(month);
    r.Game.Day = static_cast<std::uint8_t>(day);
    r.Game.Runs[1] = static_cast<std::uint8_t>(runsV);
    r.Game.Runs[2] = static_cast<std::uint8_t>(runsH);
    r.Game.BoxFile = box;
    // Scores are appended in the order played, so a list with the newest first has to turn that
    // order round.
    store::League().GameScores.push_back(r);
  }
};

TEST_F(RecapFileTest, TheGameListIsNewestFirstAndFollowsTheTeamChoice) {
  store::Teams(5).City = "Easton";
  store::Teams(5).InLeague = 1;
  store::Teams(kVisitors).InLeague = 1;
  store::Teams(kHome).InLeague = 1;
  store::League().GameScores.clear();
  Played(kVisitors, kHome, 7, 3, 2, 1, "G1");
  Played(kVisitors, 5, 7, 4, 5, 3, "G2");
  const std::vector<RecapGameRow> all = BuildRecapGameRows(0);
  ASSERT_EQ(all.size(), 2u);
  // The day is padded to two characters, hence the two blanks before the 4.
  EXPECT_EQ(all[0].Caption, "Jul  4 Rivertown 5 Easton 3");
  EXPECT_EQ(all[0].BoxName, "G2");
  EXPECT_EQ(all[1].BoxName, "G1");
  const std::vector<RecapGameRow> lakeview = BuildRecapGameRows(kHome);
  ASSERT_EQ(lakeview.size(), 1u);
  EXPECT_EQ(lakeview[0].BoxName, "G1");
  EXPECT_EQ(RecapTeamNumbers(), (std::vector<int>{5, kHome, kVisitors}));
}

TEST_F(RecapFileTest, TheDefaultNameIsTheLeagueFoldersOwnNameAndTheDate) {
  const platform::CalendarDate today{2026, 3, 4};
  EXPECT_EQ(DefaultRecapName("/data/Seasons", today), "Recap-Seasons 03-04-2026");
  // A path ending in a slash has an empty last part, so the folder's name has to be taken from the
  // part before it.
  EXPECT_EQ(DefaultRecapName("/data/Seasons/", today), "Recap-Seasons 03-04-2026");
}

TEST_F(RecapFileTest, TheChecksComeInOrderAndNeverCreateTheFile) {
  struct Case {
    const char* name;
    bool games;
    RecapCheck check;
  };
  // An existing file of no bytes may be replaced without a question; the one-byte file below is
  // enough to ask.
  std::ofstream(folder_.Path() / "empty.txt").close();
  std::ofstream(folder_.Path() / "full.txt") << "x";
  // The order shows in the names that break more than one rule: ".." has two characters and is
  // reported as too short before its form is looked at. "ab" fails on length although a game is
  // chosen.
  const Case cases[] = {
      {"ab", true, RecapCheck::NameTooShort}, {"abc", false, RecapCheck::NoGame},
      {"abc", true, RecapCheck::Ready},       {"empty", true, RecapCheck::Ready},
      {"full", true, RecapCheck::AskOverwrite}, {"../abc", true, RecapCheck::BadName},
      {"a/b/c", true, RecapCheck::BadName},   {"..", true, RecapCheck::NameTooShort},
  };
  for (const Case& c : cases) {
    RecapRequest request;
    request.Name = c.name;
    if (c.games) request.BoxNames = {"G1"};
    EXPECT_EQ(CheckRecapRequest(request, folder_.Path()), c.check) << c.name;
  }
  // The request for this name came back Ready above, yet checking must leave no file behind.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "abc.txt"));
  RecapRequest abc;
  abc.Name = "abc";
  EXPECT_EQ(RecapFilePath(abc, folder_.Path()), folder_.Path() / "abc.txt");
  abc.Type = RecapFileType::Html;
  EXPECT_EQ(RecapFilePath(abc, folder_.Path()), folder_.Path() / "abc.htm");
}

TEST_F(RecapFileTest, AWebPageOfThreeGamesHasItsHeadAndTailOnceAndEscapesTheText) {
  RecapRequest request;
  request.Name = "three";
  request.Type = RecapFileType::Html;
  request.BoxScore = true;
  request.BoxNames = {"G1", "G2", "G3"};
  ASSERT_TRUE(WriteRecapFile(request, folder_.Path(), LoadNamed).Written);
  const std::string page = Read("three.htm");
  EXPECT_TRUE(page.starts_with("<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"));
  EXPECT_TRUE(page.ends_with("</PRE>\r\n</BODY>\r\n</HTML>\r\n"));
  for (const char* once : {"<HTML>", "<PRE>", "</PRE>", "</HTML>"}) EXPECT_EQ(Count(page, once), 1) << once;
  // The ampersand has to be escaped before the angle brackets, or in one pass; done last, it would
  // turn "&lt;" into "&amp;lt;".
  EXPECT_EQ(Count(page, "&lt;G2&gt; &amp; more"), 1);
  EXPECT_LT(page.find("Game G1"), page.find("Game G2"));
  EXPECT_LT(page.find("Game G2"), page.find("Game G3"));
  // Three games give four rules, one more than the games, each exactly 132 wide since a longer one
  // would be counted again.
  EXPECT_EQ(Count(page, std::string(132, '_')), 4);
  // Heading lines keep their full width.
  EXPECT_NE(page.find("Game G1" + std::string(143, ' ') + "\r\n"), std::string::npos);
}

TEST_F(RecapFileTest, AnUnreadableBoxNamesItsGameAndLeavesTheOldFileWhole) {
  std::ofstream(folder_.Path() / "kept.txt") << "old";
  RecapRequest request;
  request.Name = "kept";
  // The bad box stands second, after one that loads. The old file must therefore stay untouched
  // until every box has been read, not just the first.
  request.BoxNames = {"G1", "BAD", "G3"};
  const RecapWriteResult result = WriteRecapFile(request, folder_.Path(), LoadNamed);
  EXPECT_FALSE(result.Written);
  EXPECT_NE(result.Failure.find("BAD"), std::string::npos);
  EXPECT_EQ(Read("kept.txt"), "old");
}

}  // namespace
}  // namespace zephra::reports
