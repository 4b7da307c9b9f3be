#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "exchange/files/posting/pitcher_usage.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/box_score_text.h"

// The player statistics of an imported game: each box entry of a side is
// matched to a roster slot of the team loaded in the side and its cells are
// credited to that player's replay lines (or, for a playoff game, his
// playoff record). The fatigue and availability effects of the same entries
// and the team totals are the posting's other steps.
namespace zephra::exchange::files {

// What the posting knows of the game before the players are credited.
struct CreditGame {
  std::filesystem::path League;  // the league folder the game is posted into
  bool Playoff = false;
  int SeasonMonthIndex = 0;  // April = 1; other months credit no monthly counter
  int WinningSide = 0;
  int LosingSide = 0;
  int WinningPitcherSlot = 0;
  int LosingPitcherSlot = 0;
  int SavePitcherSlot = 0;
};

struct SideCredits {
  bool SideRefused = false;        // the side or its team number is not valid: nothing credited
  AppearanceMarks Appeared{};      // roster slots matched by an entry
  EntrySlots EntrySlot{};          // the slot each entry 1..25 matched, 0 when none
  std::vector<int> Implausible;    // matched entries passed over as implausible
  std::vector<int> Traded;         // entries handed to UpdateTradedPlayer
  std::vector<int> Refused;        // entries whose cells cannot be posted
};

// Credits the box entries 1..25 of `side` (1 or 2), whose team is loaded in
// that side. Cells above their limits are set to 0 in the box, as the box
// file is then written.
SideCredits CreditSidePlayers(int side, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text,
                              const CreditGame& game);

}  // namespace zephra::exchange::files
