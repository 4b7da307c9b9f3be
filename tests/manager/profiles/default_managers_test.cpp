/*
 * Generates default manager settings from a set of ticked steps and checks which player and
 * manager fields those steps write. The fixture loads a club on side 1 and notes the slots of its
 * pitchers. Most tests build their choices, pass them to GenerateClubManager and read the results
 * back from the store in memory. The run over all teams goes through the files instead, so its
 * test saves the records first and loads them again before it looks.
 */
#include <gtest/gtest.h>

#include "manager/default_settings.h"
#include "manager/profiles/default_managers.h"
#include "manager/profiles/manager_editor.h"
#include "store/league/teams/team_files.h"
#include "store/state/state.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::manager {
namespace {

class DefaultManagersTest : public teams::RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = Player(slot);
      // Side 1 can hold slots that are not this club's, so the team is checked as well as the
      // games pitched.
      if (p.Team == kTeam && p.Pitching[1].G > 0) pitchers_.push_back(slot);
    }
    // Tests index pitchers_[0] to pitchers_[2] directly; a fatal failure here keeps the test body
    // from running with fewer.
    ASSERT_GE(pitchers_.size(), 3u);
  }
  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  void Pitches(int slot, int games, int starts) {
    Player(slot).Pitching[1].G = static_cast<std::int16_t>(games);
    Player(slot).Pitching[1].GS = static_cast<std::int16_t>(starts);
  }
  // Starts from the all-teams choices, so whatever a test does not set keeps its starting value.
  // GlobalPitcherSettings counts on this: its first run leaves PullStarter alone and expects "No
  // Change".
  static DefaultManagerChoices Ticked(std::initializer_list<ManagerStep> steps) {
    DefaultManagerChoices choices = AllTeamsStartingChoices();
    for (ManagerStep step : steps) choices.Ticked[static_cast<std::size_t>(step)] = true;
    return choices;
  }
  std::vector<int> pitchers_;
};

TEST_F(DefaultManagersTest, QuestionsAndButtonNameTheScope) {
  store::Teams(kTeam).City = "Boston";
  EXPECT_EQ(DefaultManagersQuestion(ManagerScope::One), "Generate Default Managers For Boston?");
  EXPECT_EQ(DefaultManagersQuestion(ManagerScope::All), "Generate Default Managers For All Teams?");
  EXPECT_EQ(DefaultManagersButton(ManagerScope::One), "Generate Boston Manager");
  EXPECT_EQ(DefaultManagersButton(ManagerScope::All), "Generate Managers For All Teams");
}

TEST_F(DefaultManagersTest, StartingChoicesOfEachScope) {
  const DefaultManagerChoices all = AllTeamsStartingChoices();
  for (int element = 1; element <= 20; ++element) {
    const bool raised = element == 7 || element == 8;
    const bool lowered = element == 9 || element == 13 || element == 18;
    EXPECT_EQ(all.Tendencies[static_cast<std::size_t>(element)], raised ? 4 : lowered ? 2 : 3) << element;
  }
  // The club's own tendencies are the starting point: the 1 is kept, while the 8 is replaced by 3.
  store::Managers(kTeam).Tendencies[4] = 8;
  store::Managers(kTeam).Tendencies[6] = 1;
  const DefaultManagerChoices club = ClubStartingChoices();
  EXPECT_EQ(club.Tendencies[4], 3);
  EXPECT_EQ(club.Tendencies[6], 1);
}

TEST_F(DefaultManagersTest, BothUsageBoxesEndAtTheHigherTargets) {
  GenerateClubManager(Ticked({ManagerStep::Usage100}));
  std::vector<int> actual;
  for (int slot : pitchers_) actual.push_back(Player(slot).TargetInnings);
  SetUsageLimitsPlusTenPercent();
  std::vector<int> higher;
  for (int slot : pitchers_) higher.push_back(Player(slot).TargetInnings);
  // If both lists were equal, the last comparison would pass whichever box had its way.
  ASSERT_NE(actual, higher);
  // The targets are already at the higher figures here. Usage100 has to set them back before
  // Usage110 raises them; in the opposite order they would end at the lower ones.
  GenerateClubManager(Ticked({ManagerStep::Usage100, ManagerStep::Usage110}));
  std::vector<int> both;
  for (int slot : pitchers_) both.push_back(Player(slot).TargetInnings);
  EXPECT_EQ(both, higher);
}

