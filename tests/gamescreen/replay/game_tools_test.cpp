/*
 * Checks the tools a player can open or use beside a running game: saving a highlight, the rules,
 * information and team log windows, the outcome grid's kind and the player window. Most of them
 * first look at the turn light, the internet role or the saved state, and refuse with a beep or a
 * message. The fixture records beeps, dialogs and opened player windows, and highlights go to a
 * file in the test's own league folder, so a refusal shows as a count or a file size that did not
 * change.
 */
#include "gamescreen/replay/game_tools.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/saves/highlights.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/drawing_test.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::gamescreen {
namespace {

// A refused click beeps through the play view, so the count is the number of refusals by beep.
class CountingView : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// What the last opening of the player window was given, and how often it opened since the last
// reset.
struct Opened {
  int windows = 0;
  int side = 0;
  PlayerWindowRequest request;
};

// Kept in a static because the hook in the service table captures nothing and has to reach it from
// anywhere. Assigning {} starts a new count.
Opened& PlayerWindows() {
  static Opened opened;
  return opened;
}

// A game on screen with the turn light off; the player window is recorded.
class GameToolsTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Highlights are written below the league folder, which HighlightBytes reads.
    store::Folders().LeagueFolder = folder_.Path();
    // The menu remembers the play it saved last; without this a save in an earlier test could
    // refuse the first one here.
    ForgetMenuHighlight();
    ResetCardState();
    ResetSubstitutions();
    PlayerWindows() = {};
    // Stands in for the real window. It copies the side and the request at the moment of the call,
    // since both live in shared state that can change later.
    SubstitutionServiceTable().ShowBBPLAYER = [] {
      Opened& o = PlayerWindows();
      ++o.windows;
      o.side = store::Cursor().CurrentSide;
      o.request = Substitutions().PlayerWindow;
    };
    // Black is the light turned off; red makes the tools refuse.
    GameScreen().SetColors("ControlShape", kNoColor, kBlack);
  }
  void TearDown() override {
    // Puts the default services back, so that no later test opens windows through this hook.
    SubstitutionServiceTable() = SubstitutionServices{};
    ResetCardState();
    ResetSubstitutions();
    DrawingTest::TearDown();
  }

  static void TurnLightRed() { GameScreen().SetColors("ControlShape", kNoColor, kRed); }
  // A missing file counts as 0 bytes, so 0 means that nothing has been saved.
  std::uintmax_t HighlightBytes() const {
    const std::filesystem::path file = folder_.Path() / "Highlights";
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  }
  // Besides collecting the texts, this checks that every dialog shown so far uses its text as its
  // title.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs_.shown) {
      EXPECT_EQ(shown.title, shown.text);
      texts.push_back(shown.text);
    }
    return texts;
  }

  CountingView view_;
};

// The second click on the same play tells it was saved and writes nothing;
// the next play may be saved again.
TEST_F(GameToolsTest, SaveHighlightSavesAPlayOnce) {
  SaveHighlightFromMenu(engine::SaveHighlight);
  const std::uintmax_t one = HighlightBytes();
  EXPECT_GT(one, 0u);
  SaveHighlightFromMenu(engine::SaveHighlight);
  EXPECT_EQ(HighlightBytes(), one);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Highlight saved!", "This highlight has been saved!"}));
  // A save from the menu leaves the game's own mark off.
  EXPECT_FALSE(game::Game().Records.HighlightWorthy);

  // Takes the place of moving on to the next play. The file then grows, so the new highlight is
  // added and the first one is not replaced.
  ForgetMenuHighlight();
  SaveHighlightFromMenu(engine::SaveHighlight);
  EXPECT_GT(HighlightBytes(), one);
  EXPECT_EQ(Messages().back(), "Highlight saved!");
}

// A play the game has marked for its own save is not saved by the menu.
TEST_F(GameToolsTest, APlayMarkedForSavingIsNotSavedAgain) {
  game::Game().Records.HighlightWorthy = true;
  SaveHighlightFromMenu(engine::SaveHighlight);
  EXPECT_EQ(HighlightBytes(), 0u);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"This highlight has been saved!"}));
}

