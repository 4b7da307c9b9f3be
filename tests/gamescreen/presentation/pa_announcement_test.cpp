/*
 * Checks when a public address call is made and how its text is put together. Each case sets outs
 * and inning, scripts the random draws, and compares the whole announcement, which is empty when
 * none is made.
 */
#include "gamescreen/presentation/sounds/pa_announcement.h"

#include <gtest/gtest.h>

#include <string>

#include "gamescreen/presentation/sound_test.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

class PAAnnouncementTest : public test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.Counts.Inning = 4;
  }
};

TEST_F(PAAnnouncementTest, APersonIsCalledOnlyEarlyInAnInningBeforeTheLastScheduled) {
  struct Case {
    int person;
    int place;
    int thanks;
    int outs;
    int inning;
    int speak;  // 0: not drawn
    const char* text;
  };
  // A thanks draw of 1 adds the closing "thank you", 2 does not. With two outs the speak draw is
  // not reached; in the ninth it comes up 1 and the text is still empty.
  const Case cases[] = {
      {3, 2, 1, 0, 4, 1, "your attention please, will marvin oakhurst please report to the service center , thank you"},
      {43, 3, 2, 1, 4, 1, "your attention please, will the owner of a blue station wagon please report to the fan "
                          "assistance center"},
      {1, 1, 2, 1, 4, 2, ""},
      {1, 1, 2, 2, 4, 0, ""},
      {1, 1, 2, 0, 9, 1, ""},
  };
  for (const Case& c : cases) {
    game::Game().Counts.Outs = c.outs;
    game::Game().Counts.Inning = c.inning;
    test::ScriptedDisplayDraws draws;
    draws.Int(100, c.person).Int(10, c.place).Int(10, c.thanks);
    if (c.speak > 0) draws.Int(10, c.speak);
    if (c.speak == 1 && c.inning < 9) draws.Uniform(0.5F);
    EXPECT_EQ(MakePAAnnouncement(), c.text) << c.person;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
