/*
 * Moves a player's statistics into the editor's text boxes and keeps the boxes consistent as they
 * change. SetBox is the entry for a change: a new total estimates the vs-left box, the vs-left box
 * gives the vs-right box as the remainder, and the average labels follow. DisplayPlayer fills the
 * boxes through the same path, then overwrites the estimates with the stored splits. The share
 * estimates also read the player's record, so DisplayPlayer must have chosen the side and slot
 * first.
 */
#include "teams/stat_editor/stat_editor.h"

#include <algorithm>

#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/stat_texts.h"
#include "teams/stat_editor/stat_editor_fields.h"

namespace zephra::teams {

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

// An empty text gives a blank, which the share rules treat as neither left nor right.
char Letter(const store::FixedText<1>& text) {
  const std::string s = text.Str();
  return s.empty() ? ' ' : s.front();
}

// The share of a batting row: at-bats, strikeouts and sacrifices take the
// at-bat share, extra-base hits and runs batted in the power share, the rest
// the hits share.
double RowShare(int row, double s, double h, double w) {
  switch (row) {
    case kRowAB:
    case kRowK:
    case kRowSH:
    case kRowSF: return s;
    case kRow2B:
    case kRow3B:
    case kRowHR:
    case kRowRBI: return w;
    default: return h;
  }
}

// Without at-bats the division is skipped and the text is fixed.
std::string Average(double hits, double atBats) {
  return atBats > 0 ? store::FormatNumber(hits / atBats, "#.000") : ".000";
}

void Clear(BoxColumn<kLineRows>& a, BoxColumn<kLineRows>& b, BoxColumn<kLineRows>& c) {
  for (int row = 1; row <= kLineRows; ++row) a[row] = b[row] = c[row] = "";
}

}  // namespace

std::string BoxText(double value) { return value == 0 ? "0" : store::PlainNumberText(value); }

// The side, slot and stat set are stored first because the change rules triggered by the fill look
// the player up through them.
void StatEditor::DisplayPlayer(int side, int slot, int statSet) {
  side_ = side;
  slot_ = slot;
  statSet_ = statSet;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
  ToolsEnabled = statSet == 1;
  Caption = "Statistics Editor - " + name + "       Bats: " + p.Bats.Str() + "  Throws: " + p.Throws.Str();
  StatTypeLabel = std::string("  ") + (statSet == 1 ? "Real Statistics" : "Replay Statistics") + "\n" + name + "  ";
  StatEditorBoxes& b = Boxes;
  b.BaseRunText = Number(p.BaseRun);
  // The record holds this rating 100 higher than the box shows: 112 appears as 12.
  b.BuntText = Number(p.BuntSac - 100);
  b.HitAndRunText = Number(p.HitAndRun);
  // The steal boxes are emptied for the real set, so numbers of a replay set shown before do not
  // linger.
  StealsShown = statSet == 2;
  b.SbVsPitcherText = b.CSVsPitcherText = b.SBvsCatcherText = b.CSvsCatcherText = "";
  if (StealsShown) {
    b.SbVsPitcherText = Number(p.StolenVsPitcher[statSet]);
    b.CSVsPitcherText = Number(p.CaughtStealingVsPitcher[statSet]);
    b.SBvsCatcherText = Number(p.StolenVsCatcher[statSet]);
    b.CSvsCatcherText = Number(p.CaughtStealingVsCatcher[statSet]);
  }
  SetPresets();

  // Filled in the order totals, vs-left, vs-right, each through its change
  // rule, so every box ends with its stored value.
  const auto fill = [this](bool pitching, const store::BattingStatLine& left, const store::BattingStatLine& right) {
    // Builds the control names that SetBox looks up, such as "BatTotText(3)".
    const std::string prefix = pitching ? "Pitch" : "Bat";
    for (int row = 1; row <= kLineRows; ++row) {
      // This also writes estimated splits, which the two loops below replace with the stored ones.
      SetBox(prefix + "TotText(" + Number(row) + ")",
             Number(kLineFields[row].Get(left) + kLineFields[row].Get(right)));
    }
    for (int row = 1; row <= kLineRows; ++row) {
      SetBox(prefix + "VsLeftText(" + Number(row) + ")", Number(kLineFields[row].Get(left)));
    }
    for (int row = 1; row <= kLineRows; ++row) {
      SetBox(prefix + "VsRightText(" + Number(row) + ")", Number(kLineFields[row].Get(right)));
    }
  };
  // The change rules read other rows of these columns while the fill is running, so the previous
  // player's numbers have to go first.
  Clear(b.BatTotText, b.BatVsLeftText, b.BatVsRightText);
  fill(false, p.Batting(statSet, 1), p.Batting(statSet, 2));
  for (int row = 1; row <= 6; ++row) b.BatMiscText[row] = Number(kBatMiscFields[row].Get(p.BattingExtra[statSet]));

  Clear(b.PitchTotText, b.PitchVsLeftText, b.PitchVsRightText);
  const store::PitchingStatLine& line = p.Pitching[statSet];
  for (int row = 1; row <= 15; ++row) {
    b.PitchMiscText[row] = row == kPitchIP ? (line.Outs == 0 ? "" : OutsAsInnings(line.Outs))
                                           : Number(kPitchMiscFields[row].Get(line));
  }
  fill(true, p.Against(statSet, 1), p.Against(statSet, 2));
  // Blanks the box directly instead of through SetBox, so no change rule runs and the splits just
  // filled stay as they are.
  const auto emptyZero = [](std::string& box) {
    if (BoxValue(box) == 0) box.clear();
  };
  for (int row = 1; row <= 14; ++row) emptyZero(b.PitchMiscText[row]);
  for (int row = 1; row <= kLineRows; ++row) emptyZero(b.PitchTotText[row]);
  for (int row = 1; row <= kLineRows; ++row) emptyZero(b.PitchVsLeftText[row]);
  for (int row = 1; row <= kLineRows; ++row) emptyZero(b.PitchVsRightText[row]);

  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = p.Fielding(pos, statSet);
    for (const FieldingBox& box : kFieldingBoxes) {
      const int value = box.Stat.Get(f);
      // Putouts and assists appear only when positive, the other fielding counts whenever they are
      // not zero.
      const bool countsOnlyAbove = box.Column == &StatEditorBoxes::POtext || box.Column == &StatEditorBoxes::Atext;
      (b.*box.Column)[pos] = (countsOnlyAbove ? value > 0 : value != 0) ? Number(value) : "";
    }
    b.RangeText[pos] = p.Range[pos] != 0 ? Number(p.Range[pos]) : "";
    // The real set keeps whole innings, the replay set outs: 100 innings show as "100.0", but 100
    // outs as "33.1".
    const int innings = statSet == 1 ? p.InningsAtPosition[pos] : p2.OutsAtPosition(pos, 2);
    b.FldInnText[pos] = innings <= 0 ? "" : statSet == 1 ? Number(innings) + ".0" : OutsAsInnings(innings);
  }
  b.PBText = p.PassedBalls[statSet] != 0 ? Number(p.PassedBalls[statSet]) : "";
  b.ArmOFText = p.OutfieldArm != 0 ? Number(p.OutfieldArm) : "";
  b.ArmCText = p.CatcherArm != 0 ? Number(p.CatcherArm) : "";
  UpdateAverageLabels();
}

