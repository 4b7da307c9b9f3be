#pragma once

#include <string>
#include <string_view>

#include "store/state/cursors.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"

// What the parts of the second screen's game page read of a side: its
// team, its players, their statistics lines through the shared cursors.
namespace zephra::gamescreen::dual {

inline constexpr int kRealSet = 1;
inline constexpr int kReplaySet = 2;
inline constexpr int kGameSet = 3;

// The side's team, or an empty record for a side without one.
const store::TeamRecord& Club(int side);
const store::PlayerRecord& Player(int side, int slot);
bool ValidSlot(int slot);
std::string Trim(std::string_view text);
std::string Letter(std::string_view raw);

// The cursors as they were, put back when this ends.
class KeptCursors {
 public:
  KeptCursors() : kept_(store::Cursor()) {}
  ~KeptCursors() { store::Cursor() = kept_; }
  KeptCursors(const KeptCursors&) = delete;
  KeptCursors& operator=(const KeptCursors&) = delete;

 private:
  store::Cursors kept_;
};

// Runs the batting or pitching line of `slot` of `side` for `statSet`.
void BattingLineOf(int side, int slot, int statSet);
void PitchingLineOf(int side, int slot, int statSet);

// Hits, walks, ... against the pitcher by left- plus right-handers of a stat set.
int AgainstTotal(const store::PlayerRecord& p, int statSet, std::int16_t store::BattingStatLine::*field);
int AgainstTotal(const store::PlayerRecord& p, int statSet, std::uint8_t store::BattingStatLine::*field);

// "SS", "P", "DH": the abbreviation of a lineup position.
std::string PositionName(int position);
// The estimated pitch count as the bullpen and lineup show it: the number,
// with "-s" when it is a guess from the pitcher's season.
int Estimate(int side, int slot);
std::string EstimateText(int side, int slot);
bool EstimatesShown();

}  // namespace zephra::gamescreen::dual
