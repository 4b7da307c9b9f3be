/*
 * Follows the default sound names through three stages: the table in memory, the settings file a
 * first load writes, and the table of one team. DefaultSounds fills the general table,
 * LoadSetupFile puts the same names on disk in fixed-width cells, and InitTeamSounds copies from
 * the general table, which therefore has to be filled first. Unused cells hold dashes, not blanks.
 */
#include "store/setup/sound_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "gamescreen/sounds/team_sounds.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

class SoundDefaultsTest : public test::DataTreeTest {};

std::string Entry(int effect, int slot) { return store::SoundSettings().SoundEffectFiles(effect, slot).Str(); }

// Ten slots share an effect's files in rotation. Effect 64 has three, so slots 0, 3 and 9 get file
// 1 and slot 8 gets file 3.
TEST_F(SoundDefaultsTest, EachEffectHandsItsVariantsToTheSlotsInTurn) {
  store::DefaultSounds();
  const std::string empty(40, '-');
  struct Case {
    int effect;
    int slot;
    std::string file;
  };
  const Case cases[] = {{64, 0, "Umpire Time 1.mp3"},      {64, 1, "Umpire Time 2.mp3"},
                        {64, 2, "Umpire Time 3.mp3"},      {64, 3, "Umpire Time 1.mp3"},
                        {64, 8, "Umpire Time 3.mp3"},      {64, 9, "Umpire Time 1.mp3"},
                        {1, 9, "ZVQ Cheer 2.mp3"},         {60, 7, "Umpire Infield Fly 1.mp3"},
                        {0, 4, "ZVQ Large Stadium Crowd.mp3"}, {37, 2, "ZVQ Collision 3.wav"},
                        {56, 3, "Umpire Strike 3 You're Out 4.mp3"}, {21, 0, empty},
                        {70, 9, empty}};
  for (const Case& c : cases) EXPECT_EQ(Entry(c.effect, c.slot), c.file) << c.effect << " " << c.slot;
  EXPECT_EQ(store::SoundEffects().size(), 44u);
  // An index into this list is not an effect number: entry 42 names the effect whose files stand
  // under 64.
  EXPECT_EQ(store::SoundEffects()[42].Name, "Umpire - Time");
}

TEST_F(SoundDefaultsTest, ANewInstallationWritesTheDefaultsMarkedW) {
  store::LoadSetupFile();
  const std::string file =
      test::ReadRaw(DataRoot() / store::SoundSettingsFileName(store::EditionYear));
  // One mark byte plus 10 slots of 71 effects at 40 bytes makes 28401; a shorter file would break
  // the substr calls below.
  ASSERT_GE(file.size(), 28401u);
  EXPECT_EQ(file[0], 'W');
  // The effect runs fastest: effect 64 in slot 1 starts at 1 + 40 * (64 + 71) = 5401.
  const auto at = [&file](int effect, int slot) { return file.substr(1 + 40 * (effect + slot * 71), 40); };
  EXPECT_EQ(at(64, 1), "Umpire Time 2.mp3" + std::string(23, ' '));
  EXPECT_EQ(at(0, 9), "ZVQ Large Stadium Crowd.mp3" + std::string(13, ' '));
  EXPECT_EQ(at(25, 5), std::string(40, '-'));
}

TEST_F(SoundDefaultsTest, ATeamsTableStartsFromTheCustomEffectsOfItsSlots) {
  store::DefaultSounds();
  // InitTeamSounds takes no argument, so the team has to be in the cursor before the call.
  store::Cursor().CurrentTeam = 12;
  InitTeamSounds();
  const auto team = [](int teamSlot, int variant) { return store::TeamSounds(12).Sounds(teamSlot, variant).Raw(); };
  struct Case {
    int teamSlot;
    int variant;
    const char* file;
  };
  const Case cases[] = {{0, 0, "Take Me Out To The Ballgame 1.mp3"}, {2, 4, "Take Me Out To The Ballgame 2.mp3"},
                        {3, 1, "ZVQ Crowd Rally Clap 2.mp3"},        {4, 0, "ZVQ Trumpet.mp3"},
                        {8, 6, "ZVQ Crowd Organ 2.mp3"},             {9, 3, "ZVQ Vendor Hot Dog 2.mp3"},
                        {10, 9, "ZVQ Vendor Cold Beer.mp3"}};
  for (const Case& c : cases) {
    std::string padded(c.file);
    // Team cells are 50 characters wide, against 40 in the general table.
    padded.resize(50, ' ');
    EXPECT_EQ(team(c.teamSlot, c.variant), padded) << c.teamSlot << " " << c.variant;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
