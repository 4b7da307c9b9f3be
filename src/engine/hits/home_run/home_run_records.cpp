#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/inning_ordinal.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/hits/park_key.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/state.h"
#include "gamescreen/marker_spots.h"
#include "store/random.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"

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

int PitcherSeasonHomeRuns() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.FieldingSide < 1 || c.FieldingSide > 2) return 0;
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher);
    return playoffs.PlayoffAgainst[1].HR + playoffs.PlayoffAgainst[2].HR;
  }
  const store::PlayerRecord* pitcher = PlayerAt(c.FieldingSide, c.CurrentPitcher);
  return pitcher != nullptr ? pitcher->Against(2, 1).HR + pitcher->Against(2, 2).HR : 0;
}

std::string_view BatterThirdName() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? TrimmedText(batter->ShortName.Raw()) : std::string_view();
}

void ParkLines() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.Play.ExtraBase.WalkOffHomeRun) return;
  const FixedLine<10> key = CurrentParkKey();
  for (const ParkHomeRunLine& line : kParkLines) {
    const bool applies = line.Side == ParkSide::Visitors
                             ? c.BattingSide == 1
                             : g.Records.HumanSide == c.BattingSide && c.BattingSide == 2;
    if (applies && key == line.Key && OneIn(10)) AddPlayLine({line.Text});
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

FixedLine<60> DistanceText(const DistanceWording (&wordings)[10], int distance) {
  const DistanceWording& w = wordings[store::RandomInt(10) - 1];
  FixedLine<60> text = w.Before;
  text += w.Signed ? SignedNumberText(distance).View() : NumberText(distance).View();
  text += w.After;
  return text;
}

void DistanceLine() {
  const GameState& g = Game();
  const int distance = g.Scoring.HitDistance;
  if (distance <= 100 || store::Setup().HomeRunDistance == 0 || g.Play.ExtraBase.WalkOffHomeRun) return;
  AddPlayLine({DistanceText(kDistanceLines, distance).View()});
  if (distance > 450 && !HumanFields()) ReplacePlayLine({DistanceText(kLongDistanceLines, distance).View()});
}

// A path point at a spot moved by `offset` on both coordinates.
void SetPathPointOff(int line, int index, int spot, int offset) {
  SetPathPoint(line, index, spot);
  if (line < 1 || line > kPlayLineCapacity) return;
  PlayLineCues& cues = Game().Play.Cues;
  cues.PlayPathLeft(line, index) += offset;
  cues.PlayPathTop(line, index) += offset;
}

int RunsOfSide(int side) { return Game().Counts.TeamRuns[side]; }

void TyingHomeRun() {
  const GameCounts& c = Game().Counts;
  if (c.BattingSide != 1 || RunsOfSide(1) != RunsOfSide(2) || c.Inning < 2 + store::RandomInt(3)) return;
  const int first = store::RandomInt(3);
  const int second = store::RandomInt(3);
  const int third = store::RandomInt(2);
  const int before = RunnersOnBase();
  if (before > 1 || first == 1 || (third == 1 && before >= second)) {
    AddPlayLine({store::RandomInt(10) <= 2 ? "ties it and silences the crowd" : "ties the game and silences the crowd"});
    Game().Play.ExtraBase.HomeRunCommentAdded = true;
  }
}

void HomeCrowdFirstRuns() {
  const GameCounts& c = Game().Counts;
  if (c.BattingSide != 2 || RunsOfSide(2) != RunnersOnBase() + 1 || RunsOfSide(1) < 2 + store::RandomInt(2) ||
      c.Inning < 4 + store::RandomInt(2)) {
    return;
  }
  const store::TeamRecord* team = SideTeamRecord(2);
  const std::string_view city = team != nullptr ? TrimmedText(team->City.Raw()) : std::string_view();
  const int r = store::RandomInt(10);
  if (r <= 3) {
    AddPlayLine({"the crowd finally has something to cheer about"});
  } else if (r <= 5) {
    AddPlayLine({"finally something for the ", city, " crowd to cheer about"});
  } else {
    AddPlayLine({"the ", city, " crowd finally has something to cheer about"});
  }
}

void OutOfReach() {
  const GameCounts& c = Game().Counts;
  const int lead = RunsOfSide(c.BattingSide) - RunsOfSide(c.FieldingSide);
  if (c.Inning >= 7 && (lead == 5 || lead == 6) && RunnersOnBase() > 1) AddPlayLine({"that may put this one out of reach"});
}

void FirstPitch() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning != 1 || c.Outs != 0 || RunnersOnBase() != 0 || c.Balls != 0 || c.Strikes != 0 ||
      c.InningRuns(c.BattingSide, LineScoreColumn(c.Inning)) != 1) {
    return;
  }
  const int r = store::RandomInt(10);
  const std::string_view verb = r <= 3 ? " was all over the first pitch from "
                                : r <= 5 ? " attacked the first pitch from "
                                         : " ambushed the first pitch from ";
  AddPlayLine({BatterName(), verb, g.Play.PitcherNameText.View(), "!"});
}

}  // namespace

