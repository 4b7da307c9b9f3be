/*
 * Opens the quick bullpen, sits warming pitchers down again and carries out a trip to the mound. A
 * click first passes its guards, which beep and stop it; then the side is written to the shared
 * cursor and substitution state for the window that opens, and the screen is redrawn. Warm-up
 * progress lives in `BullpenStatus` and `WarmUpCount`: `WarmUpStep` moves both on, "sit all"
 * clears both. A mound trip takes one such step and then words the pitcher's fatigue from his
 * pitches against today's limit.
 */
#include "gamescreen/substitutions/bullpen_tools.h"

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

void Beep() { game::CurrentGameView().Beep(); }

bool InternetGame() { return game::Game().LocalInternetSide > 0; }

// A person may open the side's bullpen on this machine now.
bool BullpenOpen(int side) {
  // `HumanSubsOnly` lets a person into a computer manager's bullpen too. In an internet game the
  // side must also be the local one and have the call.
  const game::GameState& g = game::Game();
  const bool person = g.SideManagerType[side] == game::ManagerType::Human || store::Setup().HumanSubsOnly == 1;
  const bool ours = !InternetGame() || (g.LocalInternetSide == side && g.Turns.SideToCall == g.LocalInternetSide);
  return person && ours;
}

void ShowBullpen(int side) {
  // Both are set before the window opens, and they stay on this side after it closes.
  store::Cursor().CurrentSide = side;
  Substitutions().BullpenSide = side;
  SubstitutionServiceTable().ShowBBQUICKBULLPEN();
}

// Takes a fresh draw on every call, so adding or moving a call shifts the draws after it.
bool Hits(int n) { return store::RandomInt(n) == 1; }

// A pitcher's warm-up counts that cost him 5 pitches of today's limit.
bool Tiring(int count) { return count >= 7 && count <= 22 && (count - 7) % 3 == 0; }

}  // namespace

void BullpenMenuClick(int side) {
  if (side < 1 || side > 2 || !BullpenOpen(side)) {
    Beep();
    return;
  }
  ShowBullpen(side);
  ArrangeGameScreen();
  game::GameView& view = game::CurrentGameView();
  if (side == 1) view.DisplayBallpark();
  view.RefreshGameScreen();
}

void BullpenListClick(int side) {
  // Unlike the menu entry, a row of the list is also refused while the offence's box is up.
  if (side < 1 || side > 2 || !BullpenOpen(side) || OffenceBoxShown()) {
    Beep();
    return;
  }
  ShowBullpen(side);
  game::CurrentGameView().RefreshGameScreen();
}

void SitAllCommandClick() {
  if (TurnLightRed() && InternetGame()) {
    Beep();
    return;
  }
  const game::GameCounts& c = game::Game().Counts;
  // The side is read from the first button's caption: one ending in "Hit" means the offence is
  // calling. The length test comes first because `compare` throws when its start lies past the end
  // of the string.
  const std::string& first = GameScreen().Get("Command2(1)").Caption;
  const bool offence = first.size() >= 3 && first.compare(first.size() - 3, 3, "Hit") == 0;
  Substitutions().BullpenSide = offence ? c.BattingSide : c.FieldingSide;
  SitAllCommandChosen();
}

void SitAllCommandChosen() {
  if (TurnLightRed() && InternetGame()) {
    Beep();
    return;
  }
  constexpr const char* kQuestion = "Sit all pitchers currently warming?";
  if (!platform::CurrentDialogs().AskYesNo(kQuestion, kQuestion)) return;
  game::GameState& g = game::Game();
  // A reference, so in an internet game the local side replaces whatever `BullpenSide` held
  // before.
  int& side = Substitutions().BullpenSide;
  if (InternetGame()) side = g.LocalInternetSide;
  if (side < 1 || side > 2) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // The count goes back to zero with the status, so a pitcher who gets up again starts his
    // warm-up over. Pitches already taken off his limit are not given back.
    g.Players.BullpenStatus(side, slot) = 0;
    g.Players.WarmUpCount(side, slot) = 0;
  }
  game::CurrentGameView().RefreshGameScreen();
  if (InternetGame()) SubstitutionServiceTable().SendLineup();
}

int WarmUpNeed(int side, int slot) {
  const store::PitchingStatLine& season = store::Sides().SidePlayers(side, slot).Pitching[1];
  // The added 1 avoids a division by zero and asks for a longer record: 20 starts in 20 games give
  // 0.952 and need 4 steps, 4 in 4 give 0.8 and need 3, 3 in 3 give exactly 0.75 and need 2.
  const double starts = static_cast<double>(season.GS) / (season.G + 1);
  if (starts > 0.95) return 4;
  return starts > 0.75 ? 3 : 2;
}