TEST_F(GameToolsTest, ARedTurnLightBeepsForTheHighlightRulesAndInformation) {
  TurnLightRed();
  SaveHighlightFromMenu(engine::SaveHighlight);
  EXPECT_FALSE(RulesMayOpen());
  EXPECT_FALSE(InformationMayOpen());
  EXPECT_FALSE(CardNameClicked());
  // One beep for each of the four calls. No dialog appears either, so the red light is checked
  // before anything else can answer.
  EXPECT_EQ(view_.beeps, 4);
  EXPECT_EQ(HighlightBytes(), 0u);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// The rules are refused on both machines of an internet game.
TEST_F(GameToolsTest, RulesAreRefusedInAnInternetGame) {
  struct Case {
    bool host, client, opens;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    game::Game().IsInternetHost = c.host;
    game::Game().IsInternetClient = c.client;
    EXPECT_EQ(RulesMayOpen(), c.opens) << c.host << c.client;
    // Information stays open to both machines, so the two beeps at the end belong to the two
    // refused rules.
    EXPECT_TRUE(InformationMayOpen());
  }
  EXPECT_EQ(view_.beeps, 2);
}

TEST_F(GameToolsTest, TeamLogsAreRefusedOnTheRemoteAndLeaveTheGameInProgress) {
  game::Game().IsInternetClient = true;
  EXPECT_FALSE(TeamLogsMayOpen());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Not available for remote player!");
  game::Game().IsInternetClient = false;
  EXPECT_TRUE(TeamLogsMayOpen());
  // Cleared by hand, so that the true found below can only come from TeamLogsClosed.
  store::CurrentGameFacts().GameInProgress = false;
  TeamLogsClosed();
  EXPECT_TRUE(store::CurrentGameFacts().GameInProgress);
}

TEST_F(GameToolsTest, TheOutcomeGridSwitchesBetweenItsTwoKindsAndSavesIt) {
  struct Case {
    int before, after;
  };
  // Kinds 0 and 1 change places; 2 is neither and stays as it is.
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
    store::Setup().AnalysisDisplayType = static_cast<std::uint8_t>(c.before);
    SwitchAnalysisDisplay();
    // Wiping the settings in memory before loading makes the check read what reached the file.
    store::Setup() = {};
    store::LoadSetupFile();
    EXPECT_EQ(store::Setup().AnalysisDisplayType, c.after) << c.before;
  }
}

// Labels 0 and 2 name the batter, 1 and 3 the fielding side's pitcher.
TEST_F(GameToolsTest, AStatBoxNameOpensThePlayerWindowForItsPlayer) {
  game::GameCounts& c = game::Game().Counts;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.CurrentBatter = 7;
  c.CurrentPitcher = 12;
  struct Case {
    int label, side, slot;
    char kind;
  };
  for (const Case& k : {Case{0, 2, 7, 'B'}, Case{1, 1, 12, 'P'}, Case{2, 2, 7, 'B'}, Case{3, 1, 12, 'P'}}) {
    // Reset for each label, so a count of 1 means that this click opened exactly one window.
    PlayerWindows() = {};
    StatBoxNameClicked(k.label);
    EXPECT_EQ(PlayerWindows().windows, 1) << k.label;
    EXPECT_EQ(PlayerWindows().side, k.side) << k.label;
    EXPECT_EQ(PlayerWindows().request.SelectedPlayerSlot, k.slot) << k.label;
    EXPECT_EQ(PlayerWindows().request.ViewPlayerKind, k.kind) << k.label;
  }
  // Slot 0 means that nobody is at bat, and then the click opens nothing.
  c.CurrentBatter = 0;
  PlayerWindows() = {};
  StatBoxNameClicked(0);
  EXPECT_EQ(PlayerWindows().windows, 0);
}

TEST_F(GameToolsTest, TheCardsNameOpensThePlayerWindowForTheCardsPlayer) {
  // Without a card the click is refused and opens no window; the count of 1 further down covers
  // this call too.
  EXPECT_FALSE(CardNameClicked());
  Cards().CardSide = 1;
  Cards().CardSlot = 14;
  Cards().CardKind = "PITCHER";
  EXPECT_TRUE(CardNameClicked());
  EXPECT_EQ(PlayerWindows().windows, 1);
  EXPECT_EQ(PlayerWindows().side, 1);
  EXPECT_EQ(PlayerWindows().request.SelectedPlayerSlot, 14);
  // The request carries a single letter, so the card's "PITCHER" arrives as 'P'.
  EXPECT_EQ(PlayerWindows().request.ViewPlayerKind, 'P');
}

}  // namespace
}  // namespace zephra::gamescreen
