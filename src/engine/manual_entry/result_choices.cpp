/*
 * Fills the manual entry panel's lists and clears the entry state behind them, from the outs, the
 * runners, the hands and the chosen fielder. FillManualResultList starts a fresh entry and offers
 * the results that suit the situation. Once a fielder is chosen, SelectManualEntryError fills the
 * locations, then the fielding sequences, then checks the entry again. The final base lists tie
 * the steps together: a text such as "O-2nd" decides which sequences FillFieldingSequenceList
 * offers, and the fielder who ends one out starts the next.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/manual_entry/entry_codes.h"
#include "engine/manual_entry/entry_panel.h"
#include "engine/manual_entry/manual_entry.h"
#include "engine/turns/play_box_contents.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "narration/state.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

// The situations in which a result can be chosen; IsOffered tests them against the current outs
// and runners.
enum class Offered { Always, Runners, RunnersUnderTwoOut, ThirdUnderTwoOut, FirstEmptyOrTwoOut, TwoRunnersNoneOut };

// List is the index of the panel's result list, 0 or 1, that receives the text.
struct ResultEntry {
  std::string_view Text;
  int List;
  Offered When;
};

// The order here is the order shown. Result mapping compares these texts in capitals, so "Pk-P"
// must keep matching "PK-P" there. The array size must follow the rows: a size too large leaves
// blank rows whose zero values mean list 0 and Always, so an empty choice would be offered.
constexpr std::array<ResultEntry, 43> kResultEntries = {{
    {"1B", 0, Offered::Always},
    {"1B++", 0, Offered::Runners},
    {"2B", 0, Offered::Always},
    {"2B+++", 0, Offered::Runners},
    {"3B", 0, Offered::Always},
    {"HR", 0, Offered::Always},
    {"BB", 0, Offered::Always},
    {"IBB", 0, Offered::Always},
    {"HBP", 0, Offered::Always},
    {"Error", 0, Offered::Always},
    {"E-Foul", 0, Offered::Always},
    {"1B+E", 0, Offered::Always},
    {"2B+E", 0, Offered::Always},
    {"3B+E", 0, Offered::Always},
    {"SB", 0, Offered::Runners},
    {"WP", 0, Offered::Runners},
    {"PB", 0, Offered::Runners},
    {"BK", 0, Offered::Runners},
    {"SB+E", 0, Offered::Runners},
    {"Int", 0, Offered::Always},
    {"K", 1, Offered::Always},
    {"GB", 1, Offered::Always},
    {"FC", 1, Offered::Runners},
    {"GB-DP", 1, Offered::RunnersUnderTwoOut},
    {"FO", 1, Offered::Always},
    {"SF", 1, Offered::ThirdUnderTwoOut},
    {"LO", 1, Offered::Always},
    {"PO", 1, Offered::Always},
    {"SH", 1, Offered::RunnersUnderTwoOut},
    {"SH+E", 1, Offered::RunnersUnderTwoOut},
    {"FO+E", 1, Offered::RunnersUnderTwoOut},
    {"CS", 1, Offered::Runners},
    {"Pk-P", 1, Offered::Runners},
    {"Pk-P+E", 0, Offered::Runners},
    {"Pk-C", 1, Offered::Runners},
    {"Pk-C+E", 0, Offered::Runners},
    {"K+PB", 1, Offered::FirstEmptyOrTwoOut},
    {"K+WP", 1, Offered::FirstEmptyOrTwoOut},
    {"K/23", 1, Offered::FirstEmptyOrTwoOut},
    {"K+SB", 0, Offered::RunnersUnderTwoOut},
    {"K+CS", 1, Offered::RunnersUnderTwoOut},
    {"K+SB+E", 0, Offered::RunnersUnderTwoOut},
    {"GB-TP", 1, Offered::TwoRunnersNoneOut},
}};

// With a runner on first and two out, for example, "GB-DP" is left out because it needs fewer than
// two outs, while "K+WP" is offered because two outs lift the need for an empty first base.
bool IsOffered(Offered when) {
  const int outs = game::Game().Counts.Outs;
  const int runners = RunnerOn(1) + RunnerOn(2) + RunnerOn(3);
  switch (when) {
    case Offered::Always:
      return true;
    case Offered::Runners:
      return runners > 0;
    case Offered::RunnersUnderTwoOut:
      return runners > 0 && outs < 2;
    case Offered::ThirdUnderTwoOut:
      return RunnerOn(3) && outs < 2;
    case Offered::FirstEmptyOrTwoOut:
      return !RunnerOn(1) || outs >= 2;
    case Offered::TwoRunnersNoneOut:
      return runners >= 2 && outs == 0;
  }
  return false;
}

// The index carries meaning: 0 is no choice, 1 to 4 the base reached, 5 to 8 the out at base index
// minus 4. So "O-2nd" is 6. The third character of an out names its base, which the sequences rely
// on.
constexpr std::array<std::string_view, 9> kFinalBaseItems = {kFinalBaseSeparator, "1st", "2nd", "3rd", "Home",
                                                              "O-1st", "O-2nd", "O-3rd", "O-Home"};

// Left is 1 and right is 2; any other letter gives the fallback.
int HandOf(char letter, int otherwise) { return letter == 'L' ? 1 : letter == 'R' ? 2 : otherwise; }

// The pitcher comes first because the batter's fallback depends on him: a batter who is neither L
// nor R takes the opposite side, so he bats right (2) against a left-hander (1). A pitcher with
// another letter leaves the stored hand as it was.
void SetHands() {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  const game::GameCounts& c = g.Counts;
  if (const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, 1))) {
    o.PitcherHand = HandOf(game::Letter(pitcher->Throws), o.PitcherHand);
  }
  if (const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, game::SpotBatter())) {
    o.BatterHand = HandOf(game::Letter(batter->Bats), o.PitcherHand == 1 ? 2 : 1);
  }
}

void ClearPutoutLists() {
  for (EntryList& list : ManualPanel().PutoutList) {
    list.Clear();
    list.Enabled = false;
  }
}

// The sequences for an out at `base` ('1', '2', '3', 'H') when the ball
// starts with fielder `start` (digit `f`, 0 none); the entry to select, or
// -1 for the first.
struct Offer {
  std::vector<std::string> Items;
  int Selected = -1;
};

// Builds the texts from the digit `f` and a tail, or from fixed lists where the starting fielder
// has his own. A ball starting with 5 for an out at second gives "56", "54", "51" and "5u".
Offer Sequences(char base, int start, char f) {
  const game::GameState& g = game::Game();
  const int fielder = g.Play.FielderPosition;
  Offer offer;
  std::vector<std::string>& items = offer.Items;
  const std::string head = f != 0 ? std::string(1, f) : std::string();
  const auto add = [&](std::string_view tail) { items.push_back(head + std::string(tail)); };
  // Leaves out a throw to the fielder chosen in the panel. That is not the same as `start`, which
  // may already be the fielder who ended an earlier out.
  const auto addUnless = [&](std::string_view tail, int position) {
    if (fielder != position) add(tail);
  };
  const auto fixed = [&](std::initializer_list<std::string_view> list) {
    for (std::string_view s : list) items.emplace_back(s);
  };
  switch (base) {
    case '2':
      if (start == 4) {
        fixed({"46", "4u", "41"});
      } else if (start == 6) {
        fixed({"64", "6u", "61"});
      } else {
        add("6");
        add("4");
        addUnless("1", 1);
        add("u");
        // Index 1 is the throw to 4, chosen when the shortstop fields the ball or the batter hits
        // right-handed; otherwise index 0, the throw to 6. Reordering the four tails above would
        // change the default.
        offer.Selected = fielder == 6 || g.Outcome.BatterHand == 2 ? 1 : 0;
      }
      break;
    case '1':
      if (start == 1) {
        fixed({"13", "1u", "14"});
      } else if (start == 2) {
        fixed({"23", "21", "24", "2u"});
      } else if (start == 3) {
        fixed({"3u", "31", "34"});
      } else if (start == 4) {
        fixed({"43", "41", "4u"});
      } else {
        for (std::string_view tail : {"3", "1", "2", "4", "9", "u"}) add(tail);
      }
      // By now `start` may be the fielder who ended the out at second, so the throws straight from
      // the fielder of the ball are added too. They go at the end, which keeps the first entry as
      // the default.
      if (g.Manual.ManualEntryResult == std::string_view("GB-DP")) {
        const int gf = g.Manual.ManualEntryFielder;
        const std::string gd(1, static_cast<char>('0' + gf));
        if (gf != 3) items.push_back(gd + "3");
        if (gf != 1) items.push_back(gd + "1");
        if (gf != 4) items.push_back(gd + "4");
        if (gf == 1 || gf == 3) fixed({"63", "61", "41", "43"});
      }
      break;
    case '3':
      if (start == 5) {
        fixed({"5u", "56", "51", "52", "57"});
      } else if (start == 6) {
        fixed({"65", "6u", "61", "62", "67"});
      } else {
        add("5");
        add("6");
        addUnless("1", 1);
        addUnless("2", 2);
        addUnless("7", 7);
        add("u");
      }
      break;
    case 'H':
      if (start == 2) {
        fixed({"2u", "21", "23", "25", "24", "26"});
        break;
      }
      addUnless("2", 2);
      addUnless("1", 1);
      addUnless("5", 5);
      addUnless("6", 6);
      addUnless("7", 7);
      add("u");
      // An outfielder also gets relays through a cutoff man, such as "762" from left field by way
      // of the shortstop to the catcher.
      if (fielder == 7) fixed({"762", "752", "712", "742", "751", "761", "741"});
      if (fielder == 8) fixed({"862", "842", "812", "852", "832"});
      if (fielder == 9) fixed({"942", "932", "912", "962", "941", "931", "961"});
      break;
    default:
      break;
  }
  return offer;
}

// Zero stands for anything that is not a digit, so callers can tell the "u" ending from a fielder.
int Digit(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; }

// The fielder who ends a sequence: its last digit, or its first when it
// ends in "u".
int Ender(std::string_view sequence) {
  // "64" gives 4 and "6u" gives 6; an empty sequence gives 0, no fielder.
  if (sequence.empty()) return 0;
  return Digit(sequence.back()) != 0 ? Digit(sequence.back()) : Digit(sequence.front());
}

}  // namespace

// Runs before each call and wipes the previous entry, so nothing chosen for the last play carries
// over.
void FillManualResultList() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::ManualEntryState& m = g.Manual;
  ManualEntryPanel& p = ManualPanel();
  manager::SetDefensiveAlignment(c.FieldingSide);
  SetEntryCode("");
  m.ManualEntryResult.Clear();
  m.ManualDoublePlay = m.ManualTriplePlay = false;
  // Set before the network check, so both sides get a human manager even when the panel stays
  // hidden.
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  if (g.IsInternetHost || g.IsInternetClient) {
    p.Visible = false;
    return;
  }
  c.Balls = c.Strikes = 0;
  SetHands();
  c.BaseSituation = game::BasesFromRunners(c);
  p.FielderList.Clear();
  for (int position = 1; position <= 9; ++position) p.FielderList.Add(narration::Names().PositionAbbreviations[position]);
  m.ManualRunnerFinalBase = {};
  m.ManualEntryFielder = m.ManualEntryLocation = 0;
  g.Play.Calls.BuntOn = false;
  for (EntryList& list : p.ResultList) list.Clear();
  for (const ResultEntry& e : kResultEntries) {
    if (IsOffered(e.When)) p.ResultList[static_cast<std::size_t>(e.List)].Add(e.Text);
  }
  m.ManualBatterMinBase = 0;
  for (EntryList& list : p.FinalBaseList) {
    list.Mark(-1);
    list.Enabled = false;
  }
  UpdateManualEntryGoStatus();
  p.Visible = true;
  ClearPutoutLists();
  const bool resultsOnly = store::League().LeagueRules.ManualEntryResultsOnly != 0;
  // List index and base number agree, so a runner on second starts at "2nd" and an empty base at
  // the separator. The runners' lists stay disabled here; mapping a result enables those of the
  // occupied bases.
  for (int runner = 0; runner <= 3; ++runner) {
    EntryList& list = p.FinalBaseList[static_cast<std::size_t>(runner)];
    list.Clear();
    for (std::string_view item : kFinalBaseItems) list.Add(item);
    list.Enabled = runner == 0 && !resultsOnly && c.RunnerOnBase[0] != 0;
    ChooseFinalBase(runner, runner > 0 && RunnerOn(runner) ? runner : 0);
  }
}

void SelectManualEntryError() {
  game::GameState& g = game::Game();
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  // The outfield positions 7 to 9 make it a fly ball error, the others a ground ball error.
  if (entry == "ERROR") SetEntryCode(g.Play.FielderPosition > 6 ? "FOE" : "GBE");
  FillHitLocationList();
  // The pitcher and catcher have a single location at index 0. For the others index 0 is the
  // separator, so 1 is the first real zone.
  ChooseLocation(g.Play.FielderPosition <= 2 ? 0 : 1);
  // The pickoff names its fielder; choosing him runs this again, once.
  if (entry == "PK-P" && g.Play.FielderPosition != 1) {
    ChooseFielder(0);
    return;
  }
  if (entry == "PK-C" && g.Play.FielderPosition != 2) {
    ChooseFielder(1);
    return;
  }
  g.Play.HitLocation = g.Manual.ManualEntryLocation = g.Play.FielderPosition;
  ClearPutoutLists();
  FillFieldingSequenceList();
  UpdateManualEntryGoStatus();
}

// The range check reads ManualEntryFielder while the zones are picked by FielderPosition, so both
// must hold the same fielder when this runs.
void FillHitLocationList() {
  game::GameState& g = game::Game();
  EntryList& list = ManualPanel().LocationList;
  if (g.Manual.ManualEntryFielder < 1 || g.Manual.ManualEntryFielder > 9) {
    ClearPutoutLists();
    return;
  }
  list.Clear();
  const int fielder = g.Play.FielderPosition;
  if (fielder <= 2) {
    list.Add(narration::Names().PositionAbbreviations[fielder]);
    return;
  }
  // Indexed by position; the first three rows are empty because the pitcher and catcher returned
  // above. Shorter rows end in empty texts, which the loop skips.
  static constexpr std::array<std::array<std::string_view, 5>, 10> kZones = {{
      {}, {}, {},
      {"1B", "2B/1B", "1B Ln"},
      {"2B", "SS/2B", "2B/1B", "1B Ln"},
      {"3B", "3B/SS", "3B Ln"},
      {"SS", "3B/SS", "SS/2B", "3B Ln"},
      {"LF", "LF/CF", "LF Ln"},
      {"CF", "LF/CF", "CF/RF", "LF Ln", "RF Ln"},
      {"RF", "CF/RF", "RF Ln"},
  }};
  list.Add(kLocationSeparator);
  for (std::string_view zone : kZones[static_cast<std::size_t>(fielder)]) {
    if (!zone.empty()) list.Add(zone);
  }
}

// On a "GB-DP" to the shortstop with a runner on first, the runner shows "O-2nd" and gets "64"
// first. That ends with 4, so the batter's list at "O-1st" begins with "43".
void FillFieldingSequenceList() {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  ManualEntryPanel& p = ManualPanel();
  ClearPutoutLists();
  int start = m.ManualEntryFielder;
  // A caught stealing starts with the catcher, whatever fielder was chosen.
  if (m.ManualEntryResult == std::string_view("CS")) start = m.ManualEntryFielder = 2;
  char f = 0;
  // The lead runner comes first and the batter last, since each out hands its last fielder on as
  // the next `start`.
  for (int runner : {3, 2, 1, 0}) {
    EntryList& list = p.PutoutList[static_cast<std::size_t>(runner)];
    const EntryList& finalBase = p.FinalBaseList[static_cast<std::size_t>(runner)];
    // A sequence needs both a negative final base and an out shown in the list; the length check
    // protects the read of the third character.
    if (m.ManualRunnerFinalBase[runner] >= 0 || !finalBase.ShowsOut() || finalBase.Text.size() < 3) continue;
    if (start > 0 && start <= 9) f = static_cast<char>('0' + start);
    Offer offer = Sequences(finalBase.Text[2], start, f);
    list.Items = std::move(offer.Items);
    if (list.Items.empty()) continue;
    list.Enabled = true;
    if (list.Selected < 0) ChoosePutout(runner, offer.Selected >= 0 ? offer.Selected : 0);
    start = Ender(list.Text);
  }
  // A batter past first on a fielder's choice gets the entries "1E" to "9E" instead of a putout.
  // The default is the fielder who ended the out of the runner from first or second; the one from
  // second wins if both have a sequence.
  if (m.ManualEntryResult == std::string_view("FC") && m.ManualRunnerFinalBase[0] >= 2) {
    EntryList& batter = p.PutoutList[0];
    batter.Enabled = true;
    for (char d = '1'; d <= '9'; ++d) batter.Add(std::string{d, 'E'});
    int fielder = 0;
    for (int runner : {1, 2}) {
      const std::string& seq = p.PutoutList[static_cast<std::size_t>(runner)].Text;
      if (!seq.empty()) fielder = Digit(seq.back()) != 0 ? Digit(seq.back()) : Digit(seq.front());
    }
    if (fielder >= 1 && fielder <= 9) ChoosePutout(0, fielder - 1);
  }
}

}  // namespace zephra::engine
