/*
 * Builds the readable parts of the box: summary texts, the captured report page, and the name and
 * record texts of the deciding pitchers and the teams. CaptureTextBoxScore needs the page already
 * built in memory, which SaveBoxScore does beforehand. The pitcher texts share BoxName and
 * SeasonPitching, and PitcherRecordText also serves the closing text step. A side or slot that is
 * not valid gives an empty text instead of a lookup.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/parts/number_text.h"
#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"
#include "postgame/state.h"

namespace zephra::postgame::box_save {

namespace {

constexpr int kTextLines = 150;
// The box record holds fewer lines of the page than the text record.
constexpr int kRecordOneLines = 80;

std::string BoxName(int side, int slot) {
  return std::string(game::TrimmedText(store::Sides().SidePlayers(side, slot).ShortName.Raw()));
}

// The texts use the season line even in a playoff game, unlike the decision bytes, which then come
// from the playoff line.
const store::PitchingStatLine& SeasonPitching(int side, int slot) {
  return store::Sides().SidePlayers(side, slot).Pitching[2];
}

std::string SaveText(int side, int slot) {
  if (!IsGameSlot(side, slot)) return {};
  return BoxName(side, slot) + " " + std::string(game::NumberText(SeasonPitching(side, slot).Sv).View());
}

// Wins right-aligned in three, "-", losses left-aligned in three.
std::string WonLostText(int wins, int losses) {
  char text[16];
  // The width is at least seven characters, so the records line up in a column: 9 wins and 12
  // losses give "  9-12 ". The buffer size is passed along, so longer numbers would be cut and not
  // overrun it.
  std::snprintf(text, sizeof text, "%3d-%-3d", wins, losses);
  return text;
}

}  // namespace

std::string PitcherRecordText(int side, int slot) {
  if (!IsGameSlot(side, slot)) return {};
  const store::PitchingStatLine& season = SeasonPitching(side, slot);
  return BoxName(side, slot) + " " + std::string(game::NumberText(season.W).View()) + "-" +
         std::string(game::NumberText(season.L).View());
}

void GameSummaryGroup(BoxScoreState& box) {
  BoxScoreRecord& r = box.CurrentBoxScore;
  const GameSummary& s = Summary();
  r.SummaryMarker = 99;
  // Read before HeaderAndScheduleGame may set the schedule number to 0.
  r.SummaryScheduleGame = Int16(game::Game().CurrentScheduleGame);
  r.SummaryHeadline = s.GameSummaryHeadline;
  for (int side = 1; side <= 2; ++side) {
    r.SummarySideNotes[side] = s.GameSummarySideNotes[side];
    for (int k = 1; k <= 3; ++k) {
      r.SummaryHitterLines(side, k) = s.GameSummaryHitterLines(side, k);
      r.SummaryHitterScores(side, k) = Byte(s.GameSummaryHitterScores(side, k));
    }
  }
}

// The page the text box score just wrote, taken from memory. Every line
// after the 150th takes the place of line 150, so the last line of the
// page is always kept.
void CaptureTextBoxScore(BoxScoreState& box) {
  int n = 0;
  for (const std::string& line : TextBox().Lines) {
    if (n < kTextLines) ++n;
    box.CurrentBoxScoreText.Lines[n] = line;
    if (n <= kRecordOneLines) box.CurrentBoxScore.Lines[n] = line;
  }
  box.CurrentBoxScore.Header.LineCount = Byte(std::min(n, kRecordOneLines));
  box.CurrentBoxScoreText.LineCount = Byte(n);
}

void DecisionTexts(BoxScoreState& box) {
  const game::GameState& g = game::Game();
  // While a game is still in progress there are no final decisions, and these texts keep what they
  // held.
  if (!g.GameOver) return;
  BoxGameLines& lines = box.CurrentBoxScore.Game;
  const game::PitchersOfRecord& rec = g.Record;
  lines.WinningPitcherText = PitcherRecordText(rec.WinningPitcherSide, rec.WinningPitcherSlot);
  lines.LosingPitcherText = PitcherRecordText(rec.LosingPitcherSide, rec.LosingPitcherSlot);
  lines.SavePitcherText = SaveText(rec.WinningPitcherSide, g.Counts.SavePitcherSlot);
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    // A side without a valid team number is passed over and its text stays unchanged; the other
    // side is still written.
    if (team < 1 || team > store::kMaxTeamNumber) continue;
    lines.TeamRecordTexts[side] = WonLostText(store::Teams(team).Wins, store::Teams(team).Losses);
  }
}

}  // namespace zephra::postgame::box_save
