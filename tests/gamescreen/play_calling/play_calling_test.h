/*
 * Builds a playable game for the play calling tests and takes the place of the windows and the
 * pitch above the core. The lambdas in the service table count requests in the static record
 * behind Calls() and give the answers a test has stored there. SetUp clears that record and the
 * screen state before it fills the table and the lineups; TearDown empties the table again. The
 * Show helpers fill a box from the game state, so runners and counts are set before them.
 */
#pragma once

#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen::test {

// What the play calls asked of the game and the windows above them.
struct ServiceCalls {
  int playBoxes = 0;
  int pitches = 0;
  int steals = 0;
  int pickoffs = 0;
  int squeezes = 0;
  std::vector<std::string> sent;
  // What the choice windows answer.
  int pickoffAnswer = 0;
  game::SqueezeKind squeezeAnswer = game::SqueezeKind::None;
  // Indexed by base, 1 to 3; element 0 is not used.
  bool stealGoes[4] = {};
  // False stands for a steal window closed without a choice; stealGoes is then not looked at.
  bool stealChosen = false;
};

// One record for the whole test program, since the lambdas capture nothing. Assigning {} resets
// the counters and the answers alike.
inline ServiceCalls& Calls() {
  static ServiceCalls calls;
  return calls;
}

class BeepingView : public zephra::test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A game between two human managers, the visitors at bat in the first
// inning; the windows above the core answer as `Calls()` says.
class PlayCallingTest : public zephra::test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().DataRoot = folder_.Path();
    ResetScreenState();
    GameScreen().Clear();
    PlayList() = {};
    Calls() = {};
    ScreenServices& s = ScreenServiceTable();
    s = ScreenServices{};
    s.SetPlayBox = [] { ++Calls().playBoxes; };
    s.PlayNextPitch = [] { ++Calls().pitches; };
    s.ShowBBSTEAL = [] {
      ++Calls().steals;
      game::PitchCalls& k = game::Game().Play.Calls;
      // Returns before the loop, so a cancelled window leaves the runner flags as they were.
      if (!Calls().stealChosen) return false;
      for (int base = 1; base <= 3; ++base) {
        k.RunnerGoing[base] = Calls().stealGoes[base];
        // One marked runner is enough, and a flag that is already set stays set.
        k.RunnersGoing = k.RunnersGoing || k.RunnerGoing[base];
      }
      return true;
    };
    s.ShowBBPickoff = [] {
      ++Calls().pickoffs;
      game::Game().Play.Calls.PickoffTargetBase = Calls().pickoffAnswer;
    };
    s.ShowBBSqueezeChoice = [] {
      ++Calls().squeezes;
      game::Game().Play.Calls.Squeeze = Calls().squeezeAnswer;
    };
    s.SendPlayCall = [](const char* call) { Calls().sent.emplace_back(call); };
    s.PositionName = [](int position) -> const char* {
      static const char* kNames[] = {"", "Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman",
                                     "Shortstop", "Left Fielder", "Center Fielder", "Right Fielder", "DH"};
      // The range is checked before the table is indexed; a position outside 0 to 10 gives an
      // empty name.
      return position >= 0 && position <= 10 ? kNames[position] : "";
    };
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
    game::GameCounts& c = g.Counts;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    for (int side = 1; side <= 2; ++side) {
      c.BattingSpot[side] = 1;
      // Spots 1 to 8 play positions 2 to 9 and spot 9 plays position 1, the pitcher. The slot
      // equals the batting spot, so the order and the fielders name the same nine players.
      for (int spot = 1; spot <= 9; ++spot) {
        c.BattingOrder(side, spot) = spot;
        c.BattingOrderPosition(side, spot) = spot == 9 ? 1 : spot + 1;
        c.Fielders(side, spot == 9 ? 1 : spot + 1) = spot;
      }
    }
    c.CurrentBatter = 1;
  }
  void TearDown() override { ScreenServiceTable() = ScreenServices{}; }

  // Runners on the bases named by `bases` ("13"), slots 11, 12, 13.
  static void PutRunners(std::string_view bases) {
    game::GameCounts& c = game::Game().Counts;
    // Cleared first, so runners from an earlier call do not stay on base.
    for (int base = 1; base <= 3; ++base) c.RunnerOnBase[base] = 0;
    int code = 0;
    for (char digit : bases) {
      const int base = digit - '0';
      c.RunnerOnBase[base] = 10 + base;
      // Bases 1, 2 and 3 add 1, 2 and 4: "13" gives 1 + 4 = 5. The code and RunnerOnBase describe
      // the same bases and are written together.
      code |= 1 << (base - 1);
    }
    c.BaseSituation = static_cast<game::BaseState>(code);
  }

  // The box of the side whose call is awaited.
  static void ShowDefenceBox() {
    // The calling side is set in both places before the box is filled.
    game::Game().Step.Calling = game::CallingSide::Defense;
    game::Game().Turns.SideToCall = game::Game().Counts.FieldingSide;
    FillDefenceBox();
  }
  static void ShowOffenceBox() {
    game::Game().Step.Calling = game::CallingSide::Offense;
    game::Game().Turns.SideToCall = game::Game().Counts.BattingSide;
    FillOffenceBox();
  }

  zephra::test::RecordingDialogs dialogs_;
  BeepingView view_;
};

}  // namespace zephra::gamescreen::test
