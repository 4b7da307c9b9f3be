#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/state.h"
#include "manager/substitution_notes.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"

namespace zephra::teams::test {

// Two named teams loaded into sides 1 (Rivertown) and 2 (Lakeview): slot n
// of side s is "Last<s>x<n>", shown as "Short<n>". A full card puts slots
// 1..8 at positions 2..9 in spots 1..8 and the pitcher, slot 9, in spot 9
// and row 10. The card's services note pitching changes in the real pitch
// log, apply saved lineups with the computer manager and take the
// decision windows' default answers.
class LineupCardTest : public zephra::test::StoreTest {
 protected:
  static constexpr int kTeams[] = {0, 5, 45};

  void SetUp() override {
    StoreTest::SetUp();
    CardServices& s = CardServiceTable();
    s = CardServices{};
    s.NoteSubstitution = [](int side, int slot, const char* doing) { manager::NoteSubstitution(side, slot, doing); };
    s.PositionName = [](int p) { return std::string(narration::kPositionNames[static_cast<std::size_t>(p)]); };
    s.PositionAbbreviation = [](int p) {
      return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(p)]);
    };
    s.OrdinalText = [](int n) { return std::to_string(n) + "th"; };
    s.ApplySavedLineup = [](int n) {
      manager::Lineups().SavedLineupNumber = n;
      manager::ApplySavedLineup();
      return !game::Game().GameInProgress || manager::Lineups().SavedLineupUsable;
    };
    for (int side = 1; side <= 2; ++side) {
      store::Sides().SideTeam[side] = kTeams[side];
      store::Teams(kTeams[side]).City.Set(side == 1 ? "Rivertown" : "Lakeview");
      for (int slot = 1; slot <= 30; ++slot) {
        store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        p.Team = kTeams[side];
        p.LastName.Set("Last" + std::to_string(side) + "x" + std::to_string(slot));
        p.FirstName.Set("First");
        p.ShortName.Set("Short" + std::to_string(slot));
        p.ReturnMonth = 99;
        if (slot <= 8) p.Fielding(slot + 1, 1).G = 100;
        if (slot == 9) p.Fielding(1, 1).G = 30;
      }
    }
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = kTeams[1];
  }
  void TearDown() override {
    CardServiceTable() = CardServices{};
    StoreTest::TearDown();
  }

  static game::GameCounts& C() { return game::Game().Counts; }

  static void FullCard(int side) {
    for (int spot = 1; spot <= 8; ++spot) {
      C().BattingOrder(side, spot) = spot;
      C().BattingOrderPosition(side, spot) = spot + 1;
      C().Fielders(side, spot + 1) = spot;
    }
    for (int row : {9, 10}) {
      C().BattingOrder(side, row) = 9;
      C().BattingOrderPosition(side, row) = 1;
    }
    C().Fielders(side, 1) = 9;
    game::Game().Lineup.DesignatedHitterSpot[side] = 9;
  }

  // A game before its first pitch, both cards full, people managing both sides.
  static void BeforeFirstPitch() {
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = false;
    FullCard(1);
    FullCard(2);
  }

  // The game under way with side 1 in the field, its starter having faced batters.
  static void UnderWayInTheField() {
    BeforeFirstPitch();
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    C().BattingSide = 2;
    C().FieldingSide = 1;
    C().Inning = 4;
    for (int side = 1; side <= 2; ++side) {
      g.PitchersUsedCount[side] = 1;
      g.PitchersUsed(side, 1) = 9;
      store::Sides().SidePlayers(side, 9).Pitching[3].BF = 12;
      store::Sides().SidePlayers(side, 9).Pitching[3].Outs = 9;
    }
  }

  static void Pick(int slot) { RosterScreen().SelectedPlayerSlot = slot; }

  std::string LastText() const { return dialogs_.shown.empty() ? std::string() : dialogs_.shown.back().text; }
  std::string LastTitle() const { return dialogs_.shown.empty() ? std::string() : dialogs_.shown.back().title; }
  void YesToAll(int n = 6) {
    for (int i = 0; i < n; ++i) dialogs_.yesNoAnswers.push_back(true);
  }

  static std::string PlayLine(int fromEnd) {
    const game::CurrentPlay& play = game::Game().Play;
    const int n = play.PlayLineCount - fromEnd;
    return n < 1 ? std::string() : std::string(game::TrimmedText(play.PlayLines[n].View()));
  }

  zephra::test::RecordingDialogs dialogs_;
};

}  // namespace zephra::teams::test