// The box's address tells which rule applies. A vs-right box or any other box is stored without
// further effect, so a vs-right value may differ from total less vs-left.
void StatEditor::SetBox(std::string_view control, std::string_view text) {
  std::string* box = FindBox(Boxes, control);
  if (box == nullptr) return;
  *box = std::string(text);
  for (int row = 1; row <= kLineRows; ++row) {
    if (box == &Boxes.BatTotText[row]) BattingTotalChanged(row);
    if (box == &Boxes.PitchTotText[row]) PitchingTotalChanged(row);
    if (box == &Boxes.BatVsLeftText[row]) VsLeftChanged(false, row);
    if (box == &Boxes.PitchVsLeftText[row]) VsLeftChanged(true, row);
  }
}

// Estimates how much of a batting total came against left-handers from the side he bats on and how
// regularly he plays. A right-handed batter with 600 at-bats and 149 real games has 600 / 150 =
// 4.0 per game, so his at-bat share is 0.31 + 0.005 = 0.315: 189 against left-handers and 411
// against right-handers.
void StatEditor::BattingTotalChanged(int row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  const char bats = Letter(p.Bats);
  double s = bats == 'L' ? 0.24 : bats == 'R' ? 0.31 : 0.26;
  const double atBatTotal = BoxValue(Boxes.BatTotText[kRowAB]);
  // Other rows start from the at-bat split now in the boxes, typed or estimated, so the at-bat row
  // should be set before them.
  if (row != kRowAB && atBatTotal > 0) s = BoxValue(Boxes.BatVsLeftText[kRowAB]) / atBatTotal;
  double h = 0, w = 0;
  if (bats == 'L' || bats == 'R') {
    // The added game avoids a division by zero for a player without games. Games come from the
    // real set even when the replay set is shown.
    const double perGame = p.SeasonBatting.AB / (p.BattingExtra[1].G + 1.0);
    const double sign = bats == 'L' ? -1 : 1;
    // Same-handed matchups get the smaller share of hits: right-handed batters gain against
    // left-handers, left-handed batters lose.
    h = s + sign * 0.013;
    if (perGame >= 3.5) {
      s += 0.005;
      h += 0.005;
    } else if (perGame < 3) {
      // Part-time players are taken to be platooned, which moves the shares further towards the
      // opposite hand. Between 3 and 3.5 at-bats per game nothing is adjusted.
      s += sign * 0.01;
      h += sign * 0.015;
    }
    w = bats == 'L' ? h - 0.02 : h + 0.05;
  } else {
    // Batters who are neither left- nor right-handed get one share for hits and power, with no
    // correction for playing time.
    w = h = s + 0.004;
  }
  const double total = BoxValue(Boxes.BatTotText[row]);
  Boxes.BatVsLeftText[row] = Number(store::Int(RowShare(row, s, h, w) * total + 0.5));
  VsLeftChanged(false, row);
}

