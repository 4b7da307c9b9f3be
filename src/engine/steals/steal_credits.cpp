/*
 * Raises the counters behind a stolen base or a runner caught stealing, then reads them back to
 * write the box-score notes. The runner is looked up on the batting side and the pitcher and
 * catcher on the fielding side, both taken from the shared game state, so the calls belong before
 * the sides change. A playoff game raises the playoff records; another game raises stat sets 2 and
 * 3 of the player records, while the per-game box tables are raised in both. CreditSteal writes
 * its own note, but after CreditCaughtStealing the caller has to ask for one with
 * NoteCaughtStealing.
 */
#include "engine/steals/steal_credits.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The catcher's position number, used as the index into the fielding side's Fielders table.
constexpr int kCatcher = 2;

using BoxGameTable = game::PerGameSlot<int> game::GameStatTables::*;

store::PlayerRecord& Runner(int slot) { return store::Sides().SidePlayers(game::Game().Counts.BattingSide, slot); }
store::PlayoffStatsRecord& RunnerPlayoffs(int slot) {
  return store::Sides().SidePlayoffStats(game::Game().Counts.BattingSide, slot);
}

int BatterySlot(BatteryRole role) {
  // The pitcher has a count of his own, while the catcher is whoever now stands at position 2, so
  // a substitution changes who is credited from then on.
  const game::GameCounts& c = game::Game().Counts;
  return role == BatteryRole::Pitcher ? c.CurrentPitcher : c.Fielders(c.FieldingSide, kCatcher);
}

// Applies `regular` to the stat sets 2 and 3 of each of the battery's
// records, or `playoff` to their playoff records.
template <class Regular, class Playoff>
void RaiseBattery(std::string_view credit, Regular regular, Playoff playoff) {
  // One of the two callables runs per game kind, so callers pass an empty lambda for the other and
  // raise the runner's own counters separately. `regular` runs twice for each man, for set 2 and
  // then set 3; `playoff` runs once.
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  for (BatteryRole role : {BatteryRole::Pitcher, BatteryRole::Catcher}) {
    const int slot = BatterySlot(role);
    // A man who fails the check is passed over alone; the other half of the battery still gets his
    // credit.
    if (!CreditablePlayer(credit, side, slot)) continue;
    if (g.PlayoffGame) {
      playoff(role, store::Sides().SidePlayoffStats(side, slot));
      continue;
    }
    for (int set = 2; set <= 3; ++set) regular(role, store::Sides().SidePlayers(side, slot), set);
  }
}

std::uint8_t& StealsOf(store::PlayerRecord& r, int base) {
  // Returns a reference so that the caller raises the byte in place. A base other than 2 or 3
  // counts as home, here and in the three selectors that follow.
  return base == 2 ? r.StealsOf2nd : base == 3 ? r.StealsOf3rd : r.StealsOfHome;
}
std::uint8_t& PlayoffStealsOf(store::PlayoffStatsRecord& r, int base) {
  return base == 2 ? r.PlayoffStealsOf2nd : base == 3 ? r.PlayoffStealsOf3rd : r.PlayoffStealsOfHome;
}
std::uint8_t& CaughtAt(store::PlayerRecord& r, int base) {
  return base == 2 ? r.CaughtStealing2nd : base == 3 ? r.CaughtStealing3rd : r.CaughtStealingHome;
}
std::uint8_t& PlayoffCaughtAt(store::PlayoffStatsRecord& r, int base) {
  return base == 2 ? r.PlayoffCaughtStealing2nd : base == 3 ? r.PlayoffCaughtStealing3rd : r.PlayoffCaughtStealingHome;
}

void NoteSteal(int slot) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  int& count = g.Lists.StolenBaseNoteCounts[side];
  // The count is raised before it serves as the line index, so lines start at 1. It goes on rising
  // past the capacity while the text is dropped, so a reader of the list must not take the count
  // as the number of stored lines.
  ++count;
  if (count > game::kSideNoteCapacity) return;
  game::FixedLine<50>& note = g.Lists.StolenBaseNoteLines(side, count);
  note = game::PlayerLastName(side, slot);
  note += "(";
  // The numbers come from the records, so they include this steal only because CreditSteal raised
  // them first. A runner with 11 season steals before the play shows as "(12)".
  note += game::NumberText(RunnerSteals(slot)).View();
  note += ") off ";
  note += g.Play.PitcherNameText.View();
  note += "(";
  note += game::NumberText(StealsAllowed(BatteryRole::Pitcher, BatterySlot(BatteryRole::Pitcher))).View();
  note += ") + ";
  note += g.Play.CatcherNameText.View();
  note += "(";
  note += game::NumberText(StealsAllowed(BatteryRole::Catcher, BatterySlot(BatteryRole::Catcher))).View();
  note += "), ";
  note += game::InningOrdinal(g.Counts.Inning).View();
}

}  // namespace

