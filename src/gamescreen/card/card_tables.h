#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// The two fixed-width statistics tables of the pop-up player card: the
// season, replay (or playoff) and today's rows, the rates, and the split or
// fielding rows below them.
namespace zephra::gamescreen {

struct CardTables {
  std::string Heading1;
  std::array<std::string, 3> Rows1;  // stat sets 1..3
  std::string Heading2;
  std::array<std::string, 2> Rows2;
  std::array<std::string, 2> Extra;  // split rows, or a fielder's fielding heading and row
};

// Where the cards window's tables part from the pop-up card's.
struct CardTableRules {
  // Today's G and GS stand only for the starter or once he has thrown a pitch.
  bool GameCountsNeedAPitch = false;
  // With career statistics on, a pitcher's career row replaces today's even after his first pitch.
  bool PitcherCareerAfterPitching = false;
  // A pitcher's career row stands when his career record counts pitching games
  // or he has pitched more than one replay game, not on their sum.
  bool PitcherCareerOnRecordOrReplayGames = false;
  // The wide steals heading and the rows' blank follow the real and replay
  // seasons; in a playoff game only the playoff row's blank follows its own count.
  bool PlayoffStealsWidenOnlyTheirRow = false;
  // Closes the batter's " R", " C" and " P" rate-row prefixes, so the rates stand under their headings.
  std::string_view HitterRatePrefixEnd;
};
inline constexpr CardTableRules kPopUpCardRules{};
inline constexpr CardTableRules kCardsWindowRules{true, true, true, true, " "};

// The value's trimmed text right-aligned in `width` characters.
std::string Column(std::string_view text, int width);
std::string Column(long long value, int width);

// The career line that replaces today's row; empty without a career.
std::string CareerLine(const store::PlayerRecord& p, bool pitcher, const CardTableRules& rules = kPopUpCardRules);

// The tables of the player at (side, slot). A pitcher's come from his
// pitching; a batter gets his splits, a fielder at 1..9 his fielding row.
// Moves the cursors StatSet, CurrentSide and PlayerSlot.
CardTables PitcherTables(int side, int slot, const CardTableRules& rules = kPopUpCardRules);
CardTables HitterTables(int side, int slot, bool batter, int position,
                        const CardTableRules& rules = kPopUpCardRules);

}  // namespace zephra::gamescreen
