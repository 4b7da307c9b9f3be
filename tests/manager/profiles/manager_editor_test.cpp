/*
 * Works the manager editor through its state and functions, without a window, and compares the
 * club's record in memory with the one in the manager file. ActivateManagerForm fills the controls
 * from the record, and SaveManagerSettings carries controls and record to the file. Until that
 * save, a changed tendency exists only in memory. The pitcher settings go straight to the loaded
 * players, and the copy to all teams also reaches the league's player file.
 */
#include <gtest/gtest.h>

#include "manager/profiles/default_managers.h"
#include "manager/profiles/manager_editor.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_files.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::manager {
namespace {

// The demo league's team 1 on side 1, its pitchers given known seasons.
class ManagerEditorTest : public teams::RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    // SaveTakesTheControlsAndStampsTheMarkers ends with Filling still set, and nothing is saved
    // while it is. A fresh state keeps that from reaching the next test.
    ManagerEditor() = ManagerEditorState{};
    ManagerEditor().FromRoster = true;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = Player(slot);
      if (p.Team != kTeam || p.Pitching[1].G == 0) continue;
      pitchers_.push_back(slot);
    }
    ASSERT_GE(pitchers_.size(), 3u);
  }

  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  void Pitches(int slot, int games, int starts) {
    Player(slot).Pitching[1].G = static_cast<std::int16_t>(games);
    Player(slot).Pitching[1].GS = static_cast<std::int16_t>(starts);
  }
  // Club `team`'s manager record as "BBManager" holds it.
  static store::ManagerRecord OnDisk(int team) {
    // Reads the file anew on each call and bypasses store::Managers, so a change that has not been
    // saved does not show.
    const store::RecordFile file(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
    return file.Read<store::ManagerRecord>(team);
  }

  std::vector<int> pitchers_;
};

TEST_F(ManagerEditorTest, StarterTestRoundsHalfTheGames) {
  const struct {
    int games, starts;
    // Half the games is rounded up. Half of 5 is 2.5 and counts as 3, so 2 starts are too few and
    // 3 are enough. Half of 1 counts as 1, which keeps a man with one game and no start out of the
    // starters.
    bool starter;
  } cases[] = {{4, 2, true}, {5, 2, false}, {5, 3, true}, {30, 0, false}, {30, 30, true}, {1, 0, false}};
  for (const auto& c : cases) {
    Pitches(pitchers_[0], c.games, c.starts);
    EXPECT_EQ(IsStarter(Player(pitchers_[0])), c.starter) << c.games << " games, " << c.starts << " starts";
  }
}

TEST_F(ManagerEditorTest, SaveTakesTheControlsAndStampsTheMarkers) {
  ActivateManagerForm();
  ManagerFormControls& c = ManagerEditor().Controls;
  // Indexes count from 0 and each list has its own mapping: index 2 is saved as 3 and the
  // minimum's index 4 as 5, but the index 3 of NeverSubForIndex stays 3.
  c.NextVsLeftIndex = 2;
  c.NextVsRightIndex = 0;
  c.NeverSubForIndex = 3;
  c.MinimumPlayersIndex = 4;
  SaveManagerSettings();
  const store::ManagerRecord saved = OnDisk(kTeam);
  EXPECT_EQ(saved.NextLineupVsLeft, 3);
  EXPECT_EQ(saved.NextLineupVsRight, 6) << "the first item of NextVsRightList";
  EXPECT_EQ(saved.RealPALimit, 3);
  EXPECT_EQ(saved.PresetLineupMinimum, 5);
  EXPECT_EQ(saved.UsagePreferenceStamp, 177);
  EXPECT_EQ(saved.RosterPreferencesStamp, 33);
  EXPECT_EQ(saved.BattingOrderStamp, 123);

  ManagerEditor().Filling = true;
  // Would be saved as 5, so the 3 still on disk shows that the save was refused.
  c.NextVsLeftIndex = 4;
  SaveManagerSettings();
  EXPECT_EQ(OnDisk(kTeam).NextLineupVsLeft, 3) << "nothing is saved while the controls are filled";
}

TEST_F(ManagerEditorTest, ATendencyReachesTheFileWithTheNextSave) {
  store::Managers(kTeam).Tendencies[2] = 3;
  ActivateManagerForm();
  // SetTendency writes the file before it changes the value, so the file stays one step behind
  // until another save.
  SetTendency(2, 4);
  EXPECT_EQ(OnDisk(kTeam).Tendencies[2], 3) << "the old value is written first";
  SaveManagerSettings();
  EXPECT_EQ(OnDisk(kTeam).Tendencies[2], 4);
}

