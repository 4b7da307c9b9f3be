/*
 * Writes the text that goes with a home run: box score entry, running note, park, distance and
 * score lines, plus the trot's animation cues and a check on the pitcher. The score lines need
 * team runs that already include this homer but bases as they stood before the swing.
 * WriteHomeRunBoxNote opens a box entry by raising the side's count, and AddDistanceToBoxNote
 * later finds the same entry through that count. The walk-off flag, set earlier by
 * SummarizeHomeRun, silences the park and distance lines.
 */
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/outcome/pitcher_struggling.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/park_key.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// A line told only in one park, by who is batting there.
enum class ParkSide : std::uint8_t { HomeForHuman, Visitors };

struct ParkHomeRunLine {
  std::string_view Key;
  ParkSide Side;
  std::string_view Text;
};

constexpr ParkHomeRunLine kParkLines[] = {
    {"CedarMilto", ParkSide::HomeForHuman, "the bell in the Cedar Hill tower is ringing!"},
    {"HarboPortv", ParkSide::HomeForHuman, "the boats out in Portvale Bay are sounding their horns!"},
    {"QuarrStone", ParkSide::Visitors, "that one quieted the Quarry Park crowd"},
};

// Sums both parts of stat set 2, or both playoff lines in a playoff game. A side outside 1 and 2
// or an empty pitcher slot gives 0, and the box note prints that 0.
int PitcherSeasonHomeRuns() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.FieldingSide < 1 || c.FieldingSide > 2) return 0;
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher);
    return playoffs.PlayoffAgainst[1].HR + playoffs.PlayoffAgainst[2].HR;
  }
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  return pitcher != nullptr ? pitcher->Against(2, 1).HR + pitcher->Against(2, 2).HR : 0;
}

std::string_view BatterThirdName() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? game::TrimmedText(batter->ShortName.Raw()) : std::string_view();
}

void ParkLines() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Play.ExtraBase.WalkOffHomeRun) return;
  const game::FixedLine<10> key = game::CurrentParkKey();
  for (const ParkHomeRunLine& line : kParkLines) {
    // HomeForHuman needs the human's side to be batting and to be side 2, so a home team without
    // the human gets no line.
    const bool applies = line.Side == ParkSide::Visitors
                             ? c.BattingSide == 1
                             : g.Records.HumanSide == c.BattingSide && c.BattingSide == 2;
    if (applies && key == line.Key && game::OneIn(10)) game::AddPlayLine({line.Text});
  }
}

// A distance line by RandomInt(10): the words before the distance, whether
// it is written in signed form (" 412") or trimmed, and the words after it.
struct DistanceWording {
  std::string_view Before;
  bool Signed;
  std::string_view After;
};

constexpr DistanceWording kDistanceLines[10] = {
    {"a", true, " foot homer"},        {"a", true, " foot blast"},        {"", false, " foot homer"},
    {"", false, " foot blast"},        {"a", true, " foot shot"},         {"that one was", true, " feet"},
    {"that one measured", true, " feet"}, {"that one measured", true, " feet"}, {"that one measured", true, " feet"},
    {"that one measured", true, " feet"},
};

constexpr DistanceWording kLongDistanceLines[10] = {
    {"a huge", true, " foot shot!"}, {"", false, " foot shot!"}, {"a monster", true, " foot shot!"},
    {"a tremendous", true, " foot shot!"}, {"a", true, " foot shot!"}, {"a", true, " foot shot!"},
    {"a", true, " foot shot!"},     {"a", true, " foot shot!"},  {"a", true, " foot shot!"},
    {"a", true, " foot shot!"},
};

game::FixedLine<60> DistanceText(const DistanceWording (&wordings)[10], int distance) {
  // RandomInt(10) gives 1 to 10, hence the minus one. For 412, draw 1 joins "a", " 412" and " foot
  // homer"; draw 3 has no opening word and takes the trimmed number, so the line does not start
  // with a blank.
  const DistanceWording& w = wordings[store::RandomInt(10) - 1];
  game::FixedLine<60> text = w.Before;
  text += w.Signed ? SignedNumberText(distance).View() : game::NumberText(distance).View();
  text += w.After;
  return text;
}