TEST_F(DefaultManagersTest, GlobalPitcherSettings) {
  Pitches(pitchers_[0], 30, 30);
  Pitches(pitchers_[1], 30, 0);
  Pitches(pitchers_[2], 4, 2);
  // A value other than 0 lets "No Change" be told apart from a cleared setting.
  for (int slot : pitchers_) Player(slot).PullStarterChoice = 6;
  DefaultManagerChoices choices = Ticked({ManagerStep::GlobalPitcherSettings});
  // The choices are list positions, not pitch counts: position 12 stores 100 and position 6 stores
  // 30.
  choices.StarterEpc = 2 + 10;   // 100 pitches
  choices.RelieverEpc = 2 + 4;   // 30 pitches
  GenerateClubManager(choices);
  EXPECT_EQ(Player(pitchers_[0]).PermanentEPC, 100);
  EXPECT_EQ(Player(pitchers_[1]).PermanentEPC, 30);
  EXPECT_EQ(Player(pitchers_[2]).PermanentEPC, 100) << "the editor's starter test";
  EXPECT_EQ(Player(pitchers_[0]).PullStarterChoice, 6) << "\"No Change\"";
  choices.StarterEpc = choices.RelieverEpc = 0;
  // Position 11 stores 0, whereas position 4 below is stored as 4.
  choices.PullStarter = 11;
  GenerateClubManager(choices);
  for (int slot : pitchers_) EXPECT_EQ(Player(slot).PullStarterChoice, 0) << "\"Clear Setting\"";
  choices.PullStarter = 4;
  GenerateClubManager(choices);
  for (int slot : pitchers_) EXPECT_EQ(Player(slot).PullStarterChoice, 4);
}

TEST_F(DefaultManagersTest, TendencyAndRosterStepsCopyTheirLists) {
  DefaultManagerChoices choices = Ticked({ManagerStep::OffenseSettings, ManagerStep::RosterSettings});
  choices.Tendencies[2] = 6;
  // Differs from the 5 put in the record below, so a copy made without the defense box would show.
  choices.Tendencies[12] = 0;
  choices.RosterPreferences[3] = 2;
  store::Managers(kTeam).Tendencies[12] = 5;
  GenerateClubManager(choices);
  EXPECT_EQ(store::Managers(kTeam).Tendencies[2], 6);
  EXPECT_EQ(store::Managers(kTeam).Tendencies[12], 5) << "the defense box was not ticked";
  EXPECT_EQ(store::Managers(kTeam).GMRosterPreferences[3], 2);
}

TEST_F(DefaultManagersTest, AllTeamsGetTheProfileDefaults) {
  for (int team : LeagueClubsByNumber()) {
    // A 6 is none of the expected defaults, so a team that the run passes over fails the check.
    store::Managers(team).Tendencies[1] = 6;
    store::SaveManagerRecords(team);
  }
  GenerateAllManagers(Ticked({ManagerStep::Preferences}));
  for (int team : LeagueClubsByNumber()) {
    // Loading replaces the record in memory, so the values compared are those in the file.
    store::LoadManagerRecords(team);
    EXPECT_EQ(store::Managers(team).Tendencies[1], 3) << team;
    // Element 7 depends on the club's season: 1929 gives 3, 1930 gives 4.
    EXPECT_EQ(store::Managers(team).Tendencies[7], store::Teams(team).Season < 1930 ? 3 : 4) << team;
  }
}

}  // namespace
}  // namespace zephra::manager
