/*
 * Brings the report part of the setup record into a known state at load time and fills the ordinal
 * texts. A record without the mark is wiped first; then the built-in leader reports and layouts
 * are written over whatever the record holds, partly from the hand-written lists and partly by the
 * fielding rule. User layouts, numbered above the built-in ones, are only checked for use. The
 * fielding names read the position abbreviations, so these must be loaded before.
 */
#include "narration/vocabulary/report_names.h"

#include <array>
#include <string>

#include "narration/vocabulary/report_tables.h"
#include "narration/state.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_state.h"

namespace zephra::narration {

namespace {

constexpr int kLastLayout = 89;
// User layouts begin right after this number, so one more built-in layout takes a number from the
// user range 46..89.
constexpr int kLastBuiltInLayout = 45;
constexpr int kLastBuiltInLeaderReport = 11;
constexpr std::uint8_t kReportSettingsPrepared = 'M';

// The fielding columns at position p are 9p + each offset, in this order.
constexpr std::array<int, 9> kFieldingOffsets = {301, 303, 302, 304, 309, 307, 305, 306, 308};
// The catcher's layout shows passed balls and base stealing before his
// fielding percentage.
constexpr std::array<int, 4> kCatcherExtraColumns = {412, 470, 471, 472};
constexpr int kCatcher = 2;

// "th", except "st", "nd" and "rd" after a last digit 1, 2 or 3; 11..19 take
// "th". 111, 112 and 113 follow their last digit.
std::string Ordinal(int n) {
  static constexpr std::array<const char*, 10> kByLastDigit = {"th", "st", "nd", "rd", "th",
                                                              "th", "th", "th", "th", "th"};
  // The range test comes first: 12 gives "12th", while 22 falls through to its last digit and
  // gives "22nd". A negative n would index outside the table.
  return std::to_string(n) + (n >= 11 && n <= 19 ? "th" : kByLastDigit[static_cast<std::size_t>(n % 10)]);
}

// Clears the user layouts and all the choices as well, so it may run only for a record without the
// mark.
void PrepareReportSettings(store::SetupRecord& r) {
  r.ReportSettingsMark = kReportSettingsPrepared;
  for (int layout = 0; layout <= kLastLayout; ++layout) {
    r.DatabaseBatterPitcherChoices[layout] = 0;
    r.DatabaseBatMinChoices[layout] = 0;
    r.DatabasePitchMinChoices[layout] = 0;
    r.DatabaseWhatIfValues[layout] = 0;
    r.DatabaseGridOption1[layout] = 0;
    r.DatabaseGridOption2[layout] = 0;
    r.DatabasePositionChoices[layout] = 0;
    r.ReportLayoutNames[layout].Set("");
    for (int column = 0; column <= 30; ++column) r.StatColumnLayout(layout, column) = 0;
  }
}

// Writes only as many slots as the list has codes, from slot 1 on. Later slots keep their content,
// so the caller clears them first.
void SetLeaderReport(store::SetupRecord& r, int report, std::string_view name, const std::vector<int>& codes) {
  r.LeaderReportNames[report].Set(name);
  int slot = 1;
  for (const int code : codes) r.LeaderReportColumns(report, slot++) = static_cast<std::int16_t>(code);
}

void SetLayout(store::SetupRecord& r, int layout, std::string_view name, const std::vector<int>& codes) {
  r.ReportLayoutNames[layout].Set(name);
  int column = 1;
  for (const int code : codes) r.StatColumnLayout(layout, column++) = static_cast<std::int16_t>(code);
}

// For the catcher, position 2, the codes are 319, 321, 320, 322, 327, 325, 323 and 324, then the
// four extras, then 326, the fielding percentage: thirteen in place of nine.
std::vector<int> FieldingCodes(int position, bool withCatcherExtras) {
  std::vector<int> codes;
  for (std::size_t i = 0; i < kFieldingOffsets.size(); ++i) {
    if (i + 1 == kFieldingOffsets.size() && withCatcherExtras) codes.insert(codes.end(), kCatcherExtraColumns.begin(), kCatcherExtraColumns.end());
    codes.push_back(9 * position + kFieldingOffsets[i]);
  }
  return codes;
}

void SetLeaderReports(store::SetupRecord& r) {
  for (int report = 0; report <= kLastBuiltInLeaderReport; ++report) {
    for (int slot = 1; slot <= 50; ++slot) r.LeaderReportColumns(report, slot) = 0;
  }
  for (const BuiltInColumns& report : BuiltInLeaderReports()) SetLeaderReport(r, report.number, report.name, report.codes);
  for (int p = 1; p <= 9; ++p) {
    SetLeaderReport(r, p + 2, "Fielding:" + Names().PositionAbbreviations[p], FieldingCodes(p, false));
  }
}

void SetLayouts(store::SetupRecord& r) {
  // Layouts 42..45 are left out of this clearing, and columns above 20 are cleared only for 29 and
  // 30. Elsewhere the lists just overwrite their own columns, such as 21 and 22 of layout 1, so
  // shortening such a list calls for a wider clearing here.
  for (int layout = 0; layout <= 41; ++layout) {
    r.ReportLayoutNames[layout].Set("");
    for (int column = 1; column <= 20; ++column) r.StatColumnLayout(layout, column) = 0;
  }
  for (const int layout : {29, 30}) {
    for (int column = 11; column <= 25; ++column) r.StatColumnLayout(layout, column) = 0;
  }
  for (const BuiltInColumns& layout : BuiltInReportLayouts()) SetLayout(r, layout.number, layout.name, layout.codes);
  for (int p = 1; p <= 9; ++p) {
    SetLayout(r, p + 3, "Fielding: " + Names().PositionAbbreviations[p], FieldingCodes(p, p == kCatcher));
  }
}

// A user layout without a real name or without a first column is not in use.
void TidyUserLayouts(store::SetupRecord& r) {
  for (int layout = kLastBuiltInLayout + 1; layout <= kLastLayout; ++layout) {
    if (r.ReportLayoutNames[layout].Str().size() < 3 || r.StatColumnLayout(layout, 1) == 0) {
      // An empty name alone marks the layout as unused; its column codes stay in the record.
      r.ReportLayoutNames[layout].Set("");
    }
  }
}

}  // namespace

void LoadReportNames() {
  auto& ordinals = Names().OrdinalTexts;
  for (int n = ordinals.kLo; n <= ordinals.kHi; ++n) ordinals[n] = Ordinal(n);
  store::SetupRecord& r = store::Setup();
  // Must come before the built-in reports and layouts are written, because it blanks the layout
  // names and columns.
  if (r.ReportSettingsMark != kReportSettingsPrepared) PrepareReportSettings(r);
  SetLeaderReports(r);
  SetLayouts(r);
  TidyUserLayouts(r);
}

}  // namespace zephra::narration
