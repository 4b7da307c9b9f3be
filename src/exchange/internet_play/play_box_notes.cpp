#include "exchange/internet_play/play_box_notes.h"

#include <algorithm>

#include "engine/events/pitch_calls/hit_batsman_note.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

constexpr std::string_view kPlaces[] = {"with bases empty", "with 1 on base", "with 2 on base", "with bases full"};

struct PlayBefore {
  bool Noted = false;
  bool Updated = false;
  int BattingSide = 0;
  int Batter = 0;
  int FieldingSide = 0;
  int Pitcher = 0;
  int BatterHomeRuns = 0;
  int BatterHitByPitch = 0;
  int BatterRbi = 0;
  int Runners = 0;
  int Inning = 0;
  int BattingRuns = 0;
  int FieldingRuns = 0;
};

PlayBefore& Before() {
  static PlayBefore before;
  return before;
}

bool InGame(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots; }

// The batter's season line of both hands, in a playoff game his playoff
// line: the counts the host's notes show.
store::BattingStatLine BatterLine(int side, int slot) {
  store::BattingStatLine sum;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = game::Game().PlayoffGame
                                             ? store::Sides().SidePlayoffStats(side, slot).PlayoffBatting[hand]
                                             : store::Sides().SidePlayers(side, slot).Batting(2, hand);
    sum.HR = static_cast<std::uint8_t>(sum.HR + line.HR);
    sum.HBP = static_cast<std::uint8_t>(sum.HBP + line.HBP);
    sum.RBI = static_cast<std::int16_t>(sum.RBI + line.RBI);
  }
  return sum;
}

int PitcherHomeRuns(int side, int slot) {
  if (game::Game().PlayoffGame) {
    const auto& p = store::Sides().SidePlayoffStats(side, slot).PlayoffAgainst;
    return p[1].HR + p[2].HR;
  }
  const store::PlayerRecord& r = store::Sides().SidePlayers(side, slot);
  return r.Against(2, 1).HR + r.Against(2, 2).HR;
}

// As the host writes it: the batter's third name and home runs, the
// pitcher's last name and home runs against, the inning, the runners and,
// over the fence, the distance the box score shows; inside the park that
// instead.
void WriteHomeRunNote(const PlayBefore& b, int homeRuns) {
  game::GameState& g = game::Game();
  game::GameNoteLists& lists = g.Lists;
  const int number = ++lists.HomeRunNoteCounts[b.BattingSide];
  if (number > game::kSideNoteCapacity) return;
  game::FixedLine<70>& note = lists.HomeRunNoteLines(b.BattingSide, number);
  note = game::TrimmedText(store::Sides().SidePlayers(b.BattingSide, b.Batter).ShortName.Raw());
  note += "(";
  note += game::NumberText(homeRuns).View();
  note += ") off ";
  note += game::PlayerLastName(b.FieldingSide, b.Pitcher);
  note += "(";
  note += game::NumberText(PitcherHomeRuns(b.FieldingSide, b.Pitcher)).View();
  note += ") in the ";
  note += game::InningOrdinal(b.Inning).View();
  note += " ";
  note += kPlaces[std::min(b.Runners, 3)];
  if (g.Play.HomeRunPlayLine == 0) {
    note += ", inside park";
  } else if (store::Setup().HomeRunBoxScore != 0) {
    note += ", ";
    note += game::NumberText(g.Scoring.HitDistance).View();
    note += " feet";
  }
}

}  // namespace

void NoteStateBeforePlay() {
  const game::GameCounts& c = game::Game().Counts;
  PlayBefore& b = Before();
  b = {};
  b.BattingSide = c.BattingSide;
  b.FieldingSide = c.FieldingSide;
  if (b.BattingSide < 1 || b.BattingSide > 2 || b.FieldingSide < 1 || b.FieldingSide > 2) return;
  const int spot = c.BattingSpot[b.BattingSide];
  b.Batter = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrder(b.BattingSide, spot) : 0;
  b.Pitcher = c.Fielders(b.FieldingSide, 1);
  if (!InGame(b.BattingSide, b.Batter) || !InGame(b.FieldingSide, b.Pitcher)) return;
  const store::BattingStatLine line = BatterLine(b.BattingSide, b.Batter);
  b.BatterHomeRuns = line.HR;
  b.BatterHitByPitch = line.HBP;
  b.BatterRbi = line.RBI;
  for (int base = 1; base <= 3; ++base) b.Runners += c.RunnerOnBase[base] != 0 ? 1 : 0;
  b.Inning = c.Inning;
  b.BattingRuns = c.TeamRuns[b.BattingSide];
  b.FieldingRuns = c.TeamRuns[b.FieldingSide];
  b.Noted = true;
}

void WritePlayNotesBeforeUpdate() {
  PlayBefore& b = Before();
  b.Updated = false;
  if (!b.Noted) return;
  b.Noted = false;
  b.Updated = true;
  const store::BattingStatLine line = BatterLine(b.BattingSide, b.Batter);
  if (line.HR > b.BatterHomeRuns) WriteHomeRunNote(b, line.HR);
  if (line.HBP > b.BatterHitByPitch) engine::NoteHitBatsman(b.BattingSide, b.Batter, b.FieldingSide, b.Pitcher);
}

// A play that ties the game clears the batter who drove in the winning
// run; one that puts the batting side ahead names its batter when he drove
// runs in, as the host's pitchers of record do run by run.
void WritePlayNotesAfterUpdate() {
  PlayBefore& b = Before();
  if (!b.Updated) return;
  b.Updated = false;
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchersOfRecord& r = g.Record;
  const int batting = c.TeamRuns[b.BattingSide];
  const int fielding = c.TeamRuns[b.FieldingSide];
  if (batting == b.BattingRuns) return;
  if (batting == fielding) {
    r.GameWinningRbiSide = r.GameWinningRbiSlot = 0;
  } else if (batting > fielding && b.BattingRuns <= b.FieldingRuns &&
             BatterLine(b.BattingSide, b.Batter).RBI > b.BatterRbi) {
    r.GameWinningRbiSide = b.BattingSide;
    r.GameWinningRbiSlot = b.Batter;
  }
}

}  // namespace zephra::exchange
