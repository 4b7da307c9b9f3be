/*
 * Takes a finished manual entry through to a played pitch. RunManualEntryPlay first settles the
 * out count and the runners' final bases, then stops if a player is missing or the user answers no
 * to a question. Errors are charged and putout sequences kept only after that, so an entry turned
 * back charges nobody. The steps share the entry, its outs and its fielder credits through the
 * game's ManualEntryState, and read the sequences from the panel's lists.
 */
#include <string>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/manual_entry/entry_codes.h"
#include "engine/manual_entry/entry_outs.h"
#include "engine/manual_entry/entry_panel.h"
#include "engine/manual_entry/manual_entry.h"
#include "engine/outcome/find_pitch_result.h"
#include "engine/services.h"
#include "engine/step/play_next_pitch.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Gives 0 for '0' as well as for a character that is no digit, so callers can take 0 to mean no
// fielder.
int Digit(char ch) { return ch >= '1' && ch <= '9' ? ch - '0' : 0; }

// The first missing player's message, or empty when everyone is in place.
std::string MissingPlayer() {
  const game::GameCounts& c = game::Game().Counts;
  const narration::NameTables& names = narration::Names();
  if (c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]) == 0) return "Missing Batter!";
  for (int position = 1; position <= 9; ++position) {
    if (c.Fielders(c.FieldingSide, position) == 0) return "Missing " + names.PositionNames[position] + "!";
  }
  // An empty base is passed over; a runner is reported when his UsedInGame value on the batting
  // side is 1.
  for (int base = 1; base <= 3; ++base) {
    const int slot = c.RunnerOnBase[base];
    if (slot != 0 && store::Sides().UsedInGame(c.BattingSide, slot) == 1) {
      return "Missing Runner At " + names.OrdinalTexts[base] + "!";
    }
  }
  return {};
}

// Entries are compared whole, so one outside the lists, such as a hit, expects 0 outs, and an out
// shown with it leads to a question. The pickoffs and K+CS also overwrite ManualOutCount with the
// number they return, so they never lead to one.
int ExpectedOuts(std::string_view entry) {
  game::ManualEntryState& m = game::Game().Manual;
  for (std::string_view one : {"GB", "FC", "LO", "PO", "FO", "SF", "K", "SH", "CS"}) {
    if (entry == one) return 1;
  }
  if (entry == "PK-C" || entry == "PK-P") {
    m.ManualOutCount = 1;
    return 1;
  }
  if (entry == "GB-DP") return 2;
  if (entry == "GB-TP") return 3;
  if (entry == "K+CS") {
    m.ManualOutCount = 2;
    return 2;
  }
  return 0;
}

bool Confirmed() {
  const game::GameState& g = game::Game();
  const game::ManualEntryState& m = g.Manual;
  // Must come before ManualOutCount is read below, because the call can rewrite it.
  const int expected = ExpectedOuts(m.ManualEntryResult.View());
  if (m.ManualOutCount > 0 && m.ManualOutCount != expected) {
    const std::string question = std::to_string(m.ManualOutCount) +
                                 (m.ManualOutCount == 1 ? " Out On This Play?" : " Outs On This Play?") + " Confirm Outs!";
    if (!platform::CurrentDialogs().AskYesNo(question, "Confirm Outs!")) return false;
  }
  const int fielder = m.ManualEntryFielder;
  const std::string_view code = EntryCode();
  std::string question;
  // Only the unlikely pairings are asked about: a grounder to positions 7 to 9, or a fly to
  // positions 1 to 6.
  if (fielder >= 7 && fielder <= 9 && code == "GB") question = "Ground Ball to ";
  if (fielder >= 1 && fielder <= 6 && code == "FO") question = "Fly Ball to ";
  if (question.empty()) return true;
  question += narration::Names().PositionNames[fielder] + "?";
  return platform::CurrentDialogs().AskYesNo(question, "Confirm Play Result Selection!");
}