std::string_view StolenBaseText(int base) { return base == 2 ? "2nd" : base == 3 ? "3rd" : "home"; }

void CreditSteal(int slot, int base, bool capPitcher) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  // Set ahead of the check below, so it names this runner even when no credit follows.
  g.Play.StealRunnerSlot = slot;
  if (!CreditablePlayer("CreditSteal", side, slot)) return;
  store::PlayerRecord& runner = Runner(slot);
  if (g.PlayoffGame) {
    RaiseByteTo255(RunnerPlayoffs(slot).PlayoffBattingExtra.SB);
    // The regular callable is empty because RaiseBattery does not call it in a playoff game.
    RaiseBattery(
        "CreditSteal", [](BatteryRole, store::PlayerRecord&, int) {},
        [](BatteryRole role, store::PlayoffStatsRecord& r) {
          RaiseByteTo255(role == BatteryRole::Pitcher ? r.PlayoffStolenVsPitcher : r.PlayoffStolenVsCatcher);
        });
    RaiseByteTo255(PlayoffStealsOf(RunnerPlayoffs(slot), base));
  } else {
    for (int set = 2; set <= 3; ++set) RaiseByteTo255(runner.BattingExtra[set].SB);
    RaiseBattery(
        "CreditSteal",
        [capPitcher](BatteryRole role, store::PlayerRecord& r, int set) {
          // `capPitcher` changes only the pitcher's regular counts, which then go through
          // RaiseByte; the catcher's counts and the playoff counts use RaiseByteTo255 either way.
          if (role == BatteryRole::Pitcher && capPitcher) {
            RaiseByte(r.StolenVsPitcher[set]);
          } else {
            RaiseByteTo255(role == BatteryRole::Pitcher ? r.StolenVsPitcher[set] : r.StolenVsCatcher[set]);
          }
        },
        [](BatteryRole, store::PlayoffStatsRecord&) {});
    // An opponent of 0 means there is no entry to credit, and the steal is then left out of the
    // per-opponent counts alone.
    if (const int opponent = CreditableOpponent("CreditSteal", g.Counts.FieldingSide)) {
      RaiseByteTo255(store::Sides().SidePlayers3(side, slot).OppSB[opponent]);
    }
    // Read after the loop above, so set 3 already includes this steal. Playoff steals leave these
    // two records as they were.
    g.Records.LastStealCount = runner.BattingExtra[3].SB;
    g.Records.LastStealRunner = slot;
    RaiseByteTo255(StealsOf(runner, base));
  }
  // A pointer to member picks the table once, so a single increment serves the three bases and
  // both kinds of game.
  BoxGameTable table = base == 2   ? &game::GameStatTables::GameStealsOfSecond
                       : base == 3 ? &game::GameStatTables::GameStealsOfThird
                                   : &game::GameStatTables::GameStealsOfHome;
  ++(g.BoxTables.*table)(side, slot);
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  // Several runners can be credited on one play, so the text is added to what stands there. Two
  // calls build "A stole 2nd, B stole 3rd".
  if (!description.Empty()) description += ", ";
  description += game::PlayerLastName(side, slot);
  description += " stole ";
  description += StolenBaseText(base);
  if (base == 2) g.Play.Steal.StoleSecondMark = true;
  if (base == 3) g.Play.Steal.StoleThirdMark = true;
  g.Play.RunnerNameText = game::PlayerLastName(side, slot);
  // Comes last because the note reads back the runner's and the battery's counts raised above.
  NoteSteal(slot);
}

void CreditCaughtStealing(int slot, int base) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  if (!CreditablePlayer("CreditCaughtStealing", side, slot)) return;
  store::PlayerRecord& runner = Runner(slot);
  // The battery's caught-stealing counts are 16-bit and take a plain increment, unlike the
  // runner's byte counts, which go through RaiseByteTo255.
  const auto raiseMade = [](std::int16_t& made) { ++made; };
  if (g.PlayoffGame) {
    RaiseByteTo255(RunnerPlayoffs(slot).PlayoffBattingExtra.CS);
    RaiseBattery(
        "CreditCaughtStealing", [](BatteryRole, store::PlayerRecord&, int) {},
        [&](BatteryRole role, store::PlayoffStatsRecord& r) {
          raiseMade(role == BatteryRole::Pitcher ? r.PlayoffCaughtStealingVsPitcher : r.PlayoffCaughtStealingVsCatcher);
        });
    RaiseByteTo255(PlayoffCaughtAt(RunnerPlayoffs(slot), base));
  } else {
    // Nothing is added to the play description or the notes here; RunnerCaught does both around
    // this call.
    for (int set = 2; set <= 3; ++set) RaiseByteTo255(runner.BattingExtra[set].CS);
    RaiseBattery(
        "CreditCaughtStealing",
        [&](BatteryRole role, store::PlayerRecord& r, int set) {
          raiseMade(role == BatteryRole::Pitcher ? r.CaughtStealingVsPitcher[set] : r.CaughtStealingVsCatcher[set]);
        },
        [](BatteryRole, store::PlayoffStatsRecord&) {});
    RaiseByteTo255(CaughtAt(runner, base));
  }
  BoxGameTable table = base == 2   ? &game::GameStatTables::GameCaughtStealingSecond
                       : base == 3 ? &game::GameStatTables::GameCaughtStealingThird
                                   : &game::GameStatTables::GameCaughtStealingHome;
  ++(g.BoxTables.*table)(side, slot);
}

