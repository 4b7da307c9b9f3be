/*
 * Answers the small questions the decision dialogs share by reading the game state, the side's
 * roster and the league rules anew on each call, with nothing cached here. Messages, questions and
 * the beep are passed on to the current dialogs and game view. RemotePitcherBattingSpot is the
 * exception among the reads, since it writes the pitcher's batting spot into the game state.
 */
#include "manager/dialogs/dialog_facts.h"

#include <algorithm>
#include <array>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/photos/picture_lookup.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

std::string Trimmed(std::string_view raw) { return std::string(platform::TrimmedText(raw)); }

}  // namespace

bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// Neither side nor slot is checked here or in the name helpers; callers test a slot that may be 0
// with ValidSlot first.
const store::PlayerRecord& Man(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

std::string LastName(int side, int slot) { return Trimmed(Man(side, slot).LastName.Raw()); }

std::string FirstAndLast(int side, int slot) {
  return Trimmed(Man(side, slot).FirstName.Raw()) + " " + LastName(side, slot);
}

std::string ThirdName(int side, int slot) { return Trimmed(Man(side, slot).ShortName.Raw()); }

std::string City(int side) { return Trimmed(store::Teams(store::Sides().SideTeam[side]).City.Raw()); }

std::string_view PositionAbbreviation(int position) {
  if (position < 0 || position > 12) return {};
  return narration::kPositionAbbreviations[position];
}

std::string_view PositionName(int position) {
  if (position < 0 || position > 12) return {};
  return narration::kPositionNames[position];
}

bool WithoutPosition(int position) { return position == 0 || position == kPinchHitter || position == kPinchRunner; }

int BattingSpotOf(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == slot) return spot;
  }
  return 0;
}

int PitcherSpotAhead(int side, int pitcherSpot) {
  if (pitcherSpot < 1 || pitcherSpot > 9) return 0;
  int spot = game::Game().Counts.BattingSpot[side];
  // A batter due outside 1..9 is taken as the leadoff man.
  if (spot < 1 || spot > 9) spot = 1;
  // Looks at three batters, the fewest that can come up in a full inning. With spot 8 due and the
  // pitcher in spot 1, the walk is 8, 9, 1 and the answer is 3.
  for (int ahead = 1; ahead <= 3; ++ahead) {
    if (spot == pitcherSpot) return ahead;
    // Wraps the order: 9 % 9 + 1 = 1.
    spot = spot % 9 + 1;
  }
  return 0;
}

std::string_view ShortOrdinal(int n) {
  static constexpr std::array<std::string_view, 4> kWords = {"", "1st", "2nd", "3rd"};
  return n >= 1 && n <= 3 ? kWords[n] : std::string_view();
}

std::filesystem::path PlayerPicture(int side, int slot, gamescreen::GenericPicture generic) {
  // An invalid side or slot skips the roster read and falls through to the generic picture.
  if (side >= 1 && side <= 2 && ValidSlot(slot)) {
    const std::optional<std::filesystem::path> photo = gamescreen::FindPicture(
        store::Folders().PhotoFolder, Man(side, slot).PhotoFile.Raw(), gamescreen::PictureKind::PlayerPhoto);
    if (photo) return *photo;
  }
  return gamescreen::GenericPictureFile(generic);
}

void Tell(const std::string& text, const std::string& title) { platform::CurrentDialogs().ShowMessage(text, title); }

bool Ask(const std::string& text) { return Ask(text, text); }

bool Ask(const std::string& text, const std::string& title) {
  return platform::CurrentDialogs().AskYesNo(text, title);
}

void Beep() { game::CurrentGameView().Beep(); }

bool InternetGame() { return game::Game().LocalInternetSide > 0; }

void RemotePitcherBattingSpot(int side) {
  game::GameState& g = game::Game();
  if (!g.IsInternetClient || side < 1 || side > 2) return;
  int& spot = g.Lineup.DesignatedHitterSpot[side];
  for (int row = 1; row <= 9; ++row) {
    // There is no early exit, so the highest matching spot wins; with no match the old value
    // stays.
    if (g.Counts.BattingOrderPosition(side, row) == 1) spot = row;
  }
  // Applies only while the spot is still 0, so a known spot is not overwritten by the mark for a
  // pitcher who does not bat.
  if (g.Rules.SideUsesDH[side] && spot == 0) spot = kPitcherBatsNot;
}

bool HideReal() { return store::League().LeagueRules.HideRealStats != 0; }

bool AnalysisShown() { return store::League().LeagueRules.GameScreenOption != 0; }

bool AmongUsed(int side, int slot) {
  const game::GameState& g = game::Game();
  // The count is capped at 30, so a larger one still searches the first 30 entries, whereas
  // LastUsed answers 0 for it.
  for (int i = 1; i <= std::min(g.PitchersUsedCount[side], 30); ++i) {
    if (g.PitchersUsed(side, i) == slot) return true;
  }
  return false;
}

int LastUsed(int side) {
  const game::GameState& g = game::Game();
  const int n = g.PitchersUsedCount[side];
  return n >= 1 && n <= 30 ? g.PitchersUsed(side, n) : 0;
}

}  // namespace zephra::manager::dialogs
