/*
 * Checks which sound file goes to which media player, and at what volume, when a play line is
 * shown. A play line can carry an effect, an umpire's call and a crowd sound, each in its own
 * array; PlaySoundForPlay reads them for the line and sends commands to the players. The recording
 * players keep those commands as text in order, so the tests compare both content and sequence.
 * Scripted draws pick the file within a slot, and the players' statuses and volumes are set
 * beforehand to steer the choice of player.
 */
#include "gamescreen/presentation/sounds/play_sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/presentation/sound_test.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using Calls = std::vector<std::string>;
// The index used for all three sound arrays, so that a test fills the same line it then plays.
constexpr int kLine = 2;

class PlaySoundsTest : public test::SoundTest {
 protected:
  // Returns a reference into the shared game state, so writes through it are what PlaySoundForPlay
  // sees.
  game::CurrentPlay& Play() { return game::Game().Play; }
};

TEST_F(PlaySoundsTest, EachEffectCodePlaysItsSlotOnTheEffectPlayerUnlessItsConditionFails) {
  struct Case {
    int code;
    int chalkboard;
    int compatibility;
    int slot;  // -1: no sound
  };
  // Code 3 appears twice to show that it needs the chalkboard setting, and code 129 twice to show
  // that compatibility mode mutes it. Code 5 has no slot at all.
  const Case cases[] = {{1, 1, 0, 31}, {2, 1, 0, 32}, {3, 0, 0, -1}, {3, 1, 0, 34},    {4, 1, 0, 33},
                        {37, 1, 0, 37}, {129, 1, 1, -1}, {129, 1, 0, 36}, {199, 1, 0, 35}, {5, 1, 0, -1}};
  for (const Case& c : cases) {
    players_.Calls.clear();
    store::Setup().DisplayVideoChalkboard = static_cast<std::uint8_t>(c.chalkboard);
    store::Setup().SoundVideoCompatibilityMode = static_cast<std::uint8_t>(c.compatibility);
    Play().PlayEffectSounds[kLine] = c.code;
    test::ScriptedDisplayDraws draws;
    // Draws count from 1 and files from 0, so an answer of 4 picks file 3 of the slot.
    draws.Int(10, 4);
    PlaySoundForPlay(kLine);
    const Calls expected = c.slot < 0 ? Calls{} : Calls{"file 8 " + Path(Custom(c.slot, 3)), "volume 8 100"};
    EXPECT_EQ(players_.Calls, expected) << c.code;
  }
}

TEST_F(PlaySoundsTest, TheEffectIsLoggedForTheReplayAtTheVolumeReadBack) {
  // The setting of 75 times the crowd factor of 0.2 gives 15, the volume sent to player 8 and also
  // the one logged.
  store::Setup().Volume0 = 75;
  game::Game().Turns.CrowdVolumeFactor = 0.2;
  Play().PlayEffectSounds[kLine] = 2;
  Replay().ReplayFrameCount = 4;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 1);
  PlaySoundForPlay(kLine);
  EXPECT_EQ(players_.Calls, (Calls{"file 8 " + Path(Custom(32, 0)), "volume 8 15"}));
  ASSERT_EQ(Replay().Sounds.size(), 1u);
  // The log ties the sound to the current replay frame, 4, and keeps the bare file name without
  // the folder path.
  EXPECT_EQ(Replay().Sounds[0].Frame, 4);
  EXPECT_EQ(Replay().Sounds[0].Kind, ReplaySoundKind::Effect);
  EXPECT_EQ(Replay().Sounds[0].Name, Custom(32, 0));
  EXPECT_EQ(Replay().Sounds[0].Volume, 15);
}

TEST_F(PlaySoundsTest, UmpireCallsTakeTheirDrawsWhateverTheCall) {
  struct Case {
    int code;
    int swinging;
    int draw;  // the answer to RandomInt(3) or RandomInt(5); 0 none drawn
    int drawOf;
    int slot;
  };
  // Code 30 gives slot 56 just for a strike not swung at with a draw of 1; a swing or a draw of 2
  // gives 55. The swinging case still scripts its draw, because the draw is taken before the flag
  // can settle the matter.
  const Case cases[] = {{30, 0, 1, 3, 56}, {30, 1, 1, 3, 55}, {30, 0, 2, 3, 55}, {10, 0, 1, 5, 61},
                        {10, 0, 3, 5, 57}, {20, 0, 0, 0, 51},  {200, 0, 0, 0, 50}, {110, 0, 0, 0, 62}};
  for (const Case& c : cases) {
    players_.Calls.clear();
    Play().PlayExtraSounds[kLine] = c.code;
    Play().SwingingStrikeFlag = c.swinging;
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 2);
    if (c.draw > 0) draws.Int(c.drawOf, c.draw);
    PlaySoundForPlay(kLine);
    // An umpire's call sets the volume before it loads the file, the reverse of the effect
    // player's order, so the sequence matters in this comparison.
    EXPECT_EQ(players_.Calls, (Calls{"volume 9 100", "file 9 " + Path(Custom(c.slot, 1))})) << c.code << " " << c.draw;
  }
}

