/*
 * Turns the entry chosen in the result lists into the engine's code and a proposed final base for
 * the batter and each runner. MapManualEntryResult clears the old entry, puts everyone on his own
 * base, sets a first code, lets SetDefaults refine code and bases, and has ShowDefaults write them
 * to the panel. ManualRunnerFinalBase is shared by all these steps: index 0 is the batter, a
 * positive value is the base reached with 4 for home, and a negative one an out at that base.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/manual_entry/entry_codes.h"
#include "engine/manual_entry/entry_panel.h"
#include "engine/manual_entry/manual_entry.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"

namespace zephra::engine {

namespace {

// Entries are compared in capitals from here on, so "Pk-C+E" becomes "PK-C+E". The cast to
// unsigned char is needed because toupper is undefined for negative values.
std::string Capitals(std::string_view text) {
  text = platform::Trimmed(text);
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

// The engine's code of an entry before its defaults are set.
std::string_view FirstCode(std::string_view entry) {
  // Several entries share one code, as "SH", "FC" and "GB-DP" all become "GB"; the entry text is
  // what tells them apart later.
  struct Row {
    std::string_view Entry;
    std::string_view Code;
  };
  static constexpr std::array<Row, 18> kRows = {{
      {"E-FOUL", "FOULE"}, {"ERROR", "GBE"},        {"1B", "1B"},         {"1B++", "1B"},  {"1B+E", "1B"},
      {"2B", "2B"},        {"2B+++", "2B"},         {"2B+E", "2B"},       {"3B", "3B"},    {"3B+E", "3B"},
      {"BB", "W"},         {"SH", "GB"},            {"SH+E", "GB"},       {"FC", "GB"},    {"GB-DP", "GB"},
      {"GB-TP", "GB"},     {"INT", "CATCHERINT"},   {"PK-P", "PICKOFF"},
  }};
  for (const Row& r : kRows) {
    if (r.Entry == entry) return r.Code;
  }
  if (entry == "PK-P+E") return "PICKOFF";
  if (entry == "PK-C" || entry == "PK-C+E") return "CATCHERPICKOFF";
  // An entry that is already a code, such as "HR" or "K+WP", passes through. The result views the
  // caller's text, which must outlive it.
  return entry;
}

// The runner on the lowest occupied base, 0 none.
int LowestRunner() {
  for (int base = 1; base <= 3; ++base) {
    if (RunnerOn(base)) return base;
  }
  return 0;
}

// The runner who goes on a steal: the lead runner of a force, else the
// runner with the open base ahead.
int GoingRunner() {
  // With first and third occupied the runner from first goes; with second and third occupied, or
  // the bases loaded, it is the runner from third. He is the one runner given a new base by
  // default.
  switch (game::Game().Counts.BaseSituation) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      return 1;
    case game::BaseState::Second:
    case game::BaseState::FirstSecond:
      return 2;
    case game::BaseState::Third:
    case game::BaseState::SecondThird:
    case game::BaseState::Loaded:
      return 3;
    case game::BaseState::Empty:
      break;
  }
  return 0;
}

// Table C: the defaults of the entries played as a ground ball, by the
// occupied bases. Each row gives B, R1, R2, R3; a runner not named keeps
// his base (kKeep).
constexpr int kKeep = 9;
// One column for each kind of ground ball entry; FcIn is the fielder's choice with the infield in.
struct GroundRow {
  std::array<int, 4> Gb, Sh, Fc, FcIn, Dp, Tp;
};
// Rows are indexed by the numeric value of BaseState, so their order must match it. With runners
// on first and third, Fc {1, -2, kKeep, 4} puts the batter on first, the runner from first out at
// second and the other home; FcIn {1, 2, kKeep, -4} has the out at home instead.
constexpr std::array<GroundRow, 8> kGroundRows = {{
    // ""
    {{-1, kKeep, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}},
    // "1"
    {{-1, 2, kKeep, kKeep}, {-1, 2, kKeep, kKeep}, {1, -2, kKeep, kKeep}, {1, -2, kKeep, kKeep}, {-1, -2, kKeep, kKeep}, {0, kKeep, kKeep, kKeep}},
    // "2"
    {{-1, kKeep, kKeep, kKeep}, {-1, kKeep, kKeep, kKeep}, {1, kKeep, -3, kKeep}, {1, kKeep, -3, kKeep}, {-1, kKeep, -3, kKeep}, {0, kKeep, kKeep, kKeep}},
    // "12"
    {{-1, 2, 3, kKeep}, {-1, 2, 3, kKeep}, {1, -2, 3, kKeep}, {1, -2, 3, kKeep}, {-1, -2, 3, kKeep}, {-1, -2, -3, kKeep}},
    // "3"
    {{-1, kKeep, kKeep, kKeep}, {-1, kKeep, kKeep, kKeep}, {1, kKeep, kKeep, -4}, {1, kKeep, kKeep, -4}, {-1, kKeep, kKeep, -4}, {0, kKeep, kKeep, kKeep}},
    // "13"
    {{-1, 2, kKeep, kKeep}, {-1, 2, kKeep, kKeep}, {1, -2, kKeep, 4}, {1, 2, kKeep, -4}, {-1, -2, kKeep, 4}, {-1, -2, kKeep, -4}},
    // "23"
    {{-1, kKeep, kKeep, kKeep}, {-1, kKeep, 3, 4}, {1, kKeep, -3, 4}, {1, kKeep, 3, -4}, {-1, kKeep, -3, 4}, {-1, kKeep, -3, -4}},
    // "123"
    {{-1, 2, 3, 4}, {-1, 2, 3, 4}, {1, -2, 3, 4}, {1, 2, 3, -4}, {-1, -2, 3, 4}, {-1, -2, -3, 4}},
}};

// Starts from the plain ground ball column and lets the entry replace it, then writes the row over
// the bases set by MapManualEntryResult.
void GroundBallDefaults(std::string_view entry) {
  game::GameState& g = game::Game();
  const GroundRow& row = kGroundRows[static_cast<std::size_t>(g.Counts.BaseSituation)];
  // With two out the infield's position no longer matters, and the normal column is used.
  const bool infieldIn = g.Counts.Outs < 2 && g.Play.Calls.Infield == game::InfieldAlignment::In;
  const std::array<int, 4>* values = &row.Gb;
  if (entry == "SH") values = &row.Sh;
  if (entry == "FC") values = infieldIn ? &row.FcIn : &row.Fc;
  if (entry == "GB-DP") values = &row.Dp;
  if (entry == "GB-TP") values = &row.Tp;
  if (entry == "FC") g.Manual.ManualErrorChosen = false;
  // No column applies, so everyone keeps the base he started on.
  if (entry == "SH+E") return;
  for (int runner = 0; runner <= 3; ++runner) {
    const int v = (*values)[static_cast<std::size_t>(runner)];
    if (v != kKeep) g.Manual.ManualRunnerFinalBase[runner] = v;
  }
}

// Makes the catcher the fielder of the play. Runner 0 means nobody can go, so no runner's own flag
// is set. It must run after MapManualEntryResult has cleared the fielder and the flags.
void MarkGoing(int runner) {
  game::PitchCalls& k = game::Game().Play.Calls;
  k.RunnersGoing = true;
  game::Game().Play.FielderPosition = 2;
  if (runner >= 1) k.RunnerGoing[runner] = true;
}

// Table B: the defaults and flags by the code.
void SetDefaults(std::string_view entry) {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  store::Array1<int, 0, 3>& b = m.ManualRunnerFinalBase;
  // A copy, because the branches replace the entry code and some still compare the first one
  // afterwards.
  const std::string code(EntryCode());
  const int lowest = LowestRunner();
  if (code == "FO+E") {
    SetEntryCode("FO");
  } else if (code == "SF") {
    SetEntryCode("FO");
    b[3] = 4;
  } else if (code == "PICKOFF") {
    // A runner on second is out there (-2) on a pickoff, or goes to third (3) when the throw is an
    // error.
    if (lowest > 0) b[lowest] = entry == "PK-P" ? -lowest : lowest + 1;
  } else if (code == "CATCHERPICKOFF") {
    g.Play.Calls.RunnerGoing = {};
    m.CatcherPickoffBase = lowest;
    if (lowest > 0) b[lowest] = entry == "PK-C+E" ? lowest + 1 : -lowest;
    // List index 1 is position 2, the catcher.
    ManualPanel().FielderList.Mark(1);
    g.Play.FielderPosition = m.ManualEntryFielder = 2;
  } else if (code == "WP" || code == "PB" || code == "BK") {
    // Bases are set without asking whether they are occupied, as ShowDefaults passes over empty
    // ones. The runner on third scores by default on a balk or with the bases loaded.
    b[1] = 2;
    b[2] = 3;
    if ((RunnerOn(1) && RunnerOn(2)) || code == "BK") b[3] = 4;
  } else if (code == "W" || code == "HBP" || code == "CATCHERINT" || code == "IBB") {
    // Runners move only when forced: with first and third occupied, the runner from first goes to
    // second and the other stays on third.
    m.ManualBatterMinBase = 1;
    b[0] = 1;
    b[1] = 2;
    if (RunnerOn(1)) b[2] = 3;
    if (RunnerOn(1) && RunnerOn(2)) b[3] = 4;
  } else if (code == "1B" || code == "2B" || code == "3B" || code == "HR") {
    SetEntryCode(code == "1B" ? "S" : code == "2B" ? "D" : code == "3B" ? "T" : "HR");
    // The digit of the hit is the number of bases, and an error adds one. "1B++" moves a runner
    // from first by 1 + 1 to third, and "2B+++" also ends in "++", so he goes 2 + 1 and scores.
    // Sums beyond 4 are cut by MapManualEntryResult.
    int n = code == "HR" ? 0 : code[0] - '0';
    if (entry.ends_with("+E")) ++n;
    if (n == 0) n = 4;
    m.ManualBatterMinBase = n;
    b[0] = n;
    const int extra = entry.ends_with("++") ? 1 : 0;
    for (int base = 1; base <= 3; ++base) b[base] = base + n + extra;
  } else if (code == "GBE") {
    m.ManualBatterMinBase = 1;
    b[0] = 1;
    b[1] = 2;
    if (RunnerOn(1)) b[2] = 3;
    b[3] = 4;
  } else if (code == "FOULE" || code == "K" || code == "FO" || code == "LO" || code == "PO") {
    // The batter's and runners' starting values stand.
    return;
  } else if (code == "K+SB" || code == "K+SB+E" || code == "K+PB" || code == "K+WP" || code == "K/23") {
    SetEntryCode("K");
    // The batter reaches first and each runner moves up one base; the code itself becomes a plain
    // strikeout.
    if (code == "K+PB" || code == "K+WP") {
      b[0] = 1;
      for (int base = 1; base <= 3; ++base) b[base] = base + 1;
    }
  } else if (code == "SB" || code == "SB+E") {
    const int going = GoingRunner();
    MarkGoing(going);
    if (going > 0) b[going] = going + 1;
  } else if (code == "CS" || code == "K+CS") {
    const int going = GoingRunner();
    MarkGoing(going);
    // A runner from first caught stealing gets -2, out at second.
    if (going > 0) b[going] = -(going + 1);
  } else if (code == "GB") {
    GroundBallDefaults(entry);
  } else {
    platform::CurrentDialogs().ShowMessage(std::string("Not Available: ") + std::string(entry), "");
  }
}

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

// Shows the bases in the final base lists, then disables those the entry leaves no choice in.
void ShowDefaults(std::string_view entry) {
  game::GameState& g = game::Game();
  ManualEntryPanel& p = ManualPanel();
  const store::Array1<int, 0, 3>& b = g.Manual.ManualRunnerFinalBase;
  const bool basesEmpty = !RunnerOn(1) && !RunnerOn(2) && !RunnerOn(3);
  const auto is = [&](std::initializer_list<std::string_view> entries) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  };
  const int v0 = b[0];
  p.FinalBaseList[0].Enabled = true;
  // Converts to the list index: 2 stays 2, and an out at first, -1, becomes 5, "O-1st".
  ChooseFinalBase(0, v0 > 0 ? v0 : v0 < 0 ? -v0 + 4 : 0);
  for (int base = 1; base <= 3; ++base) {
    EntryList& list = p.FinalBaseList[static_cast<std::size_t>(base)];
    if (!RunnerOn(base)) {
      list.Mark(-1);
      list.Text = kEmptyBaseText;
      list.Enabled = false;
      continue;
    }
    const int v = b[base];
    list.Enabled = true;
    ChooseFinalBase(base, v > 0 ? v : 0);
  }
  if (is({"IBB", "HBP", "INT", "BK"})) {
    for (EntryList& list : p.FinalBaseList) list.Enabled = false;
  }
  if (entry == "GB") p.FinalBaseList[0].Enabled = false;
  // Writes the outs as text, since the loop above chose the separator for them. The "O-" form must
  // stay, because the fielding sequences read the base from the third character.
  for (int base = 1; base <= 3; ++base) {
    if (!RunnerOn(base)) continue;
    const int v = b[base];
    std::string text = v == -4 ? "O-Home" : v < 0 ? "O-" + std::string(Ordinal(-v)) : v == 4 ? "Home" : std::string(Ordinal(v));
    p.FinalBaseList[static_cast<std::size_t>(base)].Show(text);
  }
  if (is({"IBB", "HBP", "INT", "BK", "WP", "PB", "SB", "CS", "SB+E", "K"}) ||
      (basesEmpty && is({"PO", "LO", "FO", "FO+E"}))) {
    p.FinalBaseList[0].Enabled = false;
  }
  // The plain "Out" names no base; the batter's default here is 0, not a negative base, so he gets
  // no fielding sequence.
  if (is({"LO", "PO", "FO", "SF", "FO+E"})) p.FinalBaseList[0].Show("Out");
  if (basesEmpty && is({"LO", "PO", "FO"})) {
    for (int base = 1; base <= 3; ++base) p.FinalBaseList[static_cast<std::size_t>(base)].Enabled = false;
  }
}

}  // namespace

// Clears everything first and sets defaults last, so choosing another result leaves no trace of
// the previous one.
void MapManualEntryResult() {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  ManualEntryPanel& p = ManualPanel();
  ResetPlateAppearance();
  const game::GameCounts& c = g.Counts;
  g.Play.PitcherNameText = game::FielderName(1);
  g.Play.CatcherNameText = game::FielderName(2);
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, game::SpotBatter());
  g.Play.BatterNameText = batter != nullptr ? game::TrimmedText(batter->LastName.Raw()) : std::string_view();
  g.Play.Calls.RunnerGoing = {};
  g.Play.Calls.RunnersGoing = false;
  // Own base as the starting point: later steps write just the changes, and kKeep depends on it.
  for (int runner = 0; runner <= 3; ++runner) m.ManualRunnerFinalBase[runner] = runner;
  m.ManualErrorChosen = false;
  m.ManualEntryFielder = m.ManualEntryLocation = m.ManualBatterMinBase = 0;
  m.ManualDoublePlay = m.ManualTriplePlay = false;
  g.Play.Calls.BuntOn = false;
  SetEntryCode("");
  m.ManualFielderCredits = {};
  for (EntryList& list : p.PutoutList) {
    list.Clear();
    list.Enabled = false;
  }
  // A selection in the first list wins over one in the second.
  const std::string_view chosen =
      p.ResultList[0].Selected >= 0 ? p.ResultList[0].SelectedText() : p.ResultList[1].SelectedText();
  const std::string entry = Capitals(chosen);
  m.ManualEntryResult = std::string_view(entry);
  // Cleared before SetDefaults, which marks the catcher for some entries; clearing later would
  // undo that.
  p.FielderList.Mark(-1);
  p.LocationList.Mark(-1);
  g.Play.FielderPosition = g.Play.HitLocation = 0;
  SetEntryCode(FirstCode(entry));
  if (entry == "SH" || entry == "SH+E") g.Play.Calls.BuntOn = true;
  if (entry == "GB-DP" || entry == "GB-TP") m.ManualDoublePlay = true;
  SetDefaults(entry);
  // A runner from third on a double comes to 3 + 2 = 5 and is cut to 4, home. Outs are negative
  // and pass unchanged.
  for (int runner = 0; runner <= 3; ++runner) m.ManualRunnerFinalBase[runner] = std::min(m.ManualRunnerFinalBase[runner], 4);
  ShowDefaults(entry);
  if (m.ManualResultListIndex != 0 && m.ManualResultListIndex != 1) m.ManualResultListIndex = 0;
  p.FocusedResultList = m.ManualResultListIndex;
}

}  // namespace zephra::engine
