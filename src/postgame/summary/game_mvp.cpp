#include "postgame/game_mvp.h"

#include <algorithm>

#include "game/state.h"
#include "postgame/state.h"
#include "postgame/summary/mvp_lines.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr double kScoreCap = 32000;

// The pitcher test of a candidate reads his real-season outs.
bool PitchedInRealSeason(int side, int slot) { return store::Sides().SidePlayers(side, slot).Pitching[1].Outs > 0; }

double Score(const MvpLines& m, bool savePitcher, bool playoff) {
  const store::BattingStatLine& b = m.Batting;
  double v = 7.0 * b.HR;
  if (b.HR > 1) v += 15;
  if (b.HR > 2) v += 30;
  if (b.HR > 3) v += 50;
  v += 4.0 * b.Triples + 3.0 * b.Doubles + 3.0 * b.H + 4.0 * b.RBI + 3.0 * m.Extra.SB;
  v -= 1.5 * m.Extra.CS;
  v *= 1.5;
  const double ip = m.Pitching.Outs / 3.0;
  const int er = m.Pitching.ER;
  const int ha = m.Against.H;
  v += 4.0 * (ip - er) + (ip - ha - (m.Against.BB + m.Against.HBP));
  v += 0.5 * m.Against.K;
  // Both draws are made for every candidate, the save's first.
  const int saveDraw = store::RandomInt(3);
  const int longDraw = store::RandomInt(playoff ? 3 : 5);
  const bool saveLength = playoff ? ip >= saveDraw + 3 : m.Pitching.Outs >= saveDraw + 2;
  if (savePitcher && er == 0 && ha < 2 && saveLength) v *= 5;
  if (er < ip / 2 && ha < 2 && ip >= longDraw + 2) v *= 5;
  if (ip >= 7 && er < 2 && ha < 6) v *= 5;
  if (ip >= 8) {
    if (er < 3 && ha < 8) v = 32222;
    if (er == 0) v = 32221;
    if (er == 0 && ha == 0) v = 32222;
  }
  for (int p = 1; p <= 9; ++p) {
    const store::FieldingStatLine& f = m.Fielding[p];
    v += f.Great - 3.0 * f.E;
    if (p >= 4) v += f.A + 0.5 * f.PO;
  }
  return std::min(v, kScoreCap);
}

// A first name, a blank and a last name.
constexpr std::size_t kMvpTextRoom = 2 * 15 + 1;

}  // namespace

void PickGameMVP() {
  game::GameState& g = game::Game();
  GameSummary& s = Summary();
  s.GameMvpText.clear();
  s.GameMvpText.reserve(kMvpTextRoom);
  s.GameMvpSlot = 0;
  s.GameMvpScore = 0;
  const int side = g.Counts.TeamRuns[2] > g.Counts.TeamRuns[1] ? 2 : 1;
  g.Record.WinningPitcherSide = side;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    if (g.Players.GameEntryCodes(side, slot) == 0 && !PitchedInRealSeason(side, slot)) continue;
    const bool savePitcher = slot == g.Counts.SavePitcherSlot;
    const double v = Score(GameLinesForMvp(side, slot), savePitcher, g.PlayoffGame);
    if (v <= s.GameMvpScore) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    s.GameMvpSlot = slot;
    s.GameMvpScore = static_cast<int>(store::RoundHalfEven(v));
    // Both names fit their short-string buffers, and the text its reserved
    // room: the pick at the end of a game allocates nothing.
    s.GameMvpText.assign(p.FirstName.Str());
    s.GameMvpText.append(" ");
    s.GameMvpText.append(p.LastName.Str());
  }
}

}  // namespace zephra::postgame
