/*
 * Settles whether a pitcher leaving the mound may stay on as designated hitter, and which spot the
 * pitcher takes when the designated hitter goes into the field. PitcherToHitterOffer comes first,
 * because it finds the pitcher's spot that KeepPitcherAsHitter then turns over; both keep their
 * result in the shared lineup state. PitcherSpotRows and ChooseNewPitcherSpot serve the list for
 * the second question.
 */
#include "manager/dialogs/hitter_questions.h"

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"

namespace zephra::manager::dialogs {

std::string PitcherToHitterOffer(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A reference, so the spot found below is stored in the game even when no offer follows. Only 0
  // starts the search; other values are left alone.
  int& pitcherSpot = g.Lineup.DesignatedHitterSpot[side];
  if (pitcherSpot == 0) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(side, spot) == 1) pitcherSpot = spot;
    }
  }
  int& keptSpot = g.Lineup.PitcherDHSpot[side];
  // A kept spot that no longer belongs to a designated hitter is dropped, or it would block the
  // offer below.
  if (keptSpot >= 1 && keptSpot <= 9 && c.BattingOrderPosition(side, keptSpot) != kDesignatedHitter) keptSpot = 0;
  const int pitcher = c.Fielders(side, 1);
  const bool offered = ValidSlot(pitcher) && BattingSpotOf(side, pitcher) != 0 && g.Rules.SideUsesDH[side] &&
                       g.Lineup.UseDHThisGame && pitcherSpot <= 9 && !(keptSpot >= 1 && keptSpot <= 9) &&
                       store::League().LeagueRules.ReliefRuleOption != 0;
  if (!offered) return {};
  return "Leave " + LastName(side, pitcher) + " in the game as the DH?";
}

void KeepPitcherAsHitter(int side) {
  game::GameState& g = game::Game();
  int& pitcherSpot = g.Lineup.DesignatedHitterSpot[side];
  if (pitcherSpot < 1 || pitcherSpot > 9) return;
  g.Lineup.PitcherDHSpot[side] = pitcherSpot;
  g.Counts.BattingOrderPosition(side, pitcherSpot) = kDesignatedHitter;
  // Comes last because pitcherSpot refers to the game's own field, and the two lines above still
  // need the old value.
  pitcherSpot = kPitcherBatsNot;
}

std::vector<std::string> PitcherSpotRows(int side) {
  const game::GameCounts& c = game::Game().Counts;
  std::vector<std::string> rows;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    // An empty spot still gets a row, so the row order matches the batting spots.
    const std::string name = ValidSlot(slot) ? LastName(side, slot) : std::string();
    rows.push_back(" " + std::to_string(spot) + " " + platform::Padded(name, 15) +
                   std::string(PositionAbbreviation(c.BattingOrderPosition(side, spot))));
  }
  return rows;
}

int ChooseNewPitcherSpot(int hitterSpot, int spot) {
  if (spot == hitterSpot) {
    Tell("You must select a different location!", "You must select a different location!");
    return 0;
  }
  if (spot < 1 || spot > 9) return 0;
  constexpr const char* kQuestion = "If the DH plays the field you will lose your DH, make this change?";
  // Losing the designated hitter cannot be undone: the question warns.
  return platform::CurrentDialogs().AskYesNoWith(platform::DialogIcon::Critical, kQuestion, "Play without a DH?") ? spot
                                                                                                                  : 0;
}

}  // namespace zephra::manager::dialogs
