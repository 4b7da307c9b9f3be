/*
 * Plays a demo game into its second inning, saves it as the previous play, throws one more pitch
 * and checks that DeleteLastPlay brings the game back to that save. The fixture reads the counts
 * between the save and the extra pitch, so they describe the saved moment. A test queues the
 * answer to the yes/no question, calls DeleteLastPlay and compares the game, the dialogs and the
 * recorded view calls. A deletion uses up the save file, so another deletion needs a new
 * SavePreviousPlay first.
 */
#include "engine/saves/delete_last_play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/saves/autosave.h"
#include "engine/services.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "postgame/saves/save_names.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::engine {
namespace {

class MenuRecorder : public test::PlayViewRecorder {
 public:
  void EnableDeleteLastPlay(bool enabled) override { deleteEnabled = enabled; }
  void ShowTurnLights(bool ourCall) override { turnLights.push_back(ourCall); }
  // Starts true, so the false expected after a deletion can only come from a call to
  // EnableDeleteLastPlay.
  bool deleteEnabled = true;
  std::vector<bool> turnLights;
};

// A game on screen, the previous play saved before the last pitch.
class DeleteLastPlayTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    store::SeedRandom(8);
    game::GameState& g = game::Game();
    while (!g.GameOver && g.Counts.Inning < 2) PlayNextPitch();
    // Set before the save so that the file carries them: the deletion must give back human
    // managers, although computer managers played the first inning.
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
    g.GameWindowVisible = true;
    g.GameUnderWay = true;
    g.PlayWithoutScreen = false;
    g.LineupEditedInGame = false;
    store::League().LeagueRules.DeleteLastPlayOption = 1;
    SavePreviousPlay();
    // Read after the save and before the next pitch. Taken any later, the figures would include
    // the pitch that the deletion has to undo.
    balls_ = g.Counts.Balls;
    strikes_ = g.Counts.Strikes;
    outs_ = g.Counts.Outs;
    runs_ = g.Counts.TeamRuns[1] + g.Counts.TeamRuns[2];
    pitches_ = g.Play.PitchLogCount;
    pages_ = g.Saves.FilmPageCount;
    PlayNextPitch();
    // A known text replaces the pitch's own description, because the question and the log line of
    // the deletion both quote it.
    g.Scoring.PlayDescription = "Strike one";
  }

  std::filesystem::path Previous() const {
    return store::Folders().LeagueFolder / postgame::PreviousPlaySaveName();
  }

  MenuRecorder view_;
  int balls_ = 0, strikes_ = 0, outs_ = 0, runs_ = 0, pitches_ = 0, pages_ = 0;
};

TEST_F(DeleteLastPlayTest, TheGameGoesBackToItsPreviousPlay) {
  // A save that fails is told in a dialog, so the first dialog's text is printed if the file is
  // missing.
  ASSERT_TRUE(std::filesystem::exists(Previous())) << (dialogs_.shown.empty() ? "" : dialogs_.shown[0].text);
  dialogs_.yesNoAnswers.push_back(true);
  EXPECT_EQ(DeleteLastPlay(), DeleteOutcome::Deleted);
  const game::GameState& g = game::Game();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Delete last play?\n\nStrike one");
  EXPECT_EQ(dialogs_.shown[0].title, "Delete Last Play?");
  EXPECT_EQ(g.Counts.Balls, balls_);
  EXPECT_EQ(g.Counts.Strikes, strikes_);
  EXPECT_EQ(g.Counts.Outs, outs_);
  EXPECT_EQ(g.Counts.TeamRuns[1] + g.Counts.TeamRuns[2], runs_);
  ASSERT_EQ(g.Play.PitchLogCount, pitches_ + 1) << "the saved log and the deletion's line";
  EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Description.Str(), "Strike one *DELETED*");
  EXPECT_EQ(g.Saves.FilmPageCount, pages_ + 1) << "the saved film and the deletion's page";
  EXPECT_TRUE(g.LastPlayDeleted);
  EXPECT_FALSE(view_.deleteEnabled) << "the menu stays disabled until the next play";
  EXPECT_FALSE(std::filesystem::exists(Previous()));
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
}

// On the internet host the deletion ends with the turn light of the side
// whose call is awaited: green when it is this machine's.
TEST_F(DeleteLastPlayTest, TheHostShowsWhoseCallIsAwaited) {
  game::GameState& g = game::Game();
  g.IsInternetHost = true;
  for (int local = 1; local <= 2; ++local) {
    SCOPED_TRACE(local);
    g.LocalInternetSide = local;
    // The first round's deletion set this flag and removed its save, so each round clears the flag
    // and saves afresh.
    g.LastPlayDeleted = false;
    // The host saves and deletes at turns of its own.
    g.TurnLightGreen = true;
    SavePreviousPlay();
    PlayNextPitch();
    g.TurnLightGreen = true;
    view_.turnLights.clear();
    dialogs_.yesNoAnswers.push_back(true);
    ASSERT_EQ(DeleteLastPlay(), DeleteOutcome::Deleted);
    ASSERT_FALSE(view_.turnLights.empty());
    // With side 2 in the field, round 1 expects false and round 2 true. Only the last light
    // counts; earlier calls during the deletion may differ.
    EXPECT_EQ(view_.turnLights.back(), local == g.Counts.FieldingSide);
  }
}

// Without a usable previous-play save nothing changes, and measuring the
// missing file does not create it; a No keeps the play.
TEST_F(DeleteLastPlayTest, WithoutAUsableSaveOrWithANoNothingChanges) {
  dialogs_.yesNoAnswers.push_back(false);
  EXPECT_EQ(DeleteLastPlay(), DeleteOutcome::Kept);
  EXPECT_TRUE(std::filesystem::exists(Previous()));
  std::filesystem::remove(Previous());
  const int logged = game::Game().Play.PitchLogCount;
  EXPECT_EQ(DeleteLastPlay(), DeleteOutcome::Unable);
  EXPECT_EQ(dialogs_.shown.back().text, "Unable to delete last play!");
  EXPECT_EQ(dialogs_.shown.back().title, "Unable to delete last play!");
  EXPECT_FALSE(std::filesystem::exists(Previous())) << "measuring does not create the file";
  EXPECT_EQ(game::Game().Play.PitchLogCount, logged);
}

}  // namespace
}  // namespace zephra::engine