TEST_F(ManagerEditorTest, DisplayNormalisesTheRecord) {
  store::ManagerRecord& m = store::Managers(kTeam);
  // The 9 here, the era class 8 and the roster preference 9 are out of range. The first two become
  // 3, the preference 0.
  m.Tendencies[5] = 9;
  m.EraClass = 8;
  // With all three options on, this one wins and the other two are shown as off.
  m.NeverAlterPresetLineups = 1;
  m.SubForPaceOverRealUsage = 1;
  m.SubForTiredPlayers = 1;
  m.LineupOptionsStamp = 11;
  // Shown as index 0, the item that is saved as 6.
  m.NextLineupVsRight = 3;
  m.GMRosterPreferences[3] = 9;
  store::SaveManagerRecords(kTeam);
  ActivateManagerForm();
  const ManagerFormControls& c = ManagerEditor().Controls;
  EXPECT_EQ(c.Tendencies[5], 3);
  // The record itself is corrected, not just the control.
  EXPECT_EQ(m.EraClass, 3);
  EXPECT_EQ(c.NextVsRightIndex, 0);
  EXPECT_EQ(c.RosterPreferences[3], 0) << "catchers take 1..5";
  EXPECT_TRUE(c.NeverAlterPresetLineups);
  EXPECT_FALSE(c.SubForPaceOverUsage);
  EXPECT_FALSE(c.SubForTiredPlayers);
  SaveManagerSettings();
  EXPECT_EQ(OnDisk(kTeam).SubForPaceOverRealUsage, 0);
  EXPECT_EQ(OnDisk(kTeam).SubForTiredPlayers, 0);
}

TEST_F(ManagerEditorTest, PitcherSettingsReachEveryPitcherOfTheClub) {
  Pitches(pitchers_[0], 30, 30);
  Pitches(pitchers_[1], 30, 0);
  Pitches(pitchers_[2], 4, 2);
  // Takes no account of starts, unlike SetClubEpc below, whose first argument picks the starters
  // (true) or the other pitchers (false).
  SetClubPullStarter(3);
  for (int slot : pitchers_) EXPECT_EQ(Player(slot).PullStarterChoice, 3) << "starter or not, slot " << slot;
  SetClubEpc(true, 100);
  SetClubEpc(false, 25);
  EXPECT_EQ(Player(pitchers_[0]).PermanentEPC, 100);
  EXPECT_EQ(Player(pitchers_[1]).PermanentEPC, 25);
  EXPECT_EQ(Player(pitchers_[2]).PermanentEPC, 100) << "half his games as starts: a starter";
  ClearClubEpc();
  for (int slot : pitchers_) EXPECT_EQ(Player(slot).PermanentEPC, 0);
}

TEST_F(ManagerEditorTest, OpposingPitcherTableFillsUp) {
  ClearLineupChoices();
  EXPECT_TRUE(ChooseLineupAgainst(77, 4));
  EXPECT_TRUE(ChooseLineupAgainst(77, 9));
  EXPECT_EQ(LineupAgainst(77), 9) << "his own entry is reused";
  store::TeamLineupRecord& l = store::TeamLineups(kTeam);
  // Fills all 1000 entries with ids 1001 to 2000 and overwrites the one for 77. He then has
  // neither an entry to reuse nor a free one, and the choice is refused.
  for (int k = 1; k <= 1000; ++k) l.VsPitcherIds[k] = static_cast<std::int16_t>(1000 + k);
  EXPECT_FALSE(ChooseLineupAgainst(77, 2));
  ClearLineupChoices();
  EXPECT_EQ(LineupAgainst(1001), 0);
}

TEST_F(ManagerEditorTest, SetAllTeamsCopiesTheProfileAndReachesTheLoadedPlayers) {
  ActivateManagerForm();
  SetTendency(1, 6);
  // Unlike the 2 given to the other club below, so that a copied roster preference would be
  // noticed.
  store::Managers(kTeam).GMRosterPreferences[1] = 12;
  SaveManagerSettings();
  const int other = LeagueClubsByNumber().back();
  store::Managers(other).GMRosterPreferences[1] = 2;
  PitcherListChoices pitchers;
  pitchers.PullReliever = 4;
  SetAllTeamsToCurrent(pitchers);
  for (int team : LeagueClubsByNumber()) {
    EXPECT_EQ(OnDisk(team).Tendencies[1], 6) << team;
  }
  EXPECT_EQ(OnDisk(other).GMRosterPreferences[1], 2) << "roster preferences are not copied";
  for (int slot : pitchers_) EXPECT_EQ(Player(slot).PullRelieverChoice, 4) << "the loaded club, slot " << slot;
  // Replaces the player table with what the files hold; the loop above saw only the loaded club.
  store::ReadLeaguePlayers();
  int changed = 0;
  for (int n = 1; n <= store::PlayerTables().LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(n);
    if (p.Pitching[1].G > 0) {
      EXPECT_EQ(p.PullRelieverChoice, 4) << "player " << n;
      ++changed;
    }
  }
  // Without a count, a table with no pitchers would pass unnoticed.
  EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace zephra::manager