// The counterpart for batters faced, with fixed shares by throwing hand, no playing-time
// correction and no separate power share. For a right-hander, 400 at-bats split 180 and 220 at
// 0.45; 100 hits then take 0.46 and split 46 and 54.
void StatEditor::PitchingTotalChanged(int row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  const char throws = Letter(p.Throws);
  double a = 0.30, h = 0;
  if (throws == 'L' || throws == 'R') {
    a = throws == 'L' ? 0.28 : 0.45;
    const double atBatTotal = BoxValue(Boxes.PitchTotText[kRowAB]);
    if (row != kRowAB && atBatTotal > 0) a = BoxValue(Boxes.PitchVsLeftText[kRowAB]) / atBatTotal;
    h = throws == 'L' ? a - 0.025 : a + 0.01;
  }
  const bool atBatShare = row == kRowAB || row == kRowK || row == kRowSH || row == kRowSF;
  const double total = BoxValue(Boxes.PitchTotText[row]);
  Boxes.PitchVsLeftText[row] = Number(store::Int((atBatShare ? a : h) * total + 0.5));
  // The vs-left box was written directly, so its change rule has to be called here to bring the
  // vs-right box into line.
  VsLeftChanged(true, row);
}

void StatEditor::VsLeftChanged(bool pitching, int row) {
  BoxColumn<kLineRows>& totals = pitching ? Boxes.PitchTotText : Boxes.BatTotText;
  BoxColumn<kLineRows>& left = pitching ? Boxes.PitchVsLeftText : Boxes.BatVsLeftText;
  BoxColumn<kLineRows>& right = pitching ? Boxes.PitchVsRightText : Boxes.BatVsRightText;
  const double rest = BoxValue(totals[row]) - BoxValue(left[row]);
  // Batting keeps whole numbers, while a pitching remainder keeps any decimals typed.
  right[row] = pitching ? BoxText(rest) : Number(store::Int(rest));
  UpdateAverageLabels();
}

// Goes through SetBox rather than writing the box, so the total is divided between the hands as if
// it had been typed.
void StatEditor::SetTotal(bool pitching, int row, double value) {
  SetBox(std::string(pitching ? "PitchTotText(" : "BatTotText(") + Number(row) + ")", BoxText(value));
}

void StatEditor::UpdateAverageLabels() {
  const StatEditorBoxes& b = Boxes;
  const auto label = [](const BoxColumn<kLineRows>& tot, const BoxColumn<kLineRows>& left,
                        const BoxColumn<kLineRows>& right) {
    return "Avg " + Average(BoxValue(tot[kRowH]), BoxValue(tot[kRowAB])) + "  L " +
           Average(BoxValue(left[kRowH]), BoxValue(left[kRowAB])) + "  R " +
           Average(BoxValue(right[kRowH]), BoxValue(right[kRowAB]));
  };
  BattingAvgLabel = label(b.BatTotText, b.BatVsLeftText, b.BatVsRightText);
  PitchingAvgLabel = label(b.PitchTotText, b.PitchVsLeftText, b.PitchVsRightText);
  // Innings are turned into outs first because the digit after the point counts thirds: 45.2 is
  // 137 outs, and 20 earned runs give 9 * 20 / (137 / 3) = 3.94.
  const int outs = OutsFromInnings(b.PitchMiscText[kPitchIP]);
  const double era = outs > 0 ? 9 * BoxValue(b.PitchMiscText[kPitchER]) / (outs / 3.0) : 0;
  // The clamp keeps the label within three whole digits when many runs meet very few outs; without
  // outs it reads 0.00.
  PitchingERALabel = "ERA  " + store::FormatNumber(std::clamp(era, 0.0, 999.0), "##0.00");
}

}  // namespace zephra::teams