void DistanceLine() {
  const game::GameState& g = game::Game();
  const int distance = g.Scoring.HitDistance;
  if (distance <= 100 || store::Setup().HomeRunDistance == 0 || g.Play.ExtraBase.WalkOffHomeRun) return;
  game::AddPlayLine({DistanceText(kDistanceLines, distance).View()});
  // Past 450 a second draw, from the long table, goes through ReplacePlayLine instead of being
  // added; with a human fielding, the plain line stays.
  if (distance > 450 && !game::HumanFields()) game::ReplacePlayLine({DistanceText(kLongDistanceLines, distance).View()});
}

// A path point at a spot moved by `offset` on both coordinates.
void SetPathPointOff(int line, int index, int spot, int offset) {
  // The spot's own coordinates must be written first, since the offset is added to them. The
  // bounds test then protects the direct access to the cues.
  game::SetPathPoint(line, index, spot);
  if (line < 1 || line > game::kPlayLineCapacity) return;
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayPathLeft(line, index) += offset;
  cues.PlayPathTop(line, index) += offset;
}

int RunsOfSide(int side) { return game::Game().Counts.TeamRuns[side]; }

void TyingHomeRun() {
  const game::GameCounts& c = game::Game().Counts;
  // Equal runs after a visitors' homer mean they were behind. The inning limit is drawn from 3 to
  // 5, so the 3rd inning passes one time in three, the 4th two in three, and later ones every
  // time.
  if (c.BattingSide != 1 || RunsOfSide(1) != RunsOfSide(2) || c.Inning < 2 + store::RandomInt(3)) return;
  const int first = store::RandomInt(3);
  const int second = store::RandomInt(3);
  const int third = store::RandomInt(2);
  const int before = RunnersOnBase();
  // Two or more on is told every time. A solo shot depends on first alone, since second is at
  // least 1; with one on, the odds rise from 1/3 to 4/9.
  if (before > 1 || first == 1 || (third == 1 && before >= second)) {
    game::AddPlayLine({store::RandomInt(10) <= 2 ? "ties it and silences the crowd" : "ties the game and silences the crowd"});
    game::Game().Play.ExtraBase.HomeRunCommentAdded = true;
  }
}

void HomeCrowdFirstRuns() {
  const game::GameCounts& c = game::Game().Counts;
  // Runs equal to the runners plus the batter mean this swing brought in all the home side has,
  // such as 3 runs with two on. By draw, the visitors need at least 3 or 4 runs and the inning
  // must be at least the 5th or 6th.
  if (c.BattingSide != 2 || RunsOfSide(2) != RunnersOnBase() + 1 || RunsOfSide(1) < 2 + store::RandomInt(2) ||
      c.Inning < 4 + store::RandomInt(2)) {
    return;
  }
  const store::TeamRecord* team = game::SideTeamRecord(2);
  const std::string_view city = team != nullptr ? game::TrimmedText(team->City.Raw()) : std::string_view();
  const int r = store::RandomInt(10);
  if (r <= 3) {
    game::AddPlayLine({"the crowd finally has something to cheer about"});
  } else if (r <= 5) {
    game::AddPlayLine({"finally something for the ", city, " crowd to cheer about"});
  } else {
    game::AddPlayLine({"the ", city, " crowd finally has something to cheer about"});
  }
}

void OutOfReach() {
  const game::GameCounts& c = game::Game().Counts;
  const int lead = RunsOfSide(c.BattingSide) - RunsOfSide(c.FieldingSide);
  // The lead already includes this homer. With three or four runs driven in, a lead of 5 or 6
  // means it was 1 to 3 before the swing.
  if (c.Inning >= 7 && (lead == 5 || lead == 6) && RunnersOnBase() > 1) game::AddPlayLine({"that may put this one out of reach"});
}

