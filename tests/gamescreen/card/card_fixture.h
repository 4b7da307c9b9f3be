/*
 * Builds one fixed game for the card tests and offers short helpers to change it and to read what
 * was drawn. SetUp resets the card state, installs two small position-name services and fills in
 * teams, players and counts; TearDown puts the services back. A test fetches records with Player,
 * aims the cursor with Point before it runs a card routine, then reads the items with Caption or
 * StatLabel.
 */
#pragma once

#include "gamescreen/drawing_test.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/screen_services.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::test {

// A game in the 5th: the home side (team 4) bats with Cruz (slot 5, the
// shortstop in spot 3) at the plate; the visitors' (team 3) pitcher Diaz is
// in slot 12 and their catcher Ortiz in slot 2. Cards are on.
class CardFixture : public DrawingTest {
 protected:
  static constexpr int kHome = 2;
  static constexpr int kVisitors = 1;
  static constexpr int kBatter = 5;
  static constexpr int kPitcher = 12;
  static constexpr int kCatcher = 2;

  void SetUp() override {
    DrawingTest::SetUp();
    gamescreen::ResetCardState();
    store::Setup().GameDisplayOptionMouseOverPlayerDisplay = 1;
    store::Setup().MouseOverPictureEditionSeen = 0;
    // The copy must be taken before the two services below are replaced, or TearDown would put
    // back these replacements.
    installed_ = gamescreen::ScreenServiceTable();
    gamescreen::ScreenServices& s = gamescreen::ScreenServiceTable();
    // The names sit in a static array, so the returned pointers stay valid after the call. Numbers
    // outside 0 to 12 give an empty text.
    s.PositionAbbreviation = [](int p) -> const char* {
      static const char* names[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
      return p >= 0 && p <= 12 ? names[p] : "";
    };
    // This list ends at 10, so positions 11 and 12 have an abbreviation but an empty full name.
    s.PositionName = [](int p) -> const char* {
      static const char* names[] = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base",
                                    "Shortstop", "Left Field", "Center Field", "Right Field", "DH"};
      return p >= 0 && p <= 10 ? names[p] : "";
    };
    store::Teams(4).City = "Harbor City";
    store::Teams(4).HomeForeColor = 0x0000FF;
    store::Teams(4).HomeBackColor = 0xFFFFFF;
    store::Teams(3).City = "Lakeside";
    Player(kHome, kBatter, "Luis", "Cruz");
    Player(kVisitors, kPitcher, "Ray", "Diaz");
    Player(kVisitors, kCatcher, "Tom", "Ortiz");
    game::GameCounts& c = game::Game().Counts;
    c.BattingSide = kHome;
    c.FieldingSide = kVisitors;
    c.Inning = 5;
    // Spot, batting order and CurrentBatter state the same fact and must agree: spot 3 holds slot
    // 5, which is also the current batter. A test that changes one has to change the others.
    c.BattingSpot[kHome] = 3;
    c.BattingOrder(kHome, 3) = kBatter;
    c.BattingOrderPosition(kHome, 3) = 6;
    // Fielders is indexed by position, 1 for the pitcher and 2 for the catcher, and holds slots.
    // The catcher also bats in spot 8; the pitcher gets no batting spot here.
    c.Fielders(kVisitors, 1) = kPitcher;
    c.Fielders(kVisitors, 2) = kCatcher;
    c.BattingOrder(kVisitors, 8) = kCatcher;
    c.BattingOrderPosition(kVisitors, 8) = 2;
    c.CurrentBatter = kBatter;
    c.CurrentPitcher = kPitcher;
  }
  // The services the test program installed are put back for the tests after.
  void TearDown() override {
    gamescreen::ScreenServiceTable() = installed_;
    DrawingTest::TearDown();
  }
  gamescreen::ScreenServices installed_;

  // Returns the live record, so changes made through it stay in the game. Without a first name
  // nothing is written; with one, the last name must be given too, since only the first is tested
  // for null.
  static store::PlayerRecord& Player(int side, int slot, const char* first = nullptr, const char* last = nullptr) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (first != nullptr) {
      p.FirstName = first;
      p.LastName = last;
      // The team is read from SideTeam, so that side's entry must be set before a player is named.
      p.Team = store::Sides().SideTeam[side];
      p.Season = 1987;
      p.Bats = "R";
      p.Throws = "R";
    }
    return p;
  }

  static void Point(int side, int slot) {
    store::Cursor().CurrentSide = side;
    store::Cursor().PlayerSlot = slot;
  }

  static std::string Caption(std::string_view name) { return gamescreen::GameScreen().Get(name).Caption; }
  static std::string StatLabel(int n) { return Caption(gamescreen::Item("CardStatLabel", n)); }
};

}  // namespace zephra::test
