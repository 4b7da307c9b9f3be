#pragma once

#include <string>

#include "game/state.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "manager/substitution_notes.h"
#include "platform/dialogs.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "../play_calling/play_calling_test.h"

namespace zephra::gamescreen::test {

// What the substitutions asked of the windows above them.
struct SubstitutionCalls {
  int pinchHitterWindows = 0;
  int bullpenWindows = 0;
  int newPitchersTold = 0;
  int lineupsSent = 0;
};

inline SubstitutionCalls& SubCalls() {
  static SubstitutionCalls calls;
  return calls;
}

// The play-calling game with named players (slot n of side s: "Last<s>x<n>"),
// named teams, a game under way, the relief question asked as a yes/no
// question and the pitch-log notes kept.
class SubstitutionsTest : public PlayCallingTest {
 protected:
  void SetUp() override {
    PlayCallingTest::SetUp();
    ResetSubstitutions();
    ResetLineupPanels();
    SubCalls() = {};
    SubstitutionServices& s = SubstitutionServiceTable();
    s = SubstitutionServices{};
    s.ShowBBQuickPinchHitter = [] { ++SubCalls().pinchHitterWindows; };
    s.ShowBBQUICKBULLPEN = [] { ++SubCalls().bullpenWindows; };
    s.ShowBBReliefPitcherQuestion = [] {
      SubstitutionState& state = Substitutions();
      state.ReliefConfirmed = platform::CurrentDialogs().AskYesNo(state.ScratchText, "Please Confirm!");
    };
    s.NoteSubstitution = [](int side, int slot, const char* doing) { manager::NoteSubstitution(side, slot, doing); };
    s.TellNewPitcher = [](int, int) { ++SubCalls().newPitchersTold; };
    s.SendLineup = [] { ++SubCalls().lineupsSent; };
    for (int side = 1; side <= 2; ++side) {
      store::Sides().SideTeam[side] = side;
      store::Teams(side).City.Set(side == 1 ? "Rivertown" : "Lakeview");
      for (int slot = 1; slot <= 30; ++slot) {
        store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        const std::string name = "Last" + std::to_string(side) + "x" + std::to_string(slot);
        p.LastName.Set(name);
        p.FirstName.Set("First");
        p.ShortName.Set("Short" + std::to_string(slot));
      }
    }
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Outs = 1;
    for (int side = 1; side <= 2; ++side) {
      g.PitchersUsedCount[side] = 1;
      g.PitchersUsed(side, 1) = 9;
      g.Lineup.DesignatedHitterSpot[side] = 9;
    }
  }
  void TearDown() override {
    SubstitutionServiceTable() = SubstitutionServices{};
    PlayCallingTest::TearDown();
  }

  // The fixture anew, for the next row of a table of cases.
  void Fresh() {
    SetUp();
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers.clear();
  }

  // Row `row` of the side's panel lists `slot` in the given list.
  static void List(int row, LineupList list, int slot) {
    const int side = row <= kLineupRows ? 1 : 2;
    LineupPanels().Mode[side] = list;
    LineupPanels().LabelSlot[row] = slot;
    GameScreen().SetCaption(Item("TeamLineup", row), "Last" + std::to_string(side) + "x" + std::to_string(slot));
  }

  static std::string LastPitchLogNote() {
    const game::CurrentPlay& play = game::Game().Play;
    return play.PitchLogCount == 0 ? std::string() : std::string(play.PitchLog[play.PitchLogCount].Description.Str());
  }

  static std::string LastPlayLine() {
    const game::CurrentPlay& play = game::Game().Play;
    return play.PlayLineCount == 0 ? std::string() : std::string(game::TrimmedText(play.PlayLines[play.PlayLineCount].View()));
  }
};

}  // namespace zephra::gamescreen::test
