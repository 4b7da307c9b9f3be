/*
 * Moves the window's filter between its boxes and the setup record, and tells the window what each
 * tab shows and runs. RestoreFilter checks the stored numbers before they become list choices,
 * while StoreFilter writes the boxes as they stand and leaves saving to the caller. ControlsForTab
 * and DisplayForTab touch no state; they turn a tab number into an answer the window applies.
 */
#include "reports/encyclopedia/filter_controls.h"

#include "platform/text_helpers.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

std::string TrimmedField(const std::string& text) { return std::string(platform::Trimmed(text)); }

}  // namespace

void RestoreFilter(EncyclopediaBoxes& boxes, int& seasonCareer) {
  const store::SetupRecord& setup = store::Setup();
  boxes.FirstText = TrimmedField(setup.EncyclopediaSearchFirstName.Str());
  boxes.LastText = TrimmedField(setup.EncyclopediaSearchLastName.Str());
  for (int i = 0; i < 6; ++i) boxes.AbbrevText[i] = TrimmedField(setup.EncyclopediaSearchTeams[i].Str());
  boxes.FirstYearText = TrimmedField(setup.EncyclopediaSearchFirstYear.Str());
  boxes.LastYearText = TrimmedField(setup.EncyclopediaSearchLastYear.Str());
  const int report = setup.EncyclopediaReportChoice;
  // A stored number outside 0..6 falls back to batting, so the cast cannot yield a report the enum
  // lacks; a 7 gives Batting.
  boxes.Report = report >= 0 && report <= 6 ? static_cast<EncReport>(report) : EncReport::Batting;
  const int statistics = setup.EncyclopediaZChoice;
  boxes.Statistics = statistics >= 0 && statistics <= 2 ? statistics : kReplayStatistics;
  // Any stored value but 1 counts as 0.
  seasonCareer = setup.EncyclopediaSeasonCareerChoice == 1 ? 1 : 0;
}

void StoreFilter(const EncyclopediaBoxes& boxes, int seasonCareer) {
  store::SetupRecord& setup = store::Setup();
  setup.EncyclopediaSearchFirstName = boxes.FirstText;
  setup.EncyclopediaSearchLastName = boxes.LastText;
  for (int i = 0; i < 6; ++i) setup.EncyclopediaSearchTeams[i] = boxes.AbbrevText[i];
  setup.EncyclopediaSearchFirstYear = boxes.FirstYearText;
  setup.EncyclopediaSearchLastYear = boxes.LastYearText;
  setup.EncyclopediaReportChoice = static_cast<std::int16_t>(boxes.Report);
  setup.EncyclopediaZChoice = static_cast<std::int16_t>(boxes.Statistics);
  setup.EncyclopediaSeasonCareerChoice = static_cast<std::int16_t>(seasonCareer);
}

void ClearFilter(EncyclopediaBoxes& boxes) {
  boxes.Position = 0;
  // AbbrevText counts from 0, so the two boxes left out of this list are AbbrevText[4] and
  // AbbrevText[5]. A new filter box must be added here or Clear Filter will not empty it.
  for (std::string* box : {&boxes.FirstText, &boxes.LastText, &boxes.FirstYearText, &boxes.LastYearText,
                           &boxes.AbbrevText[0], &boxes.AbbrevText[1], &boxes.AbbrevText[2], &boxes.AbbrevText[3],
                           &boxes.AvgText, &boxes.ERAText, &boxes.ABText, &boxes.Htext, &boxes.SBtext,
                           &boxes.RBItext, &boxes.Rtext, &boxes.DText, &boxes.TText, &boxes.HRText, &boxes.IPText,
                           &boxes.WINText, &boxes.Gtext, &boxes.CGtext, &boxes.LOSSText, &boxes.SAVEText,
                           &boxes.BBtext, &boxes.KText, &boxes.FldGText, &boxes.FldEText}) {
    box->clear();
  }
}

// Tabs outside 0..3 get the plain defaults: CSV and season/career off, last name shown, the
// optional entries empty. For tabs 1 and 3 FirstTextVisible and StatisticsEnabled stay empty too,
// so those controls look as the tab before left them.
TabControls ControlsForTab(int tab) {
  TabControls c;
  if (tab == 0 || tab == 2) {
    c.CsvEnabled = true;
    c.FirstNameCaption = "First Name";
    c.FirstTextVisible = true;
    c.StatisticsEnabled = true;
    c.SeasonCareerEnabled = true;
  } else if (tab == 1 || tab == 3) {
    c.FirstNameCaption = "Team Name";
    c.LastNameVisible = false;
  }
  return c;
}

EncDisplay DisplayForTab(int tab, bool careerChosen) {
  switch (tab) {
    case 1:
      return EncDisplay::TeamSeasons;
    case 2:
      return EncDisplay::PlayerRecords;
    case 3:
      return EncDisplay::TeamRecords;
    case 4:
      return EncDisplay::CareerLeaders;
    default:
      // Tab 0 and unknown tab numbers land here, the only place where the season/career choice
      // matters.
      return careerChosen ? EncDisplay::Careers : EncDisplay::PlayerSeasons;
  }
}

}  // namespace zephra::reports
