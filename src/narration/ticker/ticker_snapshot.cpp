#include <algorithm>
#include <string_view>

#include "game/parts/fixed_line.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// "Name(W-L)" of the season so far, after `mark` ("W:" or "L:"); empty for
// no pitcher.
void SetPitcherText(store::FixedText<40>& field, int side, int slot, std::string_view mark) {
  if (slot < 1 || slot > store::kRosterSlots) {
    field.Set({});
    return;
  }
  const store::PlayerRecord& pitcher = store::Sides().SidePlayers(side, slot);
  const store::PitchingStatLine& season = pitcher.Pitching[2];
  game::FixedLine<40> text(mark);
  text += game::TrimmedText(pitcher.LastName.Raw());
  text += "(";
  text += game::NumberText(season.W).View();
  text += "-";
  text += game::NumberText(season.L).View();
  text += ")";
  field.Set(text.View());
}

int CurrentPitcherOf(int side) {
  const game::GameState& g = game::Game();
  const int used = std::clamp(g.PitchersUsedCount[side], 0, 30);
  return used >= 1 ? g.PitchersUsed(side, used) : 0;
}

void SetPitcherTexts(store::TickerRecord& r) {
  const game::GameState& g = game::Game();
  store::FixedText<40>* texts[] = {nullptr, &r.VisitorPitcher, &r.HomePitcher};
  for (int side = kVisitors; side <= kHome; ++side) SetPitcherText(*texts[side], side, CurrentPitcherOf(side), {});
  if (!g.GameOver) return;
  const game::PitchersOfRecord& record = g.Record;
  if (record.WinningPitcherSide == kVisitors || record.WinningPitcherSide == kHome) {
    SetPitcherText(*texts[record.WinningPitcherSide], record.WinningPitcherSide, record.WinningPitcherSlot, "W:");
  }
  if (record.LosingPitcherSide == kVisitors || record.LosingPitcherSide == kHome) {
    SetPitcherText(*texts[record.LosingPitcherSide], record.LosingPitcherSide, record.LosingPitcherSlot, "L:");
  }
}

// The top of the first inning before anything happened: the game's first
// snapshots keep its start time.
bool GameNotYetUnderWay() {
  const game::GameCounts& c = game::Game().Counts;
  const bool basesEmpty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  return c.Inning == 1 && c.BattingSide == kVisitors && basesEmpty && c.TeamRuns[kVisitors] == 0;
}

// A game on a screen or over the internet: the ticker file is read while it
// lasts. A film or a listener of the play lines reads the game, not the
// ticker, so an unattended game keeps its snapshots until it ends.
bool WatchedLive(const game::GameState& g) {
  return !g.PlayWithoutScreen || g.IsInternetHost || g.IsInternetClient || g.LocalInternetSide != 0;
}

}  // namespace

void RecordTickerSnapshot() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!GameNotYetUnderWay()) g.Rules.GameClock = TickerClockAfter(g.Rules.GameClock);
  LeagueTicker& ticker = Ticker();
  if (!ticker.Known) RollTickerOverToDay(g.CurrentMonth, g.CurrentDay);
  if (ticker.TickerCount < kTickerCapacity) {
    ++ticker.TickerCount;
    ticker.TickerList.resize(static_cast<std::size_t>(ticker.TickerCount));
  }
  store::TickerRecord& r = ticker.TickerList[static_cast<std::size_t>(ticker.TickerCount - 1)];
  r = store::TickerRecord{};
  r.GameNumber = static_cast<std::int16_t>(store::League().GameScoreCount + 1);
  r.Month = Byte(g.CurrentMonth);
  r.Day = Byte(g.CurrentDay);
  r.Clock = static_cast<std::int16_t>(g.Rules.GameClock);
  r.Inning = Byte(c.Inning);
  r.SideAtBat = Byte(c.BattingSide);
  r.Final = g.GameOver ? 1 : 0;
  const store::LoadedSides& sides = store::Sides();
  r.VisitorTeam = Byte(sides.SideTeam[kVisitors]);
  r.HomeTeam = Byte(sides.SideTeam[kHome]);
  r.VisitorRuns = Byte(c.TeamRuns[kVisitors]);
  r.HomeRuns = Byte(c.TeamRuns[kHome]);
  SetPitcherTexts(r);
  r.BattingHighlight.Set(g.Runs.TickerBatterText.View());
  r.PitchingHighlight.Set(g.Endings.TickerPitcherText.View());
  if (ticker.FirstUnwritten == 0 || ticker.FirstUnwritten > ticker.TickerCount) {
    ticker.FirstUnwritten = ticker.TickerCount;
  }
  if (WatchedLive(g) || g.GameOver) WriteTickerSnapshots();
}

}  // namespace zephra::narration
