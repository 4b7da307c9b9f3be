#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "gamescreen/photos/generic_pictures.h"
#include "store/records/indexed_array.h"

// What the player card `BBPLAYER` shows and keeps while it is loaded: the
// texts and colours of its labels by control name, its grids, the picture
// and the window's own flags. The display operations fill it; the window
// copies it onto its controls.
namespace zephra::teams {

inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kWhite = 16777215;
inline constexpr std::int32_t kYellow = 65535;  // blue-green-red, as the records keep colours
inline constexpr std::int32_t kNoColor = -1;

struct CardLabel {
  std::string Text;
  std::string ToolTip;
  bool Visible = true;
  bool Centred = false;  // centred under `PLAYERLABEL`
  std::int32_t Fore = kNoColor;
  std::int32_t Back = kNoColor;
};

// A grid of the card: row 0 its headings, column 0 its row labels. A row of
// height 0 is hidden; widths and heights are twips.
struct CardGrid {
  std::vector<std::vector<std::string>> Cells;
  std::vector<int> Widths;
  std::vector<int> Heights;
  std::string ToolTip;
  int FixedRows = 1;  // rows drawn as headings: 0 or 1
  std::vector<int> LeftColumns;  // columns read from the left even when they hold numbers
  void Clear(int rows, int cols, int rowHeight);
  // Widths as shares of the grid's designed width, rounded to whole twips.
  void ShareWidths(int designWidth, std::initializer_list<double> shares);
  // The grid's width: the sum of its column widths.
  int Width() const;
  std::string& Cell(int row, int col) { return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
  const std::string& Cell(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }
};

// The "Manager" tab's usage check boxes as `DisplayPlayer` leaves them.
struct CardUsageChecks {
  bool InjuryExemptEnabled = false;
  bool DeactivateOverTargetAB = false;
  bool DeactivateOverTargetIP = false;
  bool InjuryExempt = false;
  bool ConservativeBaseRunning = false;
  bool NoComputerGMActivate = false;
  bool TargetBoxesHidden = false;
};

// The card's colours: `AccentShape3` and what copies it.
struct CardColors {
  std::int32_t AccentFill = kBlack;    // `AccentShape3`'s fill
  std::int32_t AccentBorder = kWhite;  // its border
  std::int32_t GridFixedFore = kWhite; // fixed cells of every statistics grid
  std::int32_t GridFixedBack = kBlack;
  std::int32_t ThirdColorLine = kBlack;
  std::int32_t FieldingMouseOverFore = kBlack;
  std::int32_t FieldingMouseOverBack = kWhite;
  std::string PlayerLabelFont = "Arial";
};

// The picture beside the header: the player's own photo, or else the drawn
// picture for his position and hand.
struct CardPicture {
  std::string PhotoPath;  // the file shown
  bool OwnPhoto = false;
  gamescreen::GenericPicture Drawn = gamescreen::GenericPicture::BatterRight;
  double HeightRatio = 1.5;  // height over width
};

// Where `FieldingMouseOverLabel` sits: its gap right of `RangeGrid` and its
// side, in twips.
inline constexpr int kFieldingMarkActivationGap = 30;
inline constexpr int kFieldingMarkFieldingGap = 10;
struct FieldingMarkPlace {
  int GapTwips = kFieldingMarkActivationGap;
  int SideTwips = 0;  // 0: as its text needs
};

struct PlayerCardState {
  // The window's own flags.
  bool SkipNextActivate = false;
  bool SuppressTabClick = false;
  bool SuppressHistoryEvents = false;
  bool SuppressGameLogEvents = false;
  int OpeningPitchCount = 0;
  // The shown player's career record lacks his season: the career rows add it.
  bool CareerSeasonMissing = false;

  std::string Caption;
  int CurrentTab = 0;  // `SSTab1`
  int VsTeamTab = 0;   // 0 "Batting", 1 "Pitching"
  std::vector<std::string> PlayerList;
  std::vector<std::string> OpponentList;
  std::vector<int> OpponentListTeams;  // the team of each opponent-list entry; entry 0 "All Teams"
  std::vector<std::string> CareerHints;  // messages shown, for the window (title "Did You Know?")

  std::map<std::string, CardLabel, std::less<>> Labels;
  CardUsageChecks Usage;
  CardColors Colors;
  FieldingMarkPlace FieldingMark;
  CardPicture Picture;
  store::Array1<std::string, 0, 24> RatingValues;
  store::Array1<std::string, 0, 24> RatingNames;
  CardGrid BATgrid;
  store::Array1<CardGrid, 1, 2> BATLR;
  // The other statistics grids, by control name ("PITCHgrid", "pitchLR(1)",
  // "SpecialGrid", "vsTeamBatGrid", ...).
  std::map<std::string, CardGrid, std::less<>> Grids;
};

PlayerCardState& PlayerCard();
void ResetPlayerCard();

// The label of a control name, created empty on first use.
CardLabel& Label(std::string_view name);

// The grid of a control name, created empty on first use.
CardGrid& Grid(std::string_view name);

}  // namespace zephra::teams
