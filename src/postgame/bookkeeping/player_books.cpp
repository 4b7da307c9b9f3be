/*
 * Posts a finished game to the records of one side's players, slot by slot, through a fixed chain
 * of steps. A PlayerTurn carries references to a player's records and his game line, so the steps
 * write straight into the stored data, and later steps read what earlier ones wrote. Many steps
 * choose between season and playoff counters by the turn's playoff flag. The counters add up, so
 * each side is to be posted once per game. Rest and form use random draws, so the order of slots
 * and steps decides which player gets which draw.
 */
#include <algorithm>

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/bookkeeping/side_books.h"
#include "postgame/playoffs/checked_counters.h"
#include "postgame/state.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;
constexpr int kGameSet = 3;
constexpr int kMostConsecutiveGames = 250;
// ReturnMonth does double duty: 1 to 12 is a month, while 99 to 199 marks a player who needs rest.
constexpr int kFirstRestCode = 99;
constexpr int kLastRestCode = 199;
constexpr int kMostGamePitches = 250;
// The middle of the form range 1 to 7.
constexpr int kNormalForm = 4;

// Who the player is and what the game was for his side.
struct PlayerTurn {
  int side = 0;
  int slot = 0;
  int opponent = 0;  // entry of the per-opponent tables, 0 none
  bool playoff = false;
  bool won = false;
  // References into the loaded sides: a turn is good only while those records stay in place, and
  // is built anew for each slot.
  store::PlayerRecord& p;
  store::PlayerRecord2& p2;
  store::PlayerRecord3& p3;
  store::PlayoffStatsRecord& playoffs;
  store::PitchingStatLine& game;  // his pitching line of this game
};

// Opponent 0 stands for no entry in the table, so nothing is added for it.
void AddAgainstOpponent(store::Array1<std::uint8_t, 1, 120>& table, int opponent, int value) {
  if (opponent >= 1) AddIfFits(table[opponent], value);
}

void KeepRunSupport(const PlayerTurn& t) {
  AddIfFits(t.p2.RunSupportOuts[kSeasonSet], t.game.Outs);
  AddIfFits(t.p2.RunSupportRuns[kSeasonSet], t.p2.RunSupportRuns[kGameSet]);
}

// Tired players get the rest code; a rest code counts on while he plays.
void KeepConsecutiveGames(const PlayerTurn& t) {
  store::PlayerRecord& p = t.p;
  if (!Appeared(t.side, t.slot)) {
    // Sitting out is the rest itself: a rest code is cleared, while a real month of return, 1 to
    // 12, stays.
    if (p.ReturnMonth > 12) p.ReturnMonth = 0;
    p.ConsecutiveDaysPlayed = 0;
    return;
  }
  const store::BattingStatLine b = game::GameBatting(t.side, t.slot);
  const int pa = b.AB + b.BB + b.HBP + b.SH + b.SF;
  int fielded = 0;
  for (int pos = 1; pos <= 9; ++pos) fielded += p.Fielding(pos, kGameSet).G;
  // Fielding anywhere or coming up twice makes it a day played; a lone pinch-hit turn ends the run
  // instead.
  if (fielded > 0 || pa > 1) {
    p.ConsecutiveDaysPlayed = static_cast<std::uint8_t>(std::min(p.ConsecutiveDaysPlayed + 1, kMostConsecutiveGames));
  } else {
    p.ConsecutiveDaysPlayed = 0;
  }
  const bool tookPart = pa + fielded > 0;
  if (tookPart && p.ReturnMonth >= kFirstRestCode) {
    // Playing on while marked raises the code by a draw; the cap of 199 keeps it inside the byte.
    p.ReturnMonth = static_cast<std::uint8_t>(std::min(p.ReturnMonth + store::RandomInt(3), kLastRestCode));
  }
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Players tire only where the league requires rest and does not use daily lineups, and a month
  // already set, whether date or rest code, is not overwritten.
  if (rules.RequireRest != 1 || rules.UseDailyLineups != 0 || !tookPart || p.ReturnMonth != 0) return;
  const int s = store::UsageTables().SideScaledValues(t.side, t.slot);
  const int games = p.ConsecutiveDaysPlayed;
  // Every draw is made, in the order the test reads them.
  const int shortUp = store::RandomInt(4);
  const int shortDown = store::RandomInt(4);
  const int longLimit = store::RandomInt(25);
  const int longUp = store::RandomInt(7);
  const int longDown = store::RandomInt(7);
  // With s = 30, shortUp = 1 and shortDown = 2, the first test is met from 1 + 30 - 2 = 29 games
  // in a row. The second, with its wider draws, applies only when s reaches 25 + longLimit.
  const bool tired =
      games >= shortUp + s - shortDown || (s >= 25 + longLimit && games >= longUp + s - longDown);
  if (tired) p.ReturnMonth = kFirstRestCode;
}

