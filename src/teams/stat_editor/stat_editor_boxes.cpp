/*
 * Maps control names such as "BatTotText(3)" to the strings of a StatEditorBoxes and converts
 * between innings text and outs. Two constant tables, one of columns and one of single boxes,
 * drive both the list of names and the lookup, so a box has to be entered there to be listed or
 * found. The tables hold member pointers and functions, not strings, so the caller passes in the
 * boxes to search. The innings readers work on the text as well as on its value, because the last
 * character carries the outs.
 */
#include "teams/stat_editor/stat_editor_boxes.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

using Column11 = BoxColumn<kLineRows>;
using Column9 = BoxColumn<9>;

// Rows limits how many names are listed, while At checks the row against the column's own type.
// Keep Rows equal to the column's size: a smaller number would drop rows from the list although
// FindBox still finds them.
struct ColumnEntry {
  const char* Name;
  int Rows;
  std::string* (*At)(StatEditorBoxes&, int);
};

// One function is generated per member, which gives columns of 6, 9, 11 and 15 rows the same
// pointer type for the table. The row is tested before the column is indexed, so a row outside it
// gives nullptr.
template <auto Member>
std::string* At(StatEditorBoxes& b, int row) {
  auto& column = b.*Member;
  return std::remove_reference_t<decltype(column)>::Contains(row) ? &column[row] : nullptr;
}

// The control arrays in the order the editor lists them.
constexpr ColumnEntry kColumns[] = {
    {"BatMiscText", 6, At<&StatEditorBoxes::BatMiscText>},
    {"BatTotText", kLineRows, At<&StatEditorBoxes::BatTotText>},
    {"BatVsLeftText", kLineRows, At<&StatEditorBoxes::BatVsLeftText>},
    {"BatVsRightText", kLineRows, At<&StatEditorBoxes::BatVsRightText>},
    {"PitchMiscText", 15, At<&StatEditorBoxes::PitchMiscText>},
    {"PitchTotText", kLineRows, At<&StatEditorBoxes::PitchTotText>},
    {"PitchVsLeftText", kLineRows, At<&StatEditorBoxes::PitchVsLeftText>},
    {"PitchVsRightText", kLineRows, At<&StatEditorBoxes::PitchVsRightText>},
    {"Gtext", 9, At<&StatEditorBoxes::Gtext>},
    {"GStext", 9, At<&StatEditorBoxes::GStext>},
    {"FldInnText", 9, At<&StatEditorBoxes::FldInnText>},
    {"POtext", 9, At<&StatEditorBoxes::POtext>},
    {"Atext", 9, At<&StatEditorBoxes::Atext>},
    {"Etext", 9, At<&StatEditorBoxes::Etext>},
    {"DPtext", 9, At<&StatEditorBoxes::DPtext>},
    {"TPtext", 9, At<&StatEditorBoxes::TPtext>},
    {"Greattext", 9, At<&StatEditorBoxes::Greattext>},
    {"RangeText", 9, At<&StatEditorBoxes::RangeText>},
};

struct SingleEntry {
  const char* Name;
  std::string StatEditorBoxes::*Box;
};

constexpr SingleEntry kSingles[] = {
    {"ArmOFText", &StatEditorBoxes::ArmOFText},
    {"ArmCText", &StatEditorBoxes::ArmCText},
    {"PBText", &StatEditorBoxes::PBText},
    {"SbVsPitcherText", &StatEditorBoxes::SbVsPitcherText},
    {"CSVsPitcherText", &StatEditorBoxes::CSVsPitcherText},
    {"SBvsCatcherText", &StatEditorBoxes::SBvsCatcherText},
    {"CSvsCatcherText", &StatEditorBoxes::CSvsCatcherText},
    {"BaseRunText", &StatEditorBoxes::BaseRunText},
    {"BuntText", &StatEditorBoxes::BuntText},
    {"HitAndRunText", &StatEditorBoxes::HitAndRunText},
};

}  // namespace

const std::vector<std::string>& StatEditorBoxNames() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ColumnEntry& c : kColumns) {
      // Rows count from 1, as in the boxes themselves: "BatMiscText(1)" to "BatMiscText(6)".
      for (int row = 1; row <= c.Rows; ++row) all.push_back(std::string(c.Name) + "(" + std::to_string(row) + ")");
    }
    for (const SingleEntry& s : kSingles) all.emplace_back(s.Name);
    return all;
  }();
  return names;
}

std::string* FindBox(StatEditorBoxes& boxes, std::string_view control) {
  const std::size_t open = control.find('(');
  // Without a bracket the name is looked up among the single boxes alone, so a bare "BatTotText"
  // finds nothing; with one it is looked up among the columns alone, so "PBText(1)" finds nothing
  // either.
  if (open == std::string_view::npos) {
    for (const SingleEntry& s : kSingles) {
      if (control == s.Name) return &(boxes.*s.Box);
    }
    return nullptr;
  }
  // This test also protects the length computed below: a closing bracket at the end means open is
  // at most size - 2, so the subtraction cannot wrap. For "BatTotText(3)" open is 10, size is 13
  // and one digit is left.
  if (control.back() != ')') return nullptr;
  const std::string_view name = control.substr(0, open);
  const std::string_view digits = control.substr(open + 1, control.size() - open - 2);
  int row = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
  // The number must fill the brackets: "()", "(3x)" and a number too large for int are refused
  // here. A minus sign does parse, and such a row is turned down by At.
  if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
  for (const ColumnEntry& c : kColumns) {
    if (name == c.Name) return c.At(boxes, row);
  }
  return nullptr;
}

double BoxValue(const std::string& text) { return store::Val(text); }

std::string OutsAsInnings(int outs) {
  // 137 outs give 45 whole innings and 137 - 135 = 2 left over, written "45.2". The digit after
  // the point counts thirds, not tenths.
  const int whole = static_cast<int>(store::Int(outs / 3.0));
  return std::to_string(whole) + "." + std::to_string(outs - 3 * whole);
}

int OutsFromInnings(const std::string& text) {
  const double innings = store::Val(text);
  const auto whole = store::Int(innings);
  int outs = static_cast<int>(whole * 3);
  // The last character is read as the outs, so "45.2" gives 135 + 2. The test for empty text keeps
  // size() - 1 from wrapping.
  if (innings != static_cast<double>(whole) && !text.empty()) {
    outs += static_cast<int>(store::Val(std::string_view(text).substr(text.size() - 1)));
  }
  return outs;
}

bool InningsThirdsValid(const std::string& text) {
  const double innings = store::Val(text);
  if (innings == std::floor(innings)) return true;
  const double tenths = innings * 10;
  // Decimal fractions such as 45.2 are not exact in binary, hence the tolerance. 45.25 gives
  // 452.5, which is half away from a whole number and is refused.
  if (std::fabs(tenths - std::round(tenths)) > 1e-6) return false;
  const long digit = std::lround(std::fabs(tenths)) % 10;
  // The last character must be the digit itself, because OutsFromInnings reads that character:
  // "45.20" has the value 45.2 but would be read as 0 outs left over, so it does not pass.
  return digit <= 2 && text.back() == static_cast<char>('0' + digit);
}

}  // namespace zephra::teams
