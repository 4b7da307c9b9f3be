/*
 * Picks the bench players who may run for a man on base, words the row and hint shown for them,
 * and puts the chosen one into the game. PinchRunners filters the roster through Listed and Hits
 * and orders it by SortKey. SendInPinchRunner asks first, then settles the batting spot through
 * SpotFor, and only then rewrites the order, the fielders, the entry codes and the base. The man
 * being replaced must be read off the base before the newcomer is put there, because SpotFor looks
 * at him.
 */
#include "manager/dialogs/pinch_runner_change.h"

#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/substitution_notes.h"
#include "narration/play_display/play_by_play.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

// The games in Pitching[1] set the test. With none, he needs an at bat, a run or at least two
// stolen bases; with one or two, an at bat or includePitchers will do; from three up at bats no
// longer count, so 3 games and 50 at bats pass only with includePitchers.
bool Hits(const store::PlayerRecord& p, bool includePitchers) {
  const int pitching = p.Pitching[1].G;
  const bool atBats = p.Batting(1, 1).AB + p.Batting(1, 2).AB > 0;
  if (pitching == 0) return atBats || p.BattingExtra[1].SB > 1 || p.BattingExtra[1].R >= 1;
  if (pitching <= 2) return atBats || includePitchers;
  return includePitchers;
}

bool Listed(int side, int slot, bool includePitchers) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = Man(side, slot);
  if (!store::IsTeamPlayer(side, slot) || g.Players.GameEntryCodes(side, slot) != 0 ||
      store::Sides().UsedInGame(side, slot) == 1) {
    return false;
  }
  // SendInPinchRunner sets BattingExtra[3].G and a pitching change sets Pitching[3].G, so a man
  // they have marked stays off the list.
  if (p.Pitching[3].G != 0 || p.Pitching[3].BF != 0 || p.BattingExtra[3].G != 0) return false;
  if (slot == LastUsed(side) || slot == c.Fielders(side, 1)) return false;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == slot) return false;
  }
  if (slot == c.CurrentBatter || BattingSpotOf(side, slot) != 0) return false;
  return Hits(p, includePitchers);
}

// Base Run outweighs steals as long as steals stay below 1000: 8 with 20 steals gives 8020, ahead
// of 7 with 90 at 7090.
int SortKey(int side, int slot) { return Man(side, slot).BaseRun * 1000 + Man(side, slot).BattingExtra[1].SB; }

std::string Positions(const store::PlayerRecord& p) {
  int main = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > 0 && (main == 0 || p.Fielding(position, 1).G > p.Fielding(main, 1).G)) {
      main = position;
    }
  }
  // Without fielding games main stays 0; he is then listed as DH, or as PR for a season before
  // 1973.
  std::string text(main != 0 ? PositionAbbreviation(main) : p.Season < 1973 ? "PR" : "DH");
  for (int position = 1; position <= 9; ++position) {
    if (position != main && p.Range[position] >= 1 && p.Range[position] <= 9) {
      text += " ";
      text += PositionAbbreviation(position);
    }
  }
  return std::string(platform::TrimmedText(text));
}

// The spot the pinch runner takes, 0 when there is none.
int SpotFor(int side, int runner, int spot) {
  const game::GameCounts& c = game::Game().Counts;
  const auto empty = [&](int s) { return c.BattingOrder(side, s) == 0; };
  // Without a usable spot the highest empty entry other than BattingSpot[side] is taken: with 3
  // and 7 empty, 7.
  if (spot < 1 || spot > 9) {
    spot = 0;
    for (int s = 1; s <= 9; ++s) {
      if (empty(s) && s != c.BattingSpot[side]) spot = s;
    }
  }
  // A runner marked in UsedInGame overrides even a good spot. Counting down leaves the lowest
  // empty entry, 3 out of 3 and 7, or 0 when none is empty, and SendInPinchRunner then refuses.
  if (ValidSlot(runner) && store::Sides().UsedInGame(side, runner) == 1) {
    spot = 0;
    for (int s = 9; s >= 1; --s) {
      if (empty(s)) spot = s;
    }
  }
  return spot;
}

void ShowLines() {
  game::GameRecords& records = game::Game().Records;
  // The flag is up just for this refresh; left set, it would also colour later ones.
  records.SubstitutionPending = true;
  narration::RefreshPlayByPlay();
  records.SubstitutionPending = false;
}

}  // namespace