void WarmUpStep() {
  game::SideGameTables& players = game::Game().Players;
  store::SideFatigueTables& fatigue = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      int& count = players.WarmUpCount(side, slot);
      if (players.BullpenStatus(side, slot) > 0) ++count;
      // Tested after the count has risen, so the step that reaches the need already makes him warm
      // (2).
      if (count >= WarmUpNeed(side, slot)) players.BullpenStatus(side, slot) = 2;
      std::int32_t& limit = fatigue.PitchLimitToday(side, slot);
      // A count climbing from 7 to 22 is charged at 7, 10, 13, 16, 19 and 22, 30 pitches in all. A
      // limit under 5 is left alone, so it never turns negative here.
      if (Tiring(count) && limit >= 5) limit -= 5;
    }
  }
}

std::string FatiguePhrase(int pitchesThrown, int pitchLimit) {
  // Drawn even when the phrase chosen below has no use for the verb.
  const int verbDraw = store::RandomInt(10);
  const std::string verb = verbDraw <= 3 ? "appears " : verbDraw <= 6 ? "seems " : "looks ";
  int noise = 0;
  if (Hits(5)) {
    // The first draw has its own statement because C++ does not fix which operand of a subtraction
    // is evaluated first.
    const int first = store::RandomInt(5);
    noise = first - store::RandomInt(5);
  }
  // Pitches beyond the limit, with the noise added: 95 thrown on a limit of 90 without noise give
  // 5, the "tired" band. Within a band each later hit overwrites the phrase, so the last one wins.
  const int margin = noise + pitchesThrown - pitchLimit;
  std::string phrase;
  if (margin >= 15) {
    phrase = "is very tired";
    if (Hits(2)) phrase = verb + "very tired";
    if (Hits(20)) phrase = "has a sore arm";
    const bool hit = Hits(3);
    // The extra draw is made only when `hit` is true.
    if (hit && pitchesThrown > pitchLimit + 20 + store::RandomInt(20)) phrase = "has a sore arm";
  } else if (margin >= 4) {
    phrase = "is tired";
    if (Hits(2)) phrase = verb + "tired";
    if (Hits(5)) phrase = "is out of gas";
  } else if (margin >= -3) {
    phrase = "may be tired";
    if (Hits(2)) phrase = "might be tired";
    if (Hits(5)) phrase = "may be out of gas";
    if (Hits(2)) {
      phrase = "is tiring";
      if (Hits(2)) phrase = verb + "to be tiring";
      if (Hits(5)) phrase = "has a bit left";
      if (Hits(10)) phrase = "has some left";
    }
  } else if (margin >= -20) {
    phrase = "is okay";
    if (Hits(2)) phrase = "is fine";
    if (Hits(2)) phrase = verb + "okay";
    if (Hits(2)) phrase = verb + "fine";
  } else {
    phrase = "is strong";
    if (Hits(2)) phrase = verb + "strong";
  }
  return phrase;
}

void MoundTripClick() {
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  const store::SetupRecord& setup = store::Setup();
  const bool allowed = setup.ComputerManagesBothDefenses == 1 || g.Turns.SideToCall == side || setup.HumanSubsOnly == 1;
  if (TurnLightRed() || !allowed) {
    Beep();
    return;
  }
  // One trip per pitcher: the count returns to zero when a reliever is brought in.
  if (g.Rules.MoundTripCount > 0) {
    platform::CurrentDialogs().ShowMessage("You may not make a trip to the mound unless you replace the pitcher!",
                                           "Warning!");
    return;
  }
  if (store::League().LeagueRules.MoundTrips != 0) {
    // A reference, so the trip is taken off the side's own stock; without the league's limit the
    // stock is not touched.
    int& left = g.Rules.MoundTripsLeft[side];
    // With the limit on, a side without trips left makes none.
    if (left <= 0) {
      platform::CurrentDialogs().ShowMessage("You have no mound trips left!", "Warning!");
      return;
    }
    --left;
  }
  ++g.Rules.MoundTripCount;
  // The internet client takes no warm-up step itself and raises the flag instead, before the
  // lineup is sent below.
  if (g.IsInternetClient) {
    Substitutions().RemoteMoundTripFlag = true;
  } else {
    WarmUpStep();
  }
  const int pitcher = g.Counts.Fielders(side, 1);
  store::Cursors& cursor = store::Cursor();
  g.Counts.CurrentPitcher = pitcher;
  cursor.PlayerSlot = pitcher;
  cursor.CurrentSide = side;
  // Without a valid pitcher the trip still counts, but there is no record to read and no word on
  // his fatigue.
  if (pitcher >= 1 && pitcher <= store::kRosterSlots) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, pitcher);
    g.Play.PitcherNameText = game::TrimmedText(p.ShortName.Raw());
    const std::string phrase =
        FatiguePhrase(g.PitchesThrown(side, pitcher), store::FatigueTables().PitchLimitToday(side, pitcher));
    platform::CurrentDialogs().ShowMessage(std::string(game::TrimmedText(p.LastName.Raw())) + " " + phrase + ".",
                                           "Mound Trip");
  }
  if (InternetGame()) SubstitutionServiceTable().SendLineup();
  ArrangeGameScreen();
  game::CurrentGameView().RefreshGameScreen();
}

}  // namespace zephra::gamescreen
