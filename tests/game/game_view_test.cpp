#include "game/game_view.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::game {
namespace {

class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A refusal is heard once whether a game window is open or not: with none
// the silent view sounds it through the installed dialogs, which show no box.
TEST(GameViewBeep, ABeepSoundsOnceWithOrWithoutAGameView) {
  struct Case {
    const char* what;
    bool viewInstalled;
    int dialogBeeps;
    int viewBeeps;
  };
  const Case cases[] = {
      {"no game view", false, 1, 0},
      {"a game view", true, 0, 1},
  };
  for (const Case& c : cases) {
    const test::NoGameView fresh;
    test::RecordingDialogs dialogs;
    std::optional<BeepCounter> view;
    if (c.viewInstalled) view.emplace();
    CurrentGameView().Beep();
    EXPECT_EQ(dialogs.beeps, c.dialogBeeps) << c.what;
    EXPECT_EQ(view ? view->beeps : 0, c.viewBeeps) << c.what;
    EXPECT_TRUE(dialogs.shown.empty()) << c.what;
  }
}

}  // namespace
}  // namespace zephra::game
