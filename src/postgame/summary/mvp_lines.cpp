/*
 * Gathers the counters that the player of the game is scored on into one MvpLines. Outside the
 * playoffs they are copied from stat set 3. In a playoff game they are found by subtracting the
 * snapshot taken at game start from the running playoff lines, so that snapshot must belong to the
 * game being scored.
 */
#include "postgame/summary/mvp_lines.h"

#include "game/helpers/game_lines.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

store::BattingStatLine BothHands(const store::Array1<store::BattingStatLine, 1, 2>& now,
                                 const store::Array1<store::BattingStatLine, 1, 2>& then) {
  // Each hand is reduced by its own start line before the two are added: 9 - 7 and 5 - 4 H give 3
  // H for the game.
  return game::Plus(game::Minus(now[1], then[1]), game::Minus(now[2], then[2]));
}

MvpLines PlayoffLines(int side, int slot) {
  const game::GameStartSnapshot& start = game::GameStart();
  const store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  MvpLines m;
  m.Batting = BothHands(now.PlayoffBatting, start.PlayoffStatsAtGameStart(side, slot));
  m.Against = BothHands(now.PlayoffAgainst, start.PlayoffAgainstAtGameStart(side, slot));
  const store::BattingExtraLine& extraThen = start.PlayoffExtraAtGameStart(side, slot);
  // Of Extra, Pitching and Fielding, the playoff path fills just the members that Score in
  // game_mvp.cpp reads. A new scoring term needs its own subtraction here, or playoff games will
  // not supply it.
  m.Extra.SB = static_cast<std::uint8_t>(now.PlayoffBattingExtra.SB - extraThen.SB);
  m.Extra.CS = static_cast<std::uint8_t>(now.PlayoffBattingExtra.CS - extraThen.CS);
  const store::PitchingStatLine& pitchThen = start.PlayoffPitchingAtGameStart(side, slot);
  m.Pitching.Outs = static_cast<std::int16_t>(now.PlayoffPitching.Outs - pitchThen.Outs);
  m.Pitching.ER = static_cast<std::int16_t>(now.PlayoffPitching.ER - pitchThen.ER);
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = now.PlayoffFielding[pos];
    const store::FieldingStatLine& then = start.PlayoffFieldingAtGameStart(side, slot)[pos];
    m.Fielding[pos].PO = static_cast<std::int16_t>(f.PO - then.PO);
    m.Fielding[pos].A = static_cast<std::int16_t>(f.A - then.A);
    m.Fielding[pos].E = static_cast<std::uint8_t>(f.E - then.E);
    m.Fielding[pos].Great = static_cast<std::uint8_t>(f.Great - then.Great);
  }
  return m;
}

}  // namespace

MvpLines GameLinesForMvp(int side, int slot) {
  if (game::Game().PlayoffGame) return PlayoffLines(side, slot);
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  MvpLines m;
  m.Batting = game::GameBatting(side, slot);
  m.Against = game::GameBattingAgainst(side, slot);
  m.Extra = p.BattingExtra[3];
  m.Pitching = p.Pitching[3];
  for (int pos = 1; pos <= 9; ++pos) m.Fielding[pos] = p.Fielding(pos, 3);
  return m;
}

}  // namespace zephra::postgame