void AddCaughtStealingNote(std::string_view text) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  int& count = g.Lists.CaughtStealingNoteCounts[side];
  // Caught-stealing and pickoff notes share this list and its count. As with the steal notes, the
  // count passes the capacity while further text is dropped.
  ++count;
  if (count <= game::kSideNoteCapacity) g.Lists.CaughtStealingNoteLines(side, count) = text;
}

void NoteCaughtStealing(int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The runner is found by slot, not by base, so the note can still be built after his base has
  // been cleared. The credits must already be in, since the three counts are read from the
  // records.
  game::FixedLine<50> note = game::PlayerLastName(c.BattingSide, slot);
  note += "(";
  note += game::NumberText(RunnerTimesCaught(slot)).View();
  note += ") by ";
  note += g.Play.PitcherNameText.View();
  note += "(";
  note += game::NumberText(RunnersCaught(BatteryRole::Pitcher, BatterySlot(BatteryRole::Pitcher))).View();
  note += ") and ";
  note += g.Play.CatcherNameText.View();
  note += "(";
  note += game::NumberText(RunnersCaught(BatteryRole::Catcher, BatterySlot(BatteryRole::Catcher))).View();
  note += "), ";
  note += game::InningOrdinal(c.Inning).View();
  AddCaughtStealingNote(note.View());
}

void AddPickoffNote(std::string_view runner, int timesCaught, std::string_view thrower, int pickoffs) {
  const game::GameState& g = game::Game();
  game::FixedLine<50> note = runner;
  // A negative count leaves out the parentheses, while 0 is printed as "(0)".
  if (timesCaught >= 0) {
    note += "(";
    note += game::NumberText(timesCaught).View();
    note += ")";
  }
  note += " picked off by ";
  note += thrower;
  if (!g.PlayoffGame) {
    note += "(";
    note += game::NumberText(pickoffs).View();
    note += ")";
  }
  note += " in the ";
  note += game::InningOrdinal(g.Counts.Inning).View();
  note += " Inn";
  AddCaughtStealingNote(note.View());
}

int StealsAllowed(BatteryRole role, int slot) {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  // A slot that is no player of this game reads as 0, so a note can still be put together for it.
  if (!IsGamePlayer(side, slot)) return 0;
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& r = store::Sides().SidePlayoffStats(side, slot);
    return role == BatteryRole::Pitcher ? r.PlayoffStolenVsPitcher : r.PlayoffStolenVsCatcher;
  }
  const store::PlayerRecord& r = store::Sides().SidePlayers(side, slot);
  // Set 2 is read rather than set 3, so the notes show season totals and not the day's.
  return role == BatteryRole::Pitcher ? r.StolenVsPitcher[2] : r.StolenVsCatcher[2];
}

int RunnersCaught(BatteryRole role, int slot) {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (!IsGamePlayer(side, slot)) return 0;
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& r = store::Sides().SidePlayoffStats(side, slot);
    return role == BatteryRole::Pitcher ? r.PlayoffCaughtStealingVsPitcher : r.PlayoffCaughtStealingVsCatcher;
  }
  const store::PlayerRecord& r = store::Sides().SidePlayers(side, slot);
  return role == BatteryRole::Pitcher ? r.CaughtStealingVsPitcher[2] : r.CaughtStealingVsCatcher[2];
}

int RunnerSteals(int slot) {
  const game::GameState& g = game::Game();
  if (!IsGamePlayer(g.Counts.BattingSide, slot)) return 0;
  // The playoff choice mirrors the one in CreditSteal, so the number comes from the record that
  // the credit raised.
  return g.PlayoffGame ? RunnerPlayoffs(slot).PlayoffBattingExtra.SB : Runner(slot).BattingExtra[2].SB;
}

int RunnerTimesCaught(int slot) {
  const game::GameState& g = game::Game();
  if (!IsGamePlayer(g.Counts.BattingSide, slot)) return 0;
  return g.PlayoffGame ? RunnerPlayoffs(slot).PlayoffBattingExtra.CS : Runner(slot).BattingExtra[2].CS;
}

}  // namespace zephra::engine
