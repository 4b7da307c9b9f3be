#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/records/indexed_array.h"

// The boxes of the player statistics editor as texts, by control name, and
// the readings of their texts.
namespace zephra::teams {

template <int Rows>
using BoxColumn = store::Array1<std::string, 1, Rows>;

// Rows of the batting and pitching totals blocks.
inline constexpr int kLineRows = 11;
enum LineRow { kRowAB = 1, kRowH, kRow2B, kRow3B, kRowHR, kRowRBI, kRowBB, kRowK, kRowHBP, kRowSH, kRowSF };
// Rows of the pitching counters.
enum PitchRow {
  kPitchG = 1, kPitchGS, kPitchGF, kPitchCG, kPitchIP, kPitchR, kPitchER, kPitchWP, kPitchBK,
  kPitchW, kPitchL, kPitchSv, kPitchSvOpp, kPitchSh, kPitchHold
};
// Rows of the batting counters.
enum BatRow { kBatG = 1, kBatR, kBatSB, kBatCS, kBatGIDP, kBatGrandSlams };

struct StatEditorBoxes {
  BoxColumn<6> BatMiscText;
  BoxColumn<kLineRows> BatTotText, BatVsLeftText, BatVsRightText;
  BoxColumn<15> PitchMiscText;
  BoxColumn<kLineRows> PitchTotText, PitchVsLeftText, PitchVsRightText;
  BoxColumn<9> Gtext, GStext, FldInnText, POtext, Atext, Etext, DPtext, TPtext, Greattext, RangeText;
  std::string ArmOFText, ArmCText, PBText, SbVsPitcherText, CSVsPitcherText, SBvsCatcherText, CSvsCatcherText,
      BaseRunText, BuntText, HitAndRunText;
};

// Every box's control name ("BatTotText(3)", "PBText"), batting, pitching,
// fielding, then the single boxes.
const std::vector<std::string>& StatEditorBoxNames();

// The box of a control name; nullptr for a name the editor has no box for.
std::string* FindBox(StatEditorBoxes& boxes, std::string_view control);

// A box read as a number: its leading number, 0 when it holds none.
double BoxValue(const std::string& text);

// Innings written from outs recorded: whole innings, a point and the outs
// left over (371 gives "123.2", 1 gives "0.1").
std::string OutsAsInnings(int outs);

// Outs recorded from innings text: whole innings × 3, plus the value of the
// last character when the innings are not whole (45.2 gives 137).
int OutsFromInnings(const std::string& text);

// Innings text whose outs are unambiguous: whole, or one digit 0..2 after
// the point ("45.2"; not "45.7" nor "45.25").
bool InningsThirdsValid(const std::string& text);

}  // namespace zephra::teams
