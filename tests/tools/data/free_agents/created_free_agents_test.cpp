/*
 * Runs the create-free-agents command against a small league on disk and checks the records it
 * leaves. Each test appends stints, lets the command ask its question through talk_, then finds
 * the results by last name and team 99. New free agents go after the last record, so a test that
 * predicts a number counts the players after its last Append and before the command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/records/players/player_record2.h"
#include "teams/league_tools/league_tools_test.h"
#include "tools/data/free_agents/created_free_agents.h"
#include "tools/data/kit/club_walk.h"

namespace zephra::tools::data {
namespace {

using store::PlayerRecord;

// Stints appended after the tiny league's own players, on no roster.
class CreatedFreeAgentsTest : public test::LeagueToolsTest {
 protected:
  // Takes the next number and writes both player files at it, so the two stay in step record for
  // record. Keep games at 255 or less, because the fielding count is cast to eight bits.
  int Append(const char* last, int team, int games, int park, int age = 26) {
    const int n = PlayerCount() + 1;
    PlayerRecord p;
    p.FirstName.Set("Sam");
    p.LastName.Set(last);
    p.Bats.Set("L");
    p.Throws.Set("L");
    p.Age = static_cast<std::uint8_t>(age);
    p.Season = store::Teams(1).Season;
    p.League = 1;
    p.Team = static_cast<std::int16_t>(team);
    p.TeamMigrated = 251;
    p.HomePark = static_cast<std::int16_t>(park);
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    // Only this split gets at-bats and the season line stays empty, so a season total in the
    // result has to be added up from the splits.
    p.Batting(1, 2).AB = static_cast<std::int16_t>(3 * games);
    p.Batting(1, 2).H = static_cast<std::int16_t>(games);
    p.Fielding(8, 1).G = static_cast<std::uint8_t>(games);
    p.Range[8] = 5;
    p.PlayerId = static_cast<std::int16_t>(n);
    store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Write(n, p);
    store::PlayerRecord2 x;
    x.Nickname.Set(last);
    store::RecordFile(File(store::kPlayerFile2), store::kPlayerRecord2Length).Write(n, x);
    return n;
  }
  std::vector<int> FreeAgentsNamed(const char* last) const {
    std::vector<int> found;
    for (int n = 1; n <= PlayerCount(); ++n) {
      const PlayerRecord p = Player(n);
      if (p.Team == 99 && p.LastName.Str() == last) found.push_back(n);
    }
    return found;
  }
  std::string Run() {
    talk_.Answers = {true};
    CreateFreeAgentsCommandClick(LeagueFolder(), talk_);
    return talk_.Last();
  }
};

TEST_F(CreatedFreeAgentsTest, ThreeClubStintsMakeOneFreeAgentWhileOthersMakeNone) {
  const std::vector<int> clubs = InLeagueClubs();
  ASSERT_GE(clubs.size(), 3u);
  // Team 201 now counts as in the league, yet a stint there does not pair with a single club
  // stint, so Extra gets no free agent. Ageless has two club stints and fails on age 0 alone.
  ChangeTeam(201, [](store::TeamRecord& t) { t.InLeague = 1; });
  Append("Thrice", clubs[0], 30, 11);
  Append("Thrice", clubs[1], 50, 12);
  Append("Thrice", clubs[2], 20, 13);
  Append("Extra", 201, 30, 14);
  Append("Extra", clubs[0], 30, 15);
  Append("Ageless", clubs[0], 30, 16, 0);
  Append("Ageless", clubs[1], 30, 17, 0);
  const int before = PlayerCount();

  EXPECT_EQ(Run(), "Done: 1 Free Agents Created!");
  const std::vector<int> made = FreeAgentsNamed("Thrice");
  ASSERT_EQ(made, std::vector<int>{before + 1});
  const PlayerRecord f = Player(made[0]);
  EXPECT_EQ(f.BattingExtra[1].G, 100);
  // The season line comes from the split: 3 x (30 + 50 + 20) = 300.
  EXPECT_EQ(f.SeasonBatting.AB, 300);
  EXPECT_EQ(f.Fielding(8, 1).G, 100);
  EXPECT_EQ(f.HomePark, 12) << "the park of the 50-game stint";
  EXPECT_EQ(f.PlayerId, made[0]);
  EXPECT_EQ(f.OldTeamNumber, 99);
  EXPECT_EQ(f.AvailableToMonth, 12);
  EXPECT_EQ(store::RecordFile(File(store::kPlayerFile2), store::kPlayerRecord2Length)
                .Read<store::PlayerRecord2>(made[0])
                .Nickname.Str(),
            "Thrice")
      << "the extended record of the first stint";
  EXPECT_TRUE(FreeAgentsNamed("Extra").empty());
  EXPECT_TRUE(FreeAgentsNamed("Ageless").empty());
  EXPECT_EQ(PlayerCount(), before + 1);
  EXPECT_TRUE(std::filesystem::exists(File("DataSum")));
  EXPECT_EQ(std::filesystem::file_size(File("DataSum")), 0u);
}

TEST_F(CreatedFreeAgentsTest, TheHomeParkIsTheBusiestStintsAndOnATieTheFirsts) {
  const std::vector<int> clubs = InLeagueClubs();
  Append("Busy", clubs[0], 50, 21);
  Append("Busy", clubs[1], 80, 22);
  // The second club's stint is appended first, so park 23 shows that record order breaks the tie,
  // not the order of the clubs.
  Append("Tied", clubs[1], 40, 23);
  Append("Tied", clubs[0], 40, 24);
  EXPECT_EQ(Run(), "Done: 2 Free Agents Created!");
  EXPECT_EQ(Player(FreeAgentsNamed("Busy").at(0)).HomePark, 22);
  EXPECT_EQ(Player(FreeAgentsNamed("Tied").at(0)).HomePark, 23);
}

TEST_F(CreatedFreeAgentsTest, AnsweredNoChangesNothingAndASecondRunBlanksTheFirstRunsFreeAgents) {
  const std::vector<int> clubs = InLeagueClubs();
  Append("Twice", clubs[0], 50, 21);
  Append("Twice", clubs[1], 80, 22);
  // Keeping the whole file as bytes makes a write to any record fail the comparison, not just one
  // to the two stints.
  const std::vector<std::uint8_t> before =
      store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).ReadWhole();
  CreateFreeAgentsCommandClick(LeagueFolder(), talk_);
  EXPECT_EQ(talk_.Said.back().Text, "Create FREE AGENTS For " + std::to_string(store::Teams(1).Season) + "?");
  EXPECT_EQ(store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).ReadWhole(), before);

  Run();
  const int first = FreeAgentsNamed("Twice").at(0);
  Run();
  // The blanked record keeps its number, so the second run's free agent lands one higher. The club
  // stints are still there to be added up again.
  EXPECT_EQ(Player(first).Team, 0);
  EXPECT_EQ(Player(first).LastName.Str(), "");
  EXPECT_EQ(FreeAgentsNamed("Twice"), std::vector<int>{first + 1});
}

}  // namespace
}  // namespace zephra::tools::data
