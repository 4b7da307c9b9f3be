/*
 * Writes the prose recap of a box score into a report and supplies the small text helpers that its
 * parts share. It first checks that a recap can be given, then settles the pitchers of record,
 * packs them with the wording options, and passes the finished lines to a sink that lays them out
 * in columns. The decisions come from the box score when no game is in progress and from the game
 * state otherwise.
 */
#include "postgame/logs/game_recap.h"

#include "game/state.h"
#include "narration/state.h"
#include "postgame/game_done_flags.h"
#include "postgame/logs/recap_parts.h"
#include "postgame/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace recap {

// A side without a valid team still gets its four columns, left blank, so the text after it lines
// up.
std::string LineStart(int side) {
  const int team = store::Sides().SideTeam[side];
  return LeftAligned(store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string(), 4);
}

std::string NameText(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return " " + p.FirstName.Str() + " " + p.LastName.Str();
}

// A number outside the table gives an empty string.
std::string Ordinal(int n) {
  const auto& ordinals = narration::Names().OrdinalTexts;
  return ordinals.Contains(n) ? ordinals[n] : std::string();
}

// Thirds of an inning follow the point: 20 outs give "6.2" and 18 give "6".
std::string InningsText(int outs) {
  const int whole = outs / 3;
  const int rest = outs % 3;
  return rest == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(rest);
}

// The same notation as a number, so 20 outs are 6.2 and not 6.67. It serves to compare with whole
// innings, not to add up or average.
double InningsValue(int outs) { return outs / 3 + (outs % 3) / 10.0; }

}  // namespace recap

namespace {

// The text recap's columns: a summary's inning right-aligned in five and a
// blank, a note's in four.
class TextRecapSink : public RecapSink {
 public:
  // Keeps a reference, so the report must outlive the sink.
  explicit TextRecapSink(ReportText& out) : out_(out) {}
  void Blank() override { out_.EndLine(); }
  void Put(const RecapLine& line) override {
    std::string text = recap::LineStart(line.Side);
    if (line.Kind == RecapLineKind::Summary) text += RightAligned(line.Inning, 5) + " ";
    if (line.Kind == RecapLineKind::Note) {
      text += line.Inning.empty() ? std::string(4, ' ') : RightAligned(line.Inning, 4);
    }
    out_.Line(text + line.Text);
  }

 private:
  ReportText& out_;
};

}  // namespace

void WriteGameRecap(ReportText& out) {
  game::GameState& g = game::Game();
  const BoxScoreState& box = Box();
  if (box.CurrentBoxScoreText.InningTablesMarker != 55) return;
  // A game still being played has no recap yet.
  if (g.GameInProgress && !g.GameOver) return;
  out.EndLine();
  out.Line("Recap");
  out.EndLine();
  g.Counts.Inning = box.CurrentBoxScore.Game.Inning;
  if (g.Counts.Inning < 1) return;
  game::PitchersOfRecord& rec = g.Record;
  // These writes replace the game's own record, so they are made only when no game is in progress.
  if (!g.GameInProgress) {
    const RecapDecisions fromBox = BoxRecapDecisions();
    rec.WinningPitcherSide = fromBox.WinningSide;
    rec.WinningPitcherSlot = fromBox.WinningSlot;
    rec.LosingPitcherSide = fromBox.LosingSide;
    rec.LosingPitcherSlot = fromBox.LosingSlot;
    g.Counts.SavePitcherSlot = fromBox.SaveSlot;
  }
  RecapOptions options;
  options.PitcherLines = !BoxScoreShowing();
  options.Draw = store::RandomInt;
  // Copied from the game state, so this must follow the block that may have refilled it.
  options.Decisions = {rec.WinningPitcherSide, rec.WinningPitcherSlot, rec.LosingPitcherSide, rec.LosingPitcherSlot,
                       g.Counts.SavePitcherSlot, {}};
  for (int side = 1; side <= 2; ++side) options.Decisions.TeamErrors[side] = g.Counts.TeamErrors[side];
  TextRecapSink sink(out);
  WriteRecapSections(BuildRecapLines(options), options.PitcherLines, sink);
}

}  // namespace zephra::postgame
