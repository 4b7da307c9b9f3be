/*
 * Decides whether the entry on the panel is complete and consistent enough for "GO".
 * UpdateManualEntryGoStatus starts from red and runs its checks in order; the first that fails
 * sets the caption and returns, and only an entry that passes them all turns "GO" on. The checks
 * read the runners' values from the game state and the texts from the panel. Besides the status,
 * the call rewrites ManualOutCount and may set CatcherPickoffBase.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/manual_entry/entry_codes.h"
#include "engine/manual_entry/entry_panel.h"
#include "engine/manual_entry/manual_entry.h"
#include "engine/manual_entry/entry_outs.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

using platform::OneOf;

// A positive value is the base reached, with 4 for home, and a negative one is an out at that
// base: -2 is out at second.
int Value(int runner) { return game::Game().Manual.ManualRunnerFinalBase[runner]; }

bool FielderRequired(std::string_view entry) {
  const ManualEntryPanel& p = ManualPanel();
  bool required = !OneOf(entry, {"SB", "K", "BB", "BK", "WP", "PB", "IBB", "HBP", "INT", "1B", "2B", "3B", "HR", "1B++", "2B+++"});
  // The order matters: a strikeout code lifts the need for a fielder, but an entry ending in "+E"
  // brings it back, and so can an out or an "E-" text below.
  if (EntryCode().starts_with("K")) required = false;
  if (entry.ends_with("+E")) required = true;
  if (store::League().LeagueRules.ManualEntryResultsOnly == 0) {
    for (int i = 0; i <= 3; ++i) {
      if (p.FinalBaseList[static_cast<std::size_t>(i)].ShowsOut() || p.PutoutList[static_cast<std::size_t>(i)].Text.starts_with("E-")) {
        required = true;
      }
    }
  }
  return required;
}

bool PickoffBasesValid(std::string_view entry) {
  game::ManualEntryState& m = game::Game().Manual;
  // On PK-C every runner either stays or is out at his own base, so the runner on second must have
  // 2 or -2, and at least one must be out. With several out, the highest base is the one kept.
  if (entry == "PK-C") {
    bool someOut = false;
    for (int base = 1; base <= 3; ++base) {
      if (!RunnerOn(base)) continue;
      if (Value(base) == -base) {
        someOut = true;
        m.CatcherPickoffBase = base;
      } else if (Value(base) != base) {
        return false;
      }
    }
    return someOut;
  }
  // For PK-C+E, the lowest base whose runner moves up exactly one is taken as the pickoff base.
  for (int base = 1; base <= 3; ++base) {
    if (RunnerOn(base) && Value(base) == base + 1) {
      m.CatcherPickoffBase = base;
      return true;
    }
  }
  return false;
}

// With the batter taking second or more, no runner may stop at second; with him at third or home,
// none may stop at third, where the batter would meet or pass him.
bool FielderChoiceBasesValid() {
  const int batter = Value(0);
  for (int base = 1; base <= 2; ++base) {
    if (RunnerOn(base) && batter >= 2 && Value(base) == 2) return false;
  }
  if (batter == 3 || batter == 4) {
    for (int base = 1; base <= 3; ++base) {
      if (RunnerOn(base) && Value(base) == 3) return false;
    }
  }
  return true;
}

bool RunnerBasesValid() {
  const std::string_view code = EntryCode();
  for (int base = 1; base <= 3; ++base) {
    if (!RunnerOn(base)) continue;
    const int v = Value(base);
    // A runner can neither stop nor be out behind his own base: from second, both 1 and -1 are
    // refused.
    if ((v > 0 && v < base) || (v < 0 && -v < base)) return false;
    // On code D the runners from second and third must score, while the runner from first is free;
    // on T and HR everyone must score.
    if (code == "D" && base >= 2 && v != 4) return false;
    if ((code == "T" || code == "HR") && v != 4) return false;
  }
  return true;
}

bool FinalBasesValid(std::string_view entry) {
  if (entry == "PK-C" || entry == "PK-C+E") return PickoffBasesValid(entry);
  if (entry == "FC") return FielderChoiceBasesValid();
  return RunnerBasesValid();
}

bool StealerValid(std::string_view entry) {
  for (int base = 1; base <= 3; ++base) {
    if (!RunnerOn(base)) continue;
    if (entry == "SB" && Value(base) >= base + 1) return true;
    // An out is negative and so passes this test: the runner from first caught at second has -2,
    // which is below 1.
    if (entry == "CS" && Value(base) <= base - 1) return true;
  }
  return false;
}

bool OrderValid() {
  // The batter (0) and the runners on occupied bases.
  const auto present = [](int i) { return i == 0 || RunnerOn(i); };
  for (int i = 0; i <= 3; ++i) {
    if (!present(i)) continue;
    for (int j = i + 1; j <= 3; ++j) {
      if (!present(j)) continue;
      const int a = Value(j);
      const int b = Value(i);
      // Two players may share home or an out, but not a base. A batter at 2 behind a runner with
      // -2 is fine, because that runner has left the base empty.
      if (a >= 1 && a <= 3 && a == b) return false;
      // Distances are compared without regard to outs, so nobody may finish beyond the player
      // ahead of him.
      if (std::abs(a) < std::abs(b)) return false;
    }
  }
  return true;
}

// A double play's sequences chain: each trailing out starts with the
// fielder who ended the lead one (or made it unassisted).
bool SequencesChain() {
  const ManualEntryPanel& p = ManualPanel();
  // Gives a sequence only for a player who is out. The batter also counts when his list shows
  // plain "Out", which leaves his value unchanged.
  const auto outSequence = [&](int i) -> std::string_view {
    if (i > 0 && !RunnerOn(i)) return {};
    if (Value(i) >= 0 && !(i == 0 && p.FinalBaseList[0].Text == "Out")) return {};
    return p.PutoutList[static_cast<std::size_t>(i)].Text;
  };
  for (int lead = 3; lead >= 1; --lead) {
    const std::string_view leadSeq = outSequence(lead);
    if (leadSeq.empty()) continue;
    const bool unassisted = leadSeq.back() == 'u' || leadSeq.back() == 'U';
    // After a lead "64" the batter's "43" fits and "63" does not; after an unassisted "6U" the
    // next sequence has to start with 6.
    const char starter = unassisted ? leadSeq.front() : leadSeq.back();
    for (int trail = lead - 1; trail >= 0; --trail) {
      const std::string_view trailSeq = outSequence(trail);
      if (trailSeq.empty()) continue;
      if (trailSeq.front() != starter) return false;
    }
  }
  return true;
}

}  // namespace

void UpdateManualEntryGoStatus() {
  game::GameState& g = game::Game();
  game::ManualEntryState& m = g.Manual;
  ManualEntryPanel& p = ManualPanel();
  const std::string_view entry = m.ManualEntryResult.View();
  const auto fail = [&](std::string_view caption, bool fieldRed = false) {
    p.StatusCaption = caption;
    if (fieldRed) p.FieldLabelRed = true;
  };
  // Covers only the batter and the runner from first; RunManualEntryPlay counts again over all
  // bases before the play.
  m.ManualOutCount = BatterShowsOut() + (RunnerOn(1) && p.FinalBaseList[1].ShowsOut() ? 1 : 0);
  p.StatusCaption = "Play Result";
  p.StatusVisible = true;
  p.GoEnabled = false;
  // On a fly, liner or pop-up the batter's final base is not open to choice.
  if (entry.starts_with("FO") || entry.starts_with("LO") || entry.starts_with("PO")) p.FinalBaseList[0].Enabled = false;
  if (entry == "FO+E") {
    bool advanced = false;
    for (int base = 1; base <= 3; ++base) advanced = advanced || (RunnerOn(base) && Value(base) > base);
    if (!advanced) return fail("Base Advancement", true);
  }
  // Without a chosen result this returns with the caption still at "Play Result".
  if ((p.ResultList[0].Selected < 0 && p.ResultList[1].Selected < 0) || EntryCode().empty()) return;
  if (FielderRequired(entry) && g.Play.FielderPosition == 0) return fail("Fielder Required", true);
  p.FieldLabelRed = false;
  if (!FinalBasesValid(entry)) return fail(entry.starts_with("PK-C") ? "Pickoff Base" : "Invalid Final Bases");
  if ((entry == "SB" || entry == "CS") && !StealerValid(entry)) return fail("Base Stealer");
  int shown = 0;
  for (int i = 0; i <= 3; ++i) shown += p.FinalBaseList[static_cast<std::size_t>(i)].ShowsOut() ? 1 : 0;
  // Outs already made in the inning count too: with 2 out, a double play showing 2 would make 4
  // and is refused.
  if ((entry == "GB-DP" && shown > 2) || ((entry == "GB" || entry == "FC") && shown > 1) || g.Counts.Outs + shown > 3) {
    return fail("Invalid Out Total");
  }
  // The minimum applies only from 1 to 4 and is measured by distance, so an out at the required
  // base satisfies it.
  if (m.ManualBatterMinBase >= 1 && m.ManualBatterMinBase <= 4 && std::abs(Value(0)) < m.ManualBatterMinBase) {
    return fail("Invalid Batter Base");
  }
  // The order check is skipped here because it would refuse a batter at third behind a runner out
  // at second, 3 against 2. FinalBasesValid has already ruled out shared bases, and an error must
  // be chosen instead.
  const bool fielderChoiceAdvance = entry == "FC" && Value(0) >= 2;
  if (!fielderChoiceAdvance && !OrderValid()) return fail("Invalid Final Bases");
  if (fielderChoiceAdvance && !m.ManualErrorChosen) return fail("Error Required");
  if (entry == "SH") {
    // Every runner's out counts here, as "GO" counts them.
    if (EnteredOuts() == 0) return fail("Out Required");
    bool moved = false;
    for (int base = 1; base <= 3; ++base) moved = moved || (RunnerOn(base) && Value(base) != base);
    if (!moved) return fail("Missing Runner Advance");
  }
  if (entry == "PK-P" || entry == "PK-C") {
    int outs = 0;
    for (int i = 0; i <= 3; ++i) outs += (i == 0 || RunnerOn(i)) && p.FinalBaseList[static_cast<std::size_t>(i)].ShowsOut() ? 1 : 0;
    // A pickoff retires exactly one player, so both none and two are refused.
    if (outs != 1) return fail("Pickoff Base");
  }
  if (entry == "GB-DP" && !SequencesChain()) return fail("Ast/PO Selections", true);
  p.StatusVisible = false;
  p.GoEnabled = true;
}

}  // namespace zephra::engine