// The new form does not depend on the old one. It is 4 unless a draw hits, the second draw
// overrides the first, and a result outside 1 to 7 falls back to 4.
void DrawForm(store::PlayerRecord& p) {
  int form = kNormalForm;
  if (store::RandomInt(5) == 1) {
    // Drawn in a statement of its own: inside one expression C++ does not fix which of two calls
    // runs first, and the draws could swap.
    const int up = store::RandomInt(3);
    form = kNormalForm + up - store::RandomInt(3);
  }
  if (store::RandomInt(10) == 1) form = store::RandomInt(7);
  p.EpcAdjustment = static_cast<std::uint8_t>(form < 1 || form > 7 ? kNormalForm : form);
}

void KeepAwards(const PlayerTurn& t) {
  game::PitchersOfRecord& rec = game::Game().Record;
  // The summary's slot is compared without a side, so the test for the winning side keeps the
  // loser's player in the same slot from being credited.
  if (t.won && t.slot == Summary().GameMvpSlot) AddIfFits(t.p.GameMVPs, 1);
  if (t.side != rec.GameWinningRbiSide || t.slot != rec.GameWinningRbiSlot) return;
  if (t.p.BattingExtra[kGameSet].G == 0) {
    rec.GameWinningRbiSide = 0;
    rec.GameWinningRbiSlot = 0;
    return;
  }
  if (!t.playoff) AddIfFits(t.p.GameWinningRBI, 1);
}

void KeepPitchCounts(const PlayerTurn& t) {
  game::GameState& g = game::Game();
  int& thrown = g.PitchesThrown(t.side, t.slot);
  // A reference into the game state, so the limit is written back there too; 250 also fits the
  // byte-sized recent counts below.
  thrown = std::clamp(thrown, 0, kMostGamePitches);
  store::AddPitches(store::Sides().SidePitchCounts(t.side, t.slot), g.CurrentMonth, g.CurrentDay, thrown);
  if (!t.playoff) {
    AddIfFits(t.p2.Pitches, thrown);
    // The counter beside the season's pitches keeps the balls among them.
    AddIfFits(t.p2.Strikes, g.PitcherBallsThrown(t.side, t.slot));
  }
  auto& recent = t.p.RecentPitchCounts;
  if (SecondGameOfDayFromSchedule()) {
    // A second game on the same day joins that day's entry: 40 pitches and then 25 make 65, up to
    // 250.
    recent[1] = static_cast<std::uint8_t>(std::min(recent[1] + thrown, kMostGamePitches));
    return;
  }
  // Moved from the far end so that each entry is copied before it is overwritten; the oldest,
  // entry 4, drops out.
  for (int k = 4; k >= 2; --k) recent[k] = recent[k - 1];
  recent[1] = static_cast<std::uint8_t>(thrown);
}

void KeepGamesPlayed(const PlayerTurn& t) {
  // The least that counts is 18 outs, six innings, with at most three earned runs.
  if (!t.playoff && t.game.Outs > 17 && t.game.ER < 4) AddIfFits(t.p.QualityStarts[kSeasonSet], 1);
  if (!t.playoff) {
    // Facing a batter is enough, even if the line shows no game yet; G is then set so that Pitched
    // is true for this player from here on.
    if (t.game.BF > 0 || t.game.G > 0) {
      AddIfFits(t.p.Pitching[kSeasonSet].G, 1);
      t.game.G = 1;
      AddAgainstOpponent(t.p3.OppPitchedGames, t.opponent, 1);
      if (t.opponent >= 1) AddIfFits(t.p3.OppOuts[t.opponent], t.game.Outs);
    }
  } else if (t.game.G == 1) {
    AddIfFits(t.playoffs.PlayoffPitching.G, 1);
  }
  // Entering the lineup makes a game by itself, even without a plate appearance.
  if (Appeared(t.side, t.slot)) {
    t.p.BattingExtra[kGameSet].G = 1;
    if (!t.playoff) {
      AddIfFits(t.p.BattingExtra[kSeasonSet].G, 1);
      AddAgainstOpponent(t.p3.OppGames, t.opponent, 1);
    } else {
      AddIfFits(t.playoffs.PlayoffBattingExtra.G, 1);
    }
  }
  for (int pos = 1; pos <= 9; ++pos) {
    if (t.p.Fielding(pos, kGameSet).G == 0) continue;
    // One game for each position he held: a move from second to third base gives one at both.
    AddIfFits(t.playoff ? t.playoffs.PlayoffFielding[pos].G : t.p.Fielding(pos, kSeasonSet).G, 1);
  }
  // Playoff records keep no designated-hitter count.
  if (!t.playoff && t.p2.DHGames[kGameSet] > 0) AddIfFits(t.p2.DHGames[kSeasonSet], 1);
  const store::FieldingStatLine& catching = t.p.Fielding(2, kGameSet);
  // A catcher's run goes by putouts, assists and errors at position 2, not by games there; a game
  // without any of them, even one he sat out, sets it back to 0.
  if (catching.PO + catching.A + catching.E > 0) {
    AddIfFits(t.p.ConsecutiveGamesCaught, 1);
  } else {
    t.p.ConsecutiveGamesCaught = 0;
  }
}

