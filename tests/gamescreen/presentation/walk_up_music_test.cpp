/*
 * Checks when a batter's walk-up music or the visitors' boo starts, which file it uses and when
 * the plate timer cuts it off. PlayWalkUpMusic reads the game, the rosters and the setup, then
 * sends a file and a volume to media player 10 and starts the Plate timer; PlateTick counts the
 * seconds against the chosen length. The tests compare the recorded player calls as text, so both
 * the order and the content of the calls matter.
 */
#include "gamescreen/presentation/sounds/walk_up_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/sound_test.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {
namespace {

using Calls = std::vector<std::string>;
constexpr int kSlot = 7;

// A person manages the home side; its batter in spot 3 is at roster slot 7,
// the visitors' batter at slot 5 is marked for the boo; walk-up music plays
// 3 seconds at volume 60.
class WalkUpMusicTest : public test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    store::Setup().PlateMusicChoice = 3;
    store::Setup().Volume4 = 60;
    game::GameState& g = game::Game();
    g.SideManagerType[1] = game::ManagerType::Computer;
    g.SideManagerType[2] = game::ManagerType::Human;
    g.Counts.BattingSide = 2;
    g.Counts.BattingSpot[2] = 3;
    // The home batter is found through the order: side 2, spot 3, slot 7. CurrentBatter is 2 here,
    // so the expected file name shows that the lookup went through the order.
    g.Counts.BattingOrder(2, 3) = kSlot;
    g.Counts.CurrentBatter = 2;
    store::PlayerRecord& p = store::Sides().SidePlayers(2, kSlot);
    // The blanks around both names must be gone from the file name that Music expects.
    p.LastName.Set("Ortiz  ");
    p.FirstName.Set(" Davey");
    store::Sides().SidePlayers2(1, 5).BooOnTheRoad = 1;
  }
  // The text the recorder keeps for a file given to player 10.
  static std::string Music() { return "file 10 /sounds/Plate_Ortiz_Davey.mp3"; }
};

TEST_F(WalkUpMusicTest, AHomeBatterHearsHisMusicOncePerColumnAtHisFirstPitch) {
  struct Step {
    const char* what;
    int column;
    int balls;
    bool plays;
  };
  // The steps build on each other: the second is silent only because the first played in column 1.
  // A new column plays again, but not once the count has a ball, and column 20 stays silent even
  // at 0-0.
  const Step steps[] = {{"first time up", 1, 0, true},
                        {"same column", 1, 0, false},
                        {"new column", 2, 0, true},
                        {"count 1-0 in a new column", 3, 1, false},
                        {"column 20", 20, 0, false}};
  game::GameState& g = game::Game();
  for (const Step& s : steps) {
    players_.Calls.clear();
    // The timer may still run from the step before, so it is stopped to make Running speak for
    // this step alone.
    timers_.Stop(platform::GameTimer::Plate);
    g.Sheet.ScoresheetColumn[2] = s.column;
    g.Counts.Balls = s.balls;
    PlayWalkUpMusic();
    EXPECT_EQ(players_.Calls, (s.plays ? Calls{Music(), "volume 10 60"} : Calls{})) << s.what;
    EXPECT_EQ(timers_.Running(platform::GameTimer::Plate), s.plays) << s.what;
    // The call must leave the current batter as it was, even though it plays for the player in
    // slot 7.
    EXPECT_EQ(g.Counts.CurrentBatter, 2) << s.what;
  }
}

// One condition is broken at a time and restored before the next, so each silent call has a single
// cause.
TEST_F(WalkUpMusicTest, NothingPlaysWithoutAPersonSoundEffectsOrAChoiceOfSeconds) {
  game::GameState& g = game::Game();
  g.SideManagerType[2] = game::ManagerType::Computer;
  PlayWalkUpMusic();
  g.SideManagerType[2] = game::ManagerType::Human;
  store::Setup().SoundEffectsOn = 0;
  PlayWalkUpMusic();
  store::Setup().SoundEffectsOn = 1;
  store::Setup().PlateMusicChoice = 0;
  PlayWalkUpMusic();
  EXPECT_TRUE(players_.Calls.empty());
}

TEST_F(WalkUpMusicTest, AMarkedVisitorIsBooedAndAnUnmarkedOneIsNot) {
  game::GameState& g = game::Game();
  // The visitors bat now. Slot 4 has no boo mark and slot 5 has, and here CurrentBatter picks the
  // player.
  g.Counts.BattingSide = 1;
  g.Counts.CurrentBatter = 4;
  PlayWalkUpMusic();
  EXPECT_TRUE(players_.Calls.empty());
  g.Counts.CurrentBatter = 5;
  PlayWalkUpMusic();
  EXPECT_EQ(players_.Calls, (Calls{"file 10 /sounds/ZXR Boo 1.mp3", "volume 10 60"}));
  EXPECT_TRUE(timers_.Running(platform::GameTimer::Plate));
}

TEST_F(WalkUpMusicTest, ThePlateTimerCutsTheMusicAtTheChosenSecond) {
  // The music needs a column that has not been played yet.
  game::Game().Sheet.ScoresheetColumn[2] = 1;
  PlayWalkUpMusic();
  players_.Calls.clear();
  // With 3 seconds chosen, two ticks pass in silence and the third gives player 10 an empty file
  // name, which ends the music.
  PlateTick(true);
  PlateTick(true);
  EXPECT_TRUE(players_.Calls.empty());
  PlateTick(true);
  EXPECT_EQ(players_.Calls, (Calls{"file 10 "}));
  // Hidden, or with the base coach asking, the seconds stand still.
  players_.Calls.clear();
  PlateTick(false);
  game::Game().Turns.BaseCoachOpen = true;
  PlateTick(true);
  EXPECT_TRUE(players_.Calls.empty());
  // The cut set the count back to 0, and neither the hidden tick nor the one with the base coach
  // open moved it.
  EXPECT_EQ(Sound().PlateMusicElapsed, 0);
}

TEST_F(WalkUpMusicTest, TheMusicFileIsOnePlainNameOfTrimmedNames) {
  struct Case {
    const char* last;
    const char* first;
    const char* file;
  };
  // Names are trimmed first, then each slash or backslash becomes a space. So "../.." turns into
  // ".. .." and cannot lead out of the folder, and the space that replaces the last character of
  // the third first name stays.
  const Case cases[] = {{"Ortiz   ", "  Davey ", "Plate_Ortiz_Davey.mp3"},
                        {"../..", "x", "Plate_.. .._x.mp3"},
                        {"O/Neil", "Tip\\", "Plate_O Neil_Tip .mp3"}};
  for (const Case& c : cases) {
    store::PlayerRecord p;
    p.LastName.Set(c.last);
    p.FirstName.Set(c.first);
    EXPECT_EQ(PlateMusicFileName(p), c.file) << c.last;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
