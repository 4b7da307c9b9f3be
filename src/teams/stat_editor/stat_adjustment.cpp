/*
 * Raises or lowers the statistics in the editor's boxes by the percentage in ProjectionText. All
 * limits are tested on the projected values before the first box is written, which is why a
 * refusal leaves the boxes as they were. Only boxes change here; the player's record is untouched
 * until Save.
 */
#include "platform/dialogs.h"
#include "store/basics/numbers.h"
#include "teams/stat_editor/stat_editor.h"

namespace zephra::teams {

namespace {

// Adding 0.5 before Int rounds to the nearest whole number: 25 raised by 10 percent is 27.5 and
// becomes 28.
std::string Scaled(const std::string& box, double factor) {
  return BoxText(static_cast<double>(store::Int(BoxValue(box) * factor + 0.5)));
}

}  // namespace

bool StatEditor::AdjustRealStats(bool increase) {
  const double percent = BoxValue(ProjectionText);
  // Only a decrease is capped here, which keeps the factor above zero; an increase is held back by
  // the limits below.
  if (!increase && percent > 99) {
    platform::Tell("To much adjustment!", "");
    return false;
  }
  // 10 percent gives a factor of 1.1 upwards and 0.9 downwards.
  const double a = increase ? 1 + percent / 100 : 1 - percent / 100;
  StatEditorBoxes& b = Boxes;
  const auto total = [&b](int row) { return BoxValue(b.BatTotText[row]); };
  // 650 at-bats, walks and hit batsmen together raised by 20 percent would be 780, over 750, and
  // are refused.
  bool refused = (total(kRowAB) + total(kRowBB) + total(kRowHBP)) * a > 750 || total(kRowH) * a > 275 ||
                 total(kRowHR) * a > 99 || BoxValue(b.PitchTotText[kRowHR]) * a / 3 > 350;
  for (int pos = 1; pos <= 9; ++pos) {
    if (BoxValue(b.Gtext[pos]) * a > 200 || BoxValue(b.Etext[pos]) * a > 200) refused = true;
  }
  if (refused) {
    platform::Tell("Invalid Adjustment!", "");
    return false;
  }
  for (int row = kBatG; row <= kBatGIDP; ++row) b.BatMiscText[row] = Scaled(b.BatMiscText[row], a);
  for (int row = 1; row <= 15; ++row) {
    if (row == kPitchIP) {
      // Innings scale as the outs they stand for: 45.2 is 137 outs.
      b.PitchMiscText[row] = OutsAsInnings(static_cast<int>(store::Int(OutsFromInnings(b.PitchMiscText[row]) * a + 0.5)));
    } else {
      b.PitchMiscText[row] = Scaled(b.PitchMiscText[row], a);
    }
  }
  for (int row = 1; row <= kLineRows; ++row) {
    // Setting a total divides it between the hands again, so splits typed by hand are replaced by
    // the estimated shares.
    SetTotal(false, row, BoxValue(Scaled(b.BatTotText[row], a)));
    SetTotal(true, row, BoxValue(Scaled(b.PitchTotText[row], a)));
  }
  for (int pos = 1; pos <= 9; ++pos) {
    // Pointers to members let one loop scale eight fielding columns alike.
    for (auto column : {&StatEditorBoxes::Gtext, &StatEditorBoxes::GStext, &StatEditorBoxes::Etext,
                        &StatEditorBoxes::POtext, &StatEditorBoxes::Atext, &StatEditorBoxes::DPtext,
                        &StatEditorBoxes::TPtext, &StatEditorBoxes::Greattext}) {
      (b.*column)[pos] = Scaled((b.*column)[pos], a);
    }
  }
  UpdateAverageLabels();
  return true;
}

}  // namespace zephra::teams