void FirstPitch() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Nobody out, nobody on and a single run this inning, the one just scored, leave only the side's
  // first batter. The balls and strikes must still be those of his at-bat, or a later pitch would
  // pass as the first.
  if (c.Inning != 1 || c.Outs != 0 || RunnersOnBase() != 0 || c.Balls != 0 || c.Strikes != 0 ||
      c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) != 1) {
    return;
  }
  const int r = store::RandomInt(10);
  const std::string_view verb = r <= 3 ? " was all over the first pitch from "
                                : r <= 5 ? " attacked the first pitch from "
                                         : " ambushed the first pitch from ";
  game::AddPlayLine({game::BatterName(), verb, g.Play.PitcherNameText.View(), "!"});
}

}  // namespace

// The batting side's entry of this home run among the box score's notes;
// nullptr past the notes the box score keeps (the count still rises).
game::FixedLine<70>* CurrentBoxNote() {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  if (side < 1 || side > 2) return nullptr;
  const int number = g.Lists.HomeRunNoteCounts[side];
  return number >= 1 && number <= game::kSideNoteCapacity ? &g.Lists.HomeRunNoteLines(side, number) : nullptr;
}

void WriteHomeRunBoxNote() { WriteHomeRunBoxNote(BatterThirdName(), ""); }

void WriteHomeRunBoxNote(std::string_view batterName, std::string_view ending) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return;
  // Raising the count first makes CurrentBoxNote return the new entry. It rises even when no room
  // is left, so AddDistanceToBoxNote then gets nullptr too and does not extend an older entry.
  ++g.Lists.HomeRunNoteCounts[c.BattingSide];
  game::FixedLine<70>* note = CurrentBoxNote();
  if (note == nullptr) return;
  *note = batterName;
  *note += "(";
  *note += game::NumberText(SeasonHomeRuns()).View();
  *note += ") off ";
  *note += g.Play.PitcherNameText.View();
  *note += "(";
  *note += game::NumberText(PitcherSeasonHomeRuns()).View();
  *note += ") in the ";
  *note += game::InningOrdinal(g.Counts.Inning).View();
  *note += " ";
  *note += HomeRunPlaceText();
  *note += ending;
}

void AddDistanceToBoxNote() {
  game::FixedLine<70>* note = CurrentBoxNote();
  if (store::Setup().HomeRunBoxScore == 0 || note == nullptr) return;
  *note += ", ";
  *note += game::NumberText(game::Game().Scoring.HitDistance).View();
  *note += " feet";
}

void DescribeHomeRunDistanceLines() {
  ParkLines();
  DistanceLine();
}

void MarkHomeRunTrot() {
  const game::GameState& g = game::Game();
  const int h = g.Play.HomeRunPlayLine;
  // For an internet host k is 0, which cancels the offsets and leaves those path points exactly on
  // their spots.
  const int k = g.IsInternetHost ? 0 : 1;
  game::SetPathPoint(h, 2, 3);
  game::SetPathPoint(h + 1, 1, 3);
  SetPathPointOff(h + 1, 2, 4, 200 * k);
  SetPathPointOff(h + 1, 3, 4, 450 * k);
  SetPathPointOff(h + 2, 1, 4, 50 * k);
  for (int spot = 2; spot <= 4; ++spot) game::SetBallEnd(h + spot - 1, spot);
  for (int line = h; line <= h + 3; ++line) game::SetMarkerCode(line, game::marker::kNoThrow);
}

void CheckStrugglingAfterHomeRun() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  // ER is read as it stands, so this homer's runs count here if they have been charged before the
  // call.
  if (pitcher != nullptr && pitcher->Pitching[3].ER > 2) CheckPitcherStruggling();
}

void ExtendHomeRunNote() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  game::FixedLine<60>& note = g.Play.HomeRunNote;
  // Text is appended and not cleared here, so several homers run on in one note; the comma and
  // blank at the end part each entry from the next.
  note += "home run number ";
  note += SignedNumberText(SeasonHomeRuns()).View();
  note += " for ";
  if (batter != nullptr) note += game::TrimmedText(batter->LastName.Raw());
  note += ", ";
  if (store::Setup().HomeRunBoxScore != 0) {
    note += SignedNumberText(g.Scoring.HitDistance).View();
    note += " feet, ";
  }
}

void DescribeHomeRunScoreLines() {
  TyingHomeRun();
  HomeCrowdFirstRuns();
  OutOfReach();
  FirstPitch();
}

}  // namespace zephra::engine
