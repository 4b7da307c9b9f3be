/*
 * Checks the two ways of deleting free agents in bulk, by playing-time minimums and by a range of
 * seasons. Write builds a player file from a short table and reloads the pool, the scripted yes/no
 * answers steer the command, and TeamsInFile and Messages then show what reached the disk and the
 * user. A deleted player stays in the file as a record with team 0, so record numbers do not
 * shift.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "teams/free_agent_deletion.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

// A player of the test file: team, season, plate appearances (as at-bats
// and walks), outs and games pitched.
struct Player {
  int Team;
  int Season;
  int AtBats;
  int Walks;
  int Outs;
  int Games;
};

class FreeAgentDeletionTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The commands under test get no path, so the league folder has to point at the place where
    // Write puts the player file.
    store::Folders().LeagueFolder = folder_.Path();
  }

  void Write(const std::vector<Player>& players) {
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    // Records are numbered from 1, so the first table row becomes record 1 with the name
    // "Player1".
    for (std::size_t i = 0; i < players.size(); ++i) {
      PlayerRecord p{};
      p.LastName.Set("Player" + std::to_string(i + 1));
      p.Team = static_cast<std::int16_t>(players[i].Team);
      p.Season = static_cast<std::int16_t>(players[i].Season);
      p.SeasonBatting.AB = static_cast<std::int16_t>(players[i].AtBats);
      p.SeasonBatting.BB = static_cast<std::int16_t>(players[i].Walks);
      p.Pitching[1].Outs = static_cast<std::int16_t>(players[i].Outs);
      p.Pitching[1].G = static_cast<std::uint8_t>(players[i].Games);
      file.Write(static_cast<long>(i) + 1, p);
    }
    // Raised before the reload so that a later check for false proves that the reload lowered the
    // flag, not that it was never set.
    LeagueOps().DraftPoolLoaded = true;
    ReloadFreeAgentPool();
  }

  std::vector<int> TeamsInFile() const {
    std::vector<int> teams;
    const int count = store::CountLeaguePlayers();
    for (int n = 1; n <= count; ++n) teams.push_back(store::ReadPlayer(n).Team);
    return teams;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs_.shown) texts.push_back(shown.text);
    return texts;
  }

  test::RecordingDialogs dialogs_;
};

TEST_F(FreeAgentDeletionTest, TheMinimumsDeleteOnlyFreeAgentsBelowAllThree) {
  // A free agent goes only when he is below all three limits. Rows two to four each reach exactly
  // one limit and stay under the other two, which shows that one is enough to keep him. Plate
  // appearances are at-bats plus walks (45 + 4 = 49), and ten innings are 30 outs, so 29 outs fall
  // just short.
  Write({
      {99, 2020, 45, 4, 29, 4},   // 49 PA, 9.2 innings, 4 games: deleted
      {99, 2020, 46, 4, 29, 4},   // exactly 50 PA: kept
      {99, 2020, 10, 0, 30, 4},   // exactly 10 innings: kept
      {99, 2020, 10, 0, 29, 5},   // exactly 5 games: kept
      {12, 2020, 0, 0, 0, 0},     // on a team: never deleted
      {99, 2020, 0, 0, 0, 0},     // never played: deleted
  });
  EXPECT_FALSE(LeagueOps().DraftPoolLoaded) << "the draft reloads its pool after the window's activation";
  dialogs_.yesNoAnswers = {true, true};
  DeleteFreeAgentsBelow("50", "10", "5");
  EXPECT_EQ(TeamsInFile(), (std::vector<int>{0, 99, 99, 99, 12, 0}));
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Team, 0) << "the pool in memory follows the file";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Delete 2 Found Free Agents?", "Confirm: Delete 2 Found Free Agents?",
                                                  "2 Free Agents Deleted!"}));
  EXPECT_EQ(dialogs_.shown[1].title, "Delete 2 Found Free Agents?");
}

TEST_F(FreeAgentDeletionTest, ASeasonRangeDeletesEveryFreeAgentInIt) {
  Write({{99, 1950, 600, 0, 0, 0}, {99, 1951, 0, 0, 0, 0}, {99, 1890, 0, 0, 0, 0}, {5, 1940, 0, 0, 0, 0}});
  dialogs_.yesNoAnswers = {true, true};
  // A first year of 0 is accepted as long as the last year is a real one. The range takes in 1950
  // itself and 1890 but not 1951, playing time does not protect anybody, and the 1940 player stays
  // because he is on team 5.
  DeleteFreeAgentsOfSeasons("0", "1950");
  EXPECT_EQ(TeamsInFile(), (std::vector<int>{0, 99, 0, 5}));
  EXPECT_EQ(Messages().back(), "2 Free Agents Deleted!");
}

// Both questions before a deletion warn with the error icon.
TEST_F(FreeAgentDeletionTest, BothQuestionsShowTheErrorIcon) {
  Write({{99, 1950, 0, 0, 0, 0}});
  dialogs_.yesNoAnswers = {true, true};
  DeleteFreeAgentsOfSeasons("1900", "2000");
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  // The third message is the report of the deletion, so only the first two are questions.
  for (int asked = 0; asked < 2; ++asked) {
    EXPECT_EQ(dialogs_.shown[asked].kind, "yesno");
    EXPECT_EQ(dialogs_.shown[asked].icon, platform::DialogIcon::Critical) << dialogs_.shown[asked].text;
    EXPECT_EQ(dialogs_.shown[asked].title, "Delete 1 Found Free Agents?");
  }
}

TEST_F(FreeAgentDeletionTest, RefusalsAndNoAnswersLeaveTheFileAsItWas) {
  Write({{99, 1950, 0, 0, 0, 0}, {99, 2001, 0, 0, 0, 0}});
  const std::string before = test::ReadRaw(folder_ / store::kPlayerFile);
  struct Case {
    std::vector<std::string> Boxes;  // two years, or three minimums
    std::vector<bool> Answers;
    std::string Message;  // the last text shown
  };
  // An empty answer list marks input that is refused before any question. The years 1960 to 1970
  // miss both players, 1950 and 2001, while 1900 to 2010 finds both. For the minimums, zero, an
  // empty box and a negative number all count as missing. All cases share one file, since none of
  // them may change it.
  const Case cases[] = {
      {{"0", "0"}, {}, "Please select a valid year range!"},
      {{"1960", "1950"}, {}, "Please select a valid year range!"},
      {{"1960", "1970"}, {}, "No Free Agents Found!"},
      {{"1900", "2010"}, {false}, "Delete 2 Found Free Agents?"},
      {{"1900", "2010"}, {true, false}, "Confirm: Delete 2 Found Free Agents?"},
      {{"0", "10", "5"}, {}, "Missing PA Minimum!"},
      {{"50", "", "5"}, {}, "Missing IP Minimum!"},
      {{"50", "10", "-1"}, {}, "Missing GP Minimum!"},
      {{"50", "10", "5"}, {false}, "Delete 2 Found Free Agents?"},
  };
  for (const Case& c : cases) {
    // Without this a case that shows nothing would pass on the message of the case before it.
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers.assign(c.Answers.begin(), c.Answers.end());
    // The number of boxes picks the command: two are years, three are minimums.
    if (c.Boxes.size() == 2) {
      DeleteFreeAgentsOfSeasons(c.Boxes[0], c.Boxes[1]);
    } else {
      DeleteFreeAgentsBelow(c.Boxes[0], c.Boxes[1], c.Boxes[2]);
    }
    EXPECT_EQ(Messages().back(), c.Message) << c.Boxes[0] << " " << c.Boxes[1];
    EXPECT_EQ(test::ReadRaw(folder_ / store::kPlayerFile), before) << c.Message;
  }
}

}  // namespace
}  // namespace zephra::teams
