/*
 * Checks CreateDraftLeague, which builds a new season folder from a set of choices: team source,
 * player source and division layout. Each test starts from Choices, changes the fields it is
 * about, and reads the outcome from the record files of the returned folder, while the fixture's
 * own readers show the source league. Refusals return nothing, and they are judged by the last
 * dialog message, the open league folder and the folders that were not made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "teams/league_folders.h"
#include "teams/league_tools/draft_league.h"
#include "teams/league_tools/league_tools_test.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class DraftLeagueTest : public test::LeagueToolsTest {
 protected:
  // Sets just the folder name and the year; the other choices keep their defaults until a test
  // overrides them.
  DraftLeagueChoices Choices(const char* name) const {
    DraftLeagueChoices c;
    c.FolderName = name;
    c.Year = 1990;
    return c;
  }
  store::TeamRecord NewTeam(const fs::path& folder, int t) const {
    return store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(t);
  }
  store::PlayerRecord NewPlayer(const fs::path& folder, int n) const {
    return store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  }
};

TEST_F(DraftLeagueTest, NewTeamsFollowThePresetLayout) {
  DraftLeagueChoices c = Choices("Draft 1990");
  c.Teams = DraftTeamSource::Create;
  const std::optional<fs::path> made = CreateDraftLeague(c);
  ASSERT_TRUE(made);
  EXPECT_EQ(CanonicalFolder(*made), CanonicalFolder(SeasonsFolder() / "Draft 1990"));
  std::vector<int> expected;
  // The preset gives four blocks of eight team numbers: 1 to 8, 11 to 18, 41 to 48 and 51 to 58.
  // Names follow the running order and not the team number, so team 11 is "Team9" and team 41 is
  // "Team17".
  for (int base : {0, 10, 40, 50}) {
    for (int k = 1; k <= 8; ++k) expected.push_back(base + k);
  }
  int n = 0;
  for (int t : expected) {
    ++n;
    const store::TeamRecord team = NewTeam(*made, t);
    EXPECT_EQ(team.City.Str(), "Team" + std::to_string(n)) << t;
    EXPECT_EQ(team.Abbreviation.Str(), ("T" + std::to_string(n)).substr(0, 3)) << t;
    EXPECT_EQ(team.Season, 1990) << t;
    EXPECT_EQ(team.InLeague, 1) << t;
    EXPECT_EQ(team.RoadForeColor, team.HomeBackColor);
    EXPECT_GE(team.HomeBackColor, 4);
  }
  // 9 and 19 fall in the gaps after the first two blocks and must stay out of the league.
  EXPECT_EQ(NewTeam(*made, 9).InLeague, 0);
  EXPECT_EQ(NewTeam(*made, 19).InLeague, 0);
}

// Every refusal leaves the open league as it was and makes no folder.
TEST_F(DraftLeagueTest, ARefusedLeagueTouchesNothing) {
  // Must exist before the "Taken" row runs, which expects a name clash.
  fs::create_directories(SeasonsFolder() / "Taken");
  struct Case {
    const char* name;
    DraftTeamSource teams;
    const char* teamFolder;
    bool players;
    const char* playerFolder;
    int divisions;
    const char* message;
  };
  // Each row breaks one rule, so its message points at that rule. A player folder given with a
  // parent step gets the same answer as an empty one, and a name of blanks counts as no name. Five
  // divisions is one more than the limit of four.
  const Case cases[] = {
      {"A", DraftTeamSource::Import, "", false, "", 2, "You must select a TEAM folder!"},
      {"A", DraftTeamSource::None, "", true, "", 2, "You must select a PLAYER folder!"},
      {"A", DraftTeamSource::None, "", true, "../Tiny League", 2, "You must select a PLAYER folder!"},
      {"   ", DraftTeamSource::None, "", false, "", 2, "You must enter a new folder name!"},
      {"Taken", DraftTeamSource::None, "", false, "", 2, " already exists!"},
      {"../Outside", DraftTeamSource::None, "", false, "", 2, "Enter one plain folder name, without separators!"},
      {"A", DraftTeamSource::Create, "", false, "", 5, "Two leagues hold at most 4 divisions each!"},
  };
  const fs::path open = store::Folders().LeagueFolder;
  for (const Case& c : cases) {
    DraftLeagueChoices choices = Choices(c.name);
    choices.Teams = c.teams;
    choices.TeamFolder = c.teamFolder;
    choices.ImportPlayers = c.players;
    choices.PlayerFolder = c.playerFolder;
    choices.Layout.Divisions = c.divisions;
    EXPECT_FALSE(CreateDraftLeague(choices)) << c.message;
    EXPECT_TRUE(LastMessage().ends_with(c.message)) << LastMessage();
    EXPECT_EQ(store::Folders().LeagueFolder, open) << c.message;
  }
  // Several refused rows share the name "A"; had one of them made its folder before failing, it
  // would still be here.
  EXPECT_FALSE(fs::exists(SeasonsFolder() / "A"));
  EXPECT_FALSE(fs::exists(SeasonsFolder().parent_path() / "Outside"));
}

TEST_F(DraftLeagueTest, ImportedPlayersAllBecomeFreeAgentsWithoutReplayStatistics) {
  // Two planted records cover the special cases: a rostered player with 55 at-bats that must be
  // cleared, and a record on team 0, which must stay there and not turn into a free agent.
  const int rostered = FirstRostered(1);
  ChangePlayer(rostered, [](store::PlayerRecord& p) {
    p.Batting(2, 1).AB = 55;
  });
  const int deleted = PlayerCount() + 1;
  ChangePlayer(deleted, [](store::PlayerRecord& p) { p.LastName.Set("Deleted"); p.Team = 0; });
  const int count = PlayerCount();
  DraftLeagueChoices c = Choices("Pool 1990");
  c.Teams = DraftTeamSource::Import;
  c.TeamFolder = "Tiny League";
  c.ImportPlayers = true;
  c.PlayerFolder = "Tiny League";
  const std::optional<fs::path> made = CreateDraftLeague(c);
  ASSERT_TRUE(made);
  // Records keep their numbers in the new folder, so source numbers serve to look them up. The
  // loop ends before the last counted number; the deleted record has its own check below.
  for (int n = 1; n < count; ++n) {
    const int team = NewPlayer(*made, n).Team;
    EXPECT_TRUE(team == store::kFreeAgentTeam || team == 0) << n;
  }
  EXPECT_EQ(NewPlayer(*made, rostered).Team, store::kFreeAgentTeam);
  EXPECT_EQ(NewPlayer(*made, deleted).Team, 0);
  EXPECT_EQ(NewPlayer(*made, rostered).Batting(2, 1).AB, 0);
  const store::TeamRecord team = NewTeam(*made, 1);
  EXPECT_EQ(team.City.Str(), Team(1).City.Str());
  EXPECT_EQ(team.Season, 1990);
  EXPECT_EQ(team.InLeague, 1);
  // Imported teams keep their identity but start with empty rosters, because the players have
  // moved to the pool.
  for (int slot = 1; slot <= 100; ++slot) EXPECT_EQ(team.Roster[slot], 0);
  EXPECT_EQ(Player(rostered).Team, 1) << "the source season is only read";
}

}  // namespace
}  // namespace zephra::teams