// The batting side's entry of this home run among the box score's notes;
// nullptr past the notes the box score keeps (the count still rises).
FixedLine<70>* CurrentBoxNote() {
  GameState& g = Game();
  const int side = g.Counts.BattingSide;
  if (side < 1 || side > 2) return nullptr;
  const int number = g.Lists.HomeRunNoteCounts[side];
  return number >= 1 && number <= kSideNoteCapacity ? &g.Lists.HomeRunNoteLines(side, number) : nullptr;
}

void WriteHomeRunBoxNote() { WriteHomeRunBoxNote(BatterThirdName(), ""); }

void WriteHomeRunBoxNote(std::string_view batterName, std::string_view ending) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.BattingSide < 1 || c.BattingSide > 2) return;
  ++g.Lists.HomeRunNoteCounts[c.BattingSide];
  FixedLine<70>* note = CurrentBoxNote();
  if (note == nullptr) return;
  *note = batterName;
  *note += "(";
  *note += NumberText(SeasonHomeRuns()).View();
  *note += ") off ";
  *note += g.Play.PitcherNameText.View();
  *note += "(";
  *note += NumberText(PitcherSeasonHomeRuns()).View();
  *note += ") in the ";
  *note += InningOrdinal(g.Counts.Inning).View();
  *note += " ";
  *note += HomeRunPlaceText();
  *note += ending;
}

void AddDistanceToBoxNote() {
  FixedLine<70>* note = CurrentBoxNote();
  if (store::Setup().HomeRunBoxScore == 0 || note == nullptr) return;
  *note += ", ";
  *note += NumberText(Game().Scoring.HitDistance).View();
  *note += " feet";
}

void DescribeHomeRunDistanceLines() {
  ParkLines();
  DistanceLine();
}

void MarkHomeRunTrot() {
  const GameState& g = Game();
  const int h = g.Play.HomeRunPlayLine;
  const int k = g.IsInternetHost ? 0 : 1;
  SetPathPoint(h, 2, 3);
  SetPathPoint(h + 1, 1, 3);
  SetPathPointOff(h + 1, 2, 4, 200 * k);
  SetPathPointOff(h + 1, 3, 4, 450 * k);
  SetPathPointOff(h + 2, 1, 4, 50 * k);
  for (int spot = 2; spot <= 4; ++spot) SetBallEnd(h + spot - 1, spot);
  for (int line = h; line <= h + 3; ++line) SetMarkerCode(line, marker::kNoThrow);
}

void CheckStrugglingAfterHomeRun() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* pitcher = PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher != nullptr && pitcher->Pitching[3].ER > 2) CheckPitcherStruggling();
}

void ExtendHomeRunNote() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  FixedLine<60>& note = g.Play.HomeRunNote;
  note += "home run number ";
  note += SignedNumberText(SeasonHomeRuns()).View();
  note += " for ";
  if (batter != nullptr) note += TrimmedText(batter->LastName.Raw());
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