TEST_F(PlaySoundsTest, ACrowdSoundGoesToTheFirstFreePlayerOfItsRule) {
  struct Case {
    int code;
    const char* three;
    const char* six;
    int player;
  };
  // The same statuses can lead to different players: with player 3 opening and player 6 stopped,
  // code 60 goes to 6 but code 61 to 3. When 3 is playing and 6 connecting, code 60 falls back to
  // 3. Code 80 goes to player 7.
  const Case cases[] = {{60, "Opening", "Stopped", 6},      {60, "Playing", "Connecting", 3},
                        {60, "Stopped", "Stopped", 3},      {61, "Opening", "Stopped", 3},
                        {61, "Playing", "Opening", 6},      {67, "Stopped", "Playing", 3},
                        {67, "Playing", "Stopped", 6},      {80, "Stopped", "Stopped", 7}};
  for (const Case& c : cases) {
    players_.Calls.clear();
    players_.Statuses[3] = c.three;
    players_.Statuses[6] = c.six;
    Play().PlayCrowdSounds[kLine] = c.code;
    Play().PlayCrowdVolumes[kLine] = 0.5;
    test::ScriptedDisplayDraws draws;
    // Two equal uniform draws cancel out, so the wobble is 0 and the share of 0.5 stays as it is.
    draws.Int(10, 1).Uniform(0.25F).Uniform(0.25F);
    PlaySoundForPlay(kLine);
    ASSERT_FALSE(players_.Calls.empty()) << c.code;
    // Seven characters cover "file ", a one-digit player number and the space after it. The file
    // command is the last one sent, after any volume changes.
    EXPECT_EQ(players_.Calls.back().substr(0, 7), "file " + std::to_string(c.player) + " ") << c.code;
    EXPECT_EQ(Sound().CrowdPlayerNumber, c.player) << c.code;
  }
}

TEST_F(PlaySoundsTest, TheCrowdPlaysAtItsLinesShareWobbledAndANoughtShareNearlyFull) {
  struct Case {
    double share;
    std::vector<float> uniforms;
    int volume;
  };
  // 100 x 0.8 x share: 0.5 + 0.12 x (0.75 - 0.25) = 0.56; 0 and 1 become
  // 1 - 0.5 x 0.1 = 0.95; 0.1 is kept.
  const Case cases[] = {{0.5, {0.75F, 0.25F}, 45}, {0, {0.5F}, 76}, {1, {0.5F}, 76}, {0.1, {}, 8}};
  for (const Case& c : cases) {
    players_.Calls.clear();
    Play().PlayCrowdSounds[kLine] = 90;
    Play().PlayCrowdVolumes[kLine] = c.share;
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 1);
    for (float u : c.uniforms) draws.Uniform(u);
    PlaySoundForPlay(kLine);
    EXPECT_EQ(players_.Calls, (Calls{"volume 7 " + std::to_string(c.volume), "file 7 " + Path(Custom(6, 0))}))
        << c.share;
  }
}

TEST_F(PlaySoundsTest, TheAnthemPlaysAtSixtyWithTheCrowdSilencedAndTheOthersSetToSixty) {
  // A crowd volume of 0 would silence an ordinary crowd sound; the anthem has to come out at 60
  // regardless.
  store::Setup().Volume1 = 0;
  players_.Statuses[4] = "Playing";
  Play().PlayCrowdSounds[kLine] = 120;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 3).Uniform(0.5F).Uniform(0.5F);
  PlaySoundForPlay(kLine);
  EXPECT_EQ(players_.Calls, (Calls{"volume 6 60", "volume 5 60", "volume 4 60", "volume 3 60", "volume 7 60",
                                   "file 7 " + Path(Custom(18, 2))}));
  // The share is written back into the play, so the line itself now holds the anthem's 0.6.
  EXPECT_DOUBLE_EQ(Play().PlayCrowdVolumes[kLine], 0.6);
}