void ChargeErrors() {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  const std::string_view entry = m.ManualEntryResult.View();
  const std::string_view code = EntryCode();
  const int fielder = g.Play.FielderPosition;
  // The entry itself counts one error against its fielder, and the sequences below add theirs: GBE
  // to position 6 with one list showing "E6" adds 2 to that fielder.
  if (fielder >= 1 && fielder <= 9 &&
      (entry.ends_with("+E") || code == "GBE" || code == "FOE" || code == "POE" || code == "FOULE")) {
    ++m.ManualFielderCredits[fielder];
  }
  for (const EntryList& list : ManualPanel().PutoutList) {
    const std::string& text = list.Text;
    if (text.empty()) continue;
    // "E6" names the fielder last; the fielder's-choice entries "6E" first.
    const int position = text.front() == 'E' ? Digit(text.back()) : text.size() == 2 && text.back() == 'E' ? Digit(text.front()) : 0;
    if (position > 0) ++m.ManualFielderCredits[position];
  }
  m.ManualErrorTotal = 0;
  // For these three entries the total stays 0 and no error is charged here, though the credits
  // counted above remain.
  if (entry == "PK-P+E" || entry == "PK-C+E" || entry == "K+SB+E") return;
  for (int position = 1; position <= 9; ++position) {
    const int errors = m.ManualFielderCredits[position];
    if (errors <= 0) continue;
    m.ManualErrorTotal += errors;
    ChargeEnteredErrors(position, errors);
  }
}

// The assist and the putout each runner's sequence ends with, as the
// resolvers credit them ("6U" for an unassisted putout by the shortstop).
void KeepSequences() {
  game::ManualEntryState& m = game::Game().Manual;
  for (int runner = 0; runner <= 3; ++runner) {
    const std::string& text = ManualPanel().PutoutList[static_cast<std::size_t>(runner)].Text;
    game::FixedLine<2>& kept = m.MePutoutList[runner];
    kept.Clear();
    // Each kept sequence was cleared first, so a text too short or not starting with a fielder's
    // digit leaves it empty. "643" is kept as "43", and "6u" as "6U".
    if (text.size() < 2 || Digit(text.front()) == 0) continue;
    if (text.back() == 'u' || text.back() == 'U') {
      kept = std::string{text.front(), 'U'};
    } else if (Digit(text.back()) != 0) {
      kept = std::string_view(text).substr(text.size() - 2);
    }
  }
}

// The runner caught stealing, named in the strikeout's line.
std::string_view CaughtRunnerName() {
  const game::GameState& g = game::Game();
  // Searched from third down to first, so with several runners going the lead one is named.
  for (int base = 3; base >= 1; --base) {
    if (g.Play.Calls.RunnerGoing[base] && RunnerOn(base)) return game::RunnerName(base);
  }
  return {};
}

}  // namespace

void RunManualEntryPlay() {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  m.ManualOutCount = EnteredOuts();
  // An empty base gets 0, and a runner cannot finish behind his start: a 1 for the runner on
  // second becomes 2. Negative values, which stand for outs, are left alone.
  for (int base = 1; base <= 3; ++base) {
    int& value = m.ManualRunnerFinalBase[base];
    if (!RunnerOn(base)) {
      value = 0;
    } else if (value > 0 && value < base) {
      value = base;
    }
  }
  g.Play.PronounNext = 0;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  if (const std::string missing = MissingPlayer(); !missing.empty()) {
    platform::CurrentDialogs().ShowMessage(missing, missing);
    return;
  }
  if (!Confirmed()) return;
  ChargeErrors();
  // Confirmed may have set the count, so these tests follow it; K+CS always arrives here with 2
  // and is marked as a double play.
  if (m.ManualOutCount == 2) m.ManualDoublePlay = true;
  if (m.ManualOutCount == 3) m.ManualTriplePlay = true;
  KeepSequences();
  // Named before the play moves him.
  const std::string caught(CaughtRunnerName());
  SimulateCountForResult();
  FindPitchResult();
  // This text replaces any play lines present after FindPitchResult, so it must be written after
  // that call and before the pitch is played.
  if (m.ManualEntryOn && m.ManualEntryResult == std::string_view("K+CS")) {
    game::FixedLine<120>& d = g.Scoring.PlayDescription;
    d = g.Play.BatterNameText.View();
    d += " struck out, ";
    d += caught;
    d += " caught stealing";
    g.Play.PlayLines = {};
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({d.View()});
  }
  PlayNextPitch();
}

}  // namespace zephra::engine
