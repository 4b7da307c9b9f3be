/*
 * Turns one game's facts into a short note by testing feats in a fixed order. A strong feat
 * replaces the text so far, lesser ones are appended, and Shown evens out the blanks.
 */
#include "teams/card/game_logs/game_log_notes.h"

#include "platform/text_helpers.h"

namespace zephra::teams {

namespace {

std::string Shown(const std::string& text) { return " " + std::string(platform::Trimmed(text)); }

std::string Count(const char* tag, int n) { return tag + std::to_string(n); }

std::string Misfortunes(bool injured, bool ejected) {
  std::string text;
  if (injured) text += " Injured";
  if (ejected) text += " Ejected";
  return text;
}

}  // namespace

std::string BattingNote(const BattingGameFacts& f) {
  std::string text = Misfortunes(f.Injured, f.Ejected);
  const int extraBaseHits = f.Doubles + f.Triples + f.HR;
  // More hits than extra-base hits means at least one single: 4 hits with one of each other kind
  // make a cycle.
  const bool cycle = f.Doubles >= 1 && f.Triples >= 1 && f.HR >= 1 && f.H > extraBaseHits;
  if (cycle) text = "Cycle";
  if (f.GrandSlams == 1) text += " GS";
  if (f.GrandSlams > 1) text += Count(" GS", f.GrandSlams);
  if (f.HR >= 2) text += Count(" HR", f.HR);
  // A cycle's hits are its own note.
  if (!cycle && f.H >= 4) text += Count(" H", f.H);
  if (f.RBI >= 7) text += Count(" RBI", f.RBI);
  if (f.InsideParkHR != 0) text += f.InsideParkHR == 1 ? " HR-In" : Count(" HR-In", f.InsideParkHR);
  if (f.SB >= 3) text += Count(" SB", f.SB);
  if (f.E >= 3) text += Count(" E", f.E);
  return Shown(text);
}

std::string PitchingNote(const PitchingGameFacts& f) {
  std::string text = Misfortunes(f.Injured, f.Ejected);
  const bool alone = f.PitchersUsed == 1;
  // The runs and hits are the other side's for the whole game, so relievers in a shared no-hitter
  // get the note too; a perfect game needs one pitcher.
  if (f.OtherRuns == 0 && f.OtherHits == 0) text = alone && f.BB == 0 && f.HBP == 0 ? "Perfect Game" : "No-Hitter";
  if (text.empty() && f.OtherRuns == 0 && alone) text = f.OtherHits <= 5 ? Count("SHO H", f.OtherHits) : "SHO";
  // A decision shows only when nothing else was noted.
  if (text.empty()) {
    if (f.OwnRuns > f.OtherRuns) {
      if (f.Won) text += "W";
      if (f.Saved) text += "Sv";
    } else if (f.Lost) {
      text += "L";
    }
  }
  // Appended to any note: a win with 12 strikeouts reads " W K12".
  if (f.K >= 10) text += Count(" K", f.K);
  return Shown(text);
}

}  // namespace zephra::teams
