/*
 * Shows text reports on one panel of the game window, with a button to hide it. A report travels
 * through a file in the league folder: WriteReportText replaces it and ShowReportOnBoxPanel reads
 * it back. PrepareBoxPanel must run before the latter, which places its button by the panel's
 * current size. ShowScoreboardBoxPanel does without the file and takes its text directly.
 */
#include "gamescreen/reports/box_panel.h"

#include <algorithm>

#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kPanel = "BoxPicture";
constexpr const char* kHide = "HideBoxPictureCommand";
constexpr double kHideWidth = 1000;
constexpr double kHideHeight = 375;

std::filesystem::path ReportPath() { return store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile); }

}  // namespace

void WriteReportText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(ReportPath(), text);
  // Noted after the write, so an exception while writing leaves the report unannounced.
  store::NoteReportWritten();
}

std::vector<std::string> ReportText() {
  std::vector<std::string> lines;
  store::AppendTextFileLines(ReportPath(), lines);
  return lines;
}

void PrepareBoxPanel(double heightShare) {
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  t.SetRect(kPanel, {0.025 * st.WindowWidth, 0, 0.95 * st.WindowWidth, heightShare * st.WindowHeight});
  t.SetCaption(kPanel, "");
  t.SetFontName(kPanel, "Courier New");
  t.SetVisible(kPanel, true);
  t.Raise(kPanel);
}

void ShowReportOnBoxPanel(bool centredHide) {
  ScreenTable& t = GameScreen();
  std::string text;
  for (const std::string& line : ReportText()) text += " " + line + "\n";
  t.SetCaption(kPanel, text);
  const TwipsRect panel = t.Get(kPanel).Rect;
  // The button's place is measured from the panel's own left edge. On a panel 9500 wide it starts
  // at 4250 when centred, otherwise at 8300.
  const double left = centredHide ? (panel.Width - kHideWidth) / 2 : panel.Width - kHideWidth - 200;
  t.SetRect(kHide, {left, panel.Height - kHideHeight - 100, kHideWidth, kHideHeight});
  t.SetVisible(kHide, true);
  t.Raise(kHide);
}

void HideBoxPanel() { GameScreen().SetVisible(kPanel, false); }

// Copies lines up to the first blank one after two headings that end in "ERA", and drops the rest.
// Earlier blank lines are kept, and with fewer than two such headings the whole text is.
std::string CompactBoxPanelText(const std::vector<std::string>& lines) {
  std::string text;
  int headings = 0;
  for (const std::string& line : lines) {
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos && headings >= 2) break;
    // Trailing spaces are cut off first, as a padded heading would otherwise not be recognised.
    if (last != std::string::npos && std::string_view(line).substr(0, last + 1).ends_with("ERA")) ++headings;
    text += line + " \n";
  }
  return text;
}

void ShowScoreboardBoxPanel(const std::string& text) {
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  const double width = 0.65 * st.WindowWidth;
  t.SetRect(kPanel, {(st.WindowWidth - width) / 2, 0.11 * st.WindowHeight, width, 0.86 * st.WindowHeight});
  // The font shrinks with the window but never grows past 9: at half the design height it is 4.5.
  t.SetFont(kPanel, "Courier New", std::min(9.0, 9 * st.WindowHeight / kDesignHeight));
  t.SetCaption(kPanel, text);
  t.SetVisible(kPanel, true);
  t.Raise(kPanel);
  const TwipsRect panel = t.Get(kPanel).Rect;
  t.SetRect(kHide, {(panel.Width - kHideWidth) / 2, panel.Height - kHideHeight - 100, kHideWidth, kHideHeight});
  t.SetVisible(kHide, true);
  t.Raise(kHide);
}

}  // namespace zephra::gamescreen