void KeepPitcherGames(const PlayerTurn& t) {
  const int used = PitchersUsedBy(t.side);
  const bool first = PitcherInOrder(t.side, 1) == t.slot;
  const bool last = used >= 1 && PitcherInOrder(t.side, used) == t.slot;
  store::PitchingStatLine& season = t.playoff ? t.playoffs.PlayoffPitching : t.p.Pitching[kSeasonSet];
  const bool facedBatter = t.playoff ? t.playoffs.PlayoffPitching.BF > 0 : t.game.BF > 0;
  // Being first in order is not enough for a start: he must also have faced a batter.
  if (first && facedBatter) {
    AddIfFits(season.GS, 1);
    t.game.GS = 1;
    if (!t.playoff) AddAgainstOpponent(t.p3.OppGS, t.opponent, 1);
  }
  if (used > 1 && last) AddIfFits(t.p.Pitching[kSeasonSet].GF, 1);
  if (first && last) {
    AddIfFits(season.CG, 1);
    t.game.CG = 1;
    // Looked at only within a complete game, so pitchers who share a shutout get none.
    if (game::Game().Counts.TeamRuns[3 - t.side] == 0) {
      AddIfFits(season.ShO, 1);
      t.game.ShO = 1;
    }
  }
  // The rarer feats below belong to a pitcher who worked a regular-season game alone.
  if (t.playoff || used != 1 || !first) return;
  const int opponentHits = game::Game().Counts.TeamHits[3 - t.side];
  if (opponentHits == 0) {
    AddIfFits(t.p2.NoHitters, 1);
    const store::BattingStatLine against = game::GameBattingAgainst(t.side, t.slot);
    // A perfect game is counted on top of the no-hitter, and needs no walk, no hit batter and no
    // error by his own team.
    if (against.BB == 0 && against.HBP == 0 && game::Game().Counts.TeamErrors[t.side] == 0) {
      AddIfFits(t.p2.PerfectGames, 1);
    }
  } else if (opponentHits == 1) {
    AddIfFits(t.p2.OneHitters, 1);
  }
}

void KeepHittingStreak(const PlayerTurn& t) {
  const store::BattingStatLine b = game::GameBatting(t.side, t.slot);
  // A game without an at-bat, such as one of walks only, neither extends nor ends the streak.
  if (t.playoff || b.AB <= 0) return;
  store::BattingExtraLine& season = t.p.BattingExtra[kSeasonSet];
  if (b.H > 0) {
    AddIfFits(season.HitStreak, 1);
  } else {
    season.HitStreak = 0;
  }
  season.LongHitStreak = std::max(season.LongHitStreak, season.HitStreak);
}

void KeepMonthlyPitching(const PlayerTurn& t) {
  const game::GameState& g = game::Game();
  // Six entries, April as 1 to September as 6: March (0) is held to 1 and October (7) to 6.
  const int month = std::clamp(g.CurrentMonth - 3, 1, 6);
  store::PlayerRecord2& p2 = t.p2;
  if (Pitched(t.side, t.slot)) {
    AddIfFits(p2.MonthGames[month], 1);
    AddIfFits(p2.MonthOuts[month], t.game.Outs);
    AddIfFits(p2.MonthEarnedRuns[month], t.game.ER);
  }
  // The pitcher slots carry no side, so the result decides whose they are: win and save are the
  // winner's, the loss the loser's.
  if (t.won) {
    if (t.slot == g.Record.WinningPitcherSlot) AddIfFits(p2.MonthWins[month], 1);
    if (t.slot == g.Counts.SavePitcherSlot) AddIfFits(p2.MonthSaves[month], 1);
  } else if (t.slot == g.Record.LosingPitcherSlot) {
    AddIfFits(p2.MonthLosses[month], 1);
  }
}

}  // namespace

void KeepPlayerBooks(int side) {
  const game::GameState& g = game::Game();
  // Done in a pass of its own before the books: a player who appeared starts with month 0, so a
  // rest code KeepConsecutiveGames sets afterwards survives.
  if (store::League().LeagueRules.MultiGameInjuries.Str() != "Y") {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot) || !Appeared(side, slot)) continue;
      store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      p.ReturnMonth = 0;
      p.ReturnDay = 0;
    }
  }
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    store::PlayerRecord& p = sides.SidePlayers(side, slot);
    const PlayerTurn t{side,
                       slot,
                       store::OpponentIndex(OpponentTeam(side)),
                       g.PlayoffGame,
                       WinningSideOfGame() == side,
                       p,
                       sides.SidePlayers2(side, slot),
                       sides.SidePlayers3(side, slot),
                       sides.SidePlayoffStats(side, slot),
                       p.Pitching[kGameSet]};
    KeepRunSupport(t);
    KeepConsecutiveGames(t);
    DrawForm(p);
    KeepAwards(t);
    KeepPitchCounts(t);
    // Has to come before KeepMonthlyPitching, which asks Pitched and so reads the G set here.
    KeepGamesPlayed(t);
    KeepPitcherGames(t);
    KeepHittingStreak(t);
    KeepMonthlyPitching(t);
  }
}

}  // namespace zephra::postgame