TEST_F(PlaySoundsTest, ASoundOnPlayerSevenDucksTheShortCrowdSoundsAndTheOtherWay) {
  game::Game().Turns.CrowdVolumeFactor = 0.2;
  for (int p : {3, 6, 7}) players_.Volumes[static_cast<std::size_t>(p)] = 50;
  players_.Statuses[3] = "Playing";
  Play().PlayCrowdSounds[kLine] = 80;
  Play().PlayCrowdVolumes[kLine] = 0.1;
  {
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 1);
    PlaySoundForPlay(kLine);
  }
  // 50 x 0.3 x 0.2 = 3; 100 x 0.8 x 0.1 x 0.2 = 1.6.
  EXPECT_EQ(players_.Calls, (Calls{"volume 6 3", "volume 5 0", "volume 4 0", "volume 3 3", "volume 7 2",
                                   "file 7 " + Path(Custom(5, 0))}));
  players_.Calls.clear();
  players_.Statuses[3] = "Stopped";
  players_.Statuses[7] = "Playing";
  players_.Volumes[7] = 40;
  Play().PlayCrowdSounds[kLine] = 61;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 1);
  PlaySoundForPlay(kLine);
  // In the other direction just player 7 is lowered: 40 x 0.3 x 0.2 = 2.4, sent as 2. The short
  // sound still has a share of 0.1 and so comes out at 2 as well.
  EXPECT_EQ(players_.Calls, (Calls{"volume 7 2", "volume 3 2", "file 3 " + Path(Custom(1, 0))}));
}

TEST_F(PlaySoundsTest, AGroanWaitsForPlayerSevenUnlessInCompatibilityMode) {
  players_.Statuses[7] = "Playing";
  Play().PlayCrowdSounds[kLine] = 70;
  Play().PlayCrowdVolumes[kLine] = 0.1;
  {
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 1);
    PlaySoundForPlay(kLine);
  }
  // The busy player drops the groan entirely: not even a volume command is sent.
  EXPECT_TRUE(players_.Calls.empty());
  store::Setup().SoundVideoCompatibilityMode = 1;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 1);
  PlaySoundForPlay(kLine);
  EXPECT_EQ(players_.Calls.back(), "file 7 " + Path(Custom(4, 0)));
}

TEST_F(PlaySoundsTest, NothingPlaysOrDrawsWithoutAScreenOrWithSoundEffectsOff) {
  Play().PlayEffectSounds[kLine] = 1;
  Play().PlayCrowdSounds[kLine] = 60;
  test::ScriptedDisplayDraws draws;  // strict and empty: a draw fails the test
  store::Setup().SoundEffectsOn = 0;
  PlaySoundForPlay(kLine);
  // Turned back on so that the second silence can come just from playing without a screen.
  store::Setup().SoundEffectsOn = 1;
  game::Game().PlayWithoutScreen = true;
  PlaySoundForPlay(kLine);
  BeginPlaySounds();
  EXPECT_TRUE(players_.Calls.empty());
}

TEST_F(PlaySoundsTest, AQuickZoomPlaysNothingButMarksTheBallOffTheWall) {
  game::Game().ZoomTarget = std::string_view("3");
  Animation().AnimPlayLine = 4;
  Play().Cues.PlayMarkerCode[5] = 129;
  Play().PlayEffectSounds[kLine] = 1;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 1);
  PlaySoundForPlay(kLine);
  EXPECT_TRUE(players_.Calls.empty());
  EXPECT_EQ(Play().PlayEffectSounds[kLine], 129);
}

TEST_F(PlaySoundsTest, ANameThatIsNoSoundFileOrNoPlainNamePlaysNothing) {
  for (const char* name : {"----------", "../../etc/boom.mp3", "sub/cheer.wav", "readme.txt"}) {
    players_.Calls.clear();
    // The name goes into file 0 of slot 31, which effect code 1 uses, and the draw of 1 picks
    // exactly that file. Another draw would test a different name.
    store::SoundSettings().SoundEffectFiles(31, 0).Set(name);
    Play().PlayEffectSounds[kLine] = 1;
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 1);
    PlaySoundForPlay(kLine);
    EXPECT_TRUE(players_.Calls.empty()) << name;
  }
}

TEST_F(PlaySoundsTest, AShownPlayStartsBySilencingTheEffectPlayersOnly) {
  Sound().EffectPlayerNumber = 8;
  BeginPlaySounds();
  // An empty name after the player number clears its file. Players 3 to 10 are covered, and the
  // remembered effect player goes back to 0.
  EXPECT_EQ(players_.Calls, (Calls{"file 3 ", "file 4 ", "file 5 ", "file 6 ", "file 7 ", "file 8 ", "file 9 ",
                                   "file 10 "}));
  EXPECT_EQ(Sound().EffectPlayerNumber, 0);
}

}  // namespace
}  // namespace zephra::gamescreen
