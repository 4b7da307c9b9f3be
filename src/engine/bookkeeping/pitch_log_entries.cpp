#include <string_view>

#include "engine/services.h"
#include "game/parts/fixed_line.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

// The entry's description from its first character that is not padding. The
// field is mostly padding after a short text: the checks below look at the
// text's start instead of trimming the whole width.
std::string_view DescriptionStart(int entry) {
  std::string_view d = game::Game().Play.PitchLog[entry].Description.Raw();
  while (!d.empty() && platform::IsRecordPad(d.front())) d.remove_prefix(1);
  return d;
}

// The description without its padding is `text` (which neither starts nor ends with padding).
bool DescribedAs(int entry, std::string_view text) {
  const std::string_view d = DescriptionStart(entry);
  return d.starts_with(text) && game::TrimmedText(d.substr(text.size())).empty();
}

// The situation now; an empty base state is `emptyBases`.
void FillEntry(game::PitchLogEntry& e, std::string_view emptyBases) {
  const game::GameCounts& c = game::Game().Counts;
  e.Inning = Byte(c.Inning);
  e.Outs = Byte(c.Outs);
  e.Balls = Byte(c.Balls);
  e.Strikes = Byte(c.Strikes);
  e.BatterSlot = Byte(c.CurrentBatter);
  e.BattingSide = Byte(c.BattingSide);
  e.Side1Runs = Byte(c.TeamRuns[1]);
  e.Side2Runs = Byte(c.TeamRuns[2]);
  e.Bases = c.BaseSituation == game::BaseState::Empty ? emptyBases : Text(c.BaseSituation);
}

// The play is not described yet: the description placeholder and "N/A".
void MarkUndescribed(game::PitchLogEntry& e) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = "------";
  description += Text(g.Play.Result);
  description += "-----";
  e.Description = "N/A";
}

bool NothingToLog() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.StealCalledOff == 1 || play.PitchLogSkipFlag == 1) return true;
  return play.Calls.Strategy == game::PitchStrategy::Pitchout && !play.Calls.RunnersGoing;
}

}  // namespace

void RecordPitchLog() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchLogCount < 1 || play.PitchLogCount > game::kPitchLogCapacity) return;
  game::PitchLogEntry& e = play.PitchLog[play.PitchLogCount];
  FillEntry(e, "");
  MarkUndescribed(e);
}

void AdvancePitchLog() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (NothingToLog()) return;
  int& count = play.PitchLogCount;
  if (count >= 1 && DescribedAs(count, "N/A")) --count;
  if (count > 0 && DescriptionStart(count).starts_with("-----")) --count;
  // A full log stops at its last entry.
  if (count >= game::kPitchLogCapacity) return;
  ++count;
  if (!g.DeletingLastPlay && count > 1 && DescriptionStart(count - 1).empty()) --count;
  game::GameCounts& c = g.Counts;
  if (c.Balls < 0) c.Balls = 0;
  if (c.Strikes < 0) c.Strikes = 0;
  game::PitchLogEntry& e = play.PitchLog[count];
  FillEntry(e, "-");
  if (!g.DeletingLastPlay) MarkUndescribed(e);
}

}  // namespace zephra::engine