std::vector<int> PinchRunners(int side, bool includePitchers) {
  std::vector<int> slots;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Listed(side, slot, includePitchers)) slots.push_back(slot);
  }
  // Each row takes the fastest below it, as the list has always sorted.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      // Equal keys are not swapped with each other, but a swap across them can turn their order:
      // 5a, 5b, 9 becomes 9, 5b, 5a.
      if (SortKey(side, slots[j]) > SortKey(side, slots[i])) std::swap(slots[i], slots[j]);
    }
  }
  return slots;
}

std::array<std::string, 5> PinchRunnerRow(int side, int slot) {
  const store::PlayerRecord& p = Man(side, slot);
  std::array<std::string, 5> row;
  row[0] = LastName(side, slot) + "," + std::string(platform::TrimmedText(p.FirstName.Raw()));
  row[1] = Positions(p);
  if (!HideReal()) {
    row[2] = std::to_string(p.BaseRun);
    row[3] = std::to_string(p.BattingExtra[1].SB);
    row[4] = std::to_string(p.BattingExtra[1].CS);
  }
  return row;
}

std::string PinchRunnerHint(int side, int base) {
  static constexpr std::array<const char*, 4> kBases = {"", "1st base", "2nd base", "3rd base"};
  if (base < 1 || base > 3) return {};
  const game::GameCounts& c = game::Game().Counts;
  const int runner = c.RunnerOnBase[base];
  if (!ValidSlot(runner)) {
    return std::string("Double click player name to enter a pinch runner at ") + kBases[static_cast<std::size_t>(base)] +
           ".";
  }
  std::string text = "Double click player to run for " + LastName(side, runner);
  if (!HideReal()) text += "\nBase Run: " + std::to_string(Man(side, runner).BaseRun);
  if (const int spot = BattingSpotOf(side, runner); spot != 0) {
    text += "\nCurrent Position: " + std::string(PositionAbbreviation(c.BattingOrderPosition(side, spot)));
  }
  return text;
}

bool SendInPinchRunner(int side, int base, int spot, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (base < 1 || base > 3 || !ValidSlot(slot)) return false;
  if (!Ask("Enter " + FirstAndLast(side, slot) + " to run?")) return false;
  store::Cursor().CurrentSide = side;
  const int runner = c.RunnerOnBase[base];
  spot = SpotFor(side, runner, spot);
  if (spot == 0) {
    Beep();
    return false;
  }
  c.BattingOrder(side, spot) = slot;
  const int position = c.BattingOrderPosition(side, spot);
  // The replaced man's place in the field is left open, as the runner has not taken it. A position
  // outside 1 to 9 has no fielder to clear and stays as it is.
  if (position >= 1 && position <= 9) {
    c.Fielders(side, position) = 0;
    c.BattingOrderPosition(side, spot) = kPinchRunner;
  }
  // The count is raised before it is used: the third man in spot 4 gets 4 * 20 + 3 = 83.
  const int count = ++g.Lineup.SpotPlayerCount(side, spot);
  g.Players.GameEntryCodes(side, slot) = spot * 20 + count;
  g.Lineup.SubstituteCodes(side, slot) = std::string_view(position == kDesignatedHitter ? "PR-DH" : "PR");
  c.RunnerOnBase[base] = slot;
  if (!g.IsInternetClient) {
    const std::string_view where = ShortOrdinal(base);
    std::string doing = "pinch runner at ";
    doing += where;
    NoteSubstitution(side, slot, doing);
    game::AddPlayLine({});
    ShowLines();
    store::Sides().SidePlayers(side, slot).BattingExtra[3].G = 1;
    const store::PlayerRecord& p = Man(side, slot);
    game::AddPlayLine({platform::RightTrimmedText(p.FirstName.Raw()), " ", platform::RightTrimmedText(p.LastName.Raw()),
                       " is the new runner at ", where});
    ShowLines();
    if (g.SideManagerType[side] == game::ManagerType::Computer &&
        g.SideManagerType[3 - side] == game::ManagerType::Human) {
      Tell(FirstAndLast(side, slot) + " is the new runner at " + std::string(where), "New Runner!");
    }
  }
  game::Services().CalcStealChances();
  if (InternetGame()) gamescreen::SubstitutionServiceTable().SendLineup();
  return true;
}

}  // namespace zephra::manager::dialogs
