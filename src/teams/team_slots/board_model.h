#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/teams/team_record.h"

// The Team Rosters board as data: which slots show, in which column and
// order, with which text and colours. The window only places it.
namespace zephra::teams {

// The twelve display columns, league row 1's six then row 2's six.
std::array<int, 12> BoardDivisionOrder(bool reversed);

// True when any team of the league has a replay game: then every tile shows
// replay records.
bool BoardShowsReplay();

// The sort key of a slot: its winning share in thousandths, lowered by the
// losses when it has no win, 1000 more when shown, and for a team in use
// 1300 more less its team number (so a lower number comes first on a tie).
double TileOrderKey(const store::TeamRecord& team, int teamNumber, bool replay, bool shown);

struct BoardTile {
  int Tile = 0;  // 1..80, 201..240: the tile's own number
  int Team = 0;  // the slot behind it
  int Division = 0;
  int Place = 0;  // 1..10 from the top of its column
  bool Open = false;
  std::string Text;
  std::int32_t Fill = 0;  // 0x00BBGGRR
  std::int32_t Border = 0;
  std::int32_t TextColor = 0;
};

struct BoardColumn {
  int Division = 0;
  int Row = 0;       // league row 1 or 2
  int Position = 0;  // 1.. from the left of its row
  std::string Heading;
};

struct Board {
  std::array<int, 13> DivisionTeamCount{};  // by division 1..12
  std::array<int, 3> RowDivisionCount{};    // by league row 1..2
  int MaxRowDivisions = 0;
  bool Replay = false;
  bool NarrowFont = false;  // six divisions in a row
  // A heading's width as a share of its league row's width.
  double ColumnShare = 0.97 / 4;
  std::vector<BoardColumn> Columns;
  std::vector<BoardTile> Tiles;
  std::string League1;
  std::string League2;
};

// The board of the open league's tables; it also leaves `StatSet` at the
// record kind shown. Negative third colours are made black in `Managers`.
Board BuildBoard(bool showOpenSlots, bool reversed);

// The board's text of a recent league folder: its first three characters,
// and "..." with its last folder's name when the last separator (a final
// one left aside) stands third or later.
std::string RecentLeagueText(std::string_view folder);

}  // namespace zephra::teams
