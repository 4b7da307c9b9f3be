/*
 * Fixes the order of the box score's game notes and lets the options choose which are printed and
 * in which form. Home runs and steals appear either as descriptions or as counts by player, never
 * both. The end of the order matters: the double and triple plays may leave a line open, and the
 * closing notes right after them end it.
 */
#include "postgame/text_box/notes_section.h"

#include "postgame/text_box/counted_notes.h"
#include "postgame/text_box/note_lists.h"

namespace zephra::postgame::text_box {

void WriteNotesSection(store::LineWriter& page, const BoxOptions& o) {
  page.EndLine();
  WriteCountedNote(page, CountedNote::Errors);
  WriteCountedNote(page, CountedNote::Doubles);
  WriteCountedNote(page, CountedNote::Triples);
  if (o.HomeRunsOff) {
    WriteHomeRunDescriptions(page);
  } else {
    WriteCountedNote(page, CountedNote::HomeRuns);
  }
  // One option switches both notes, so stolen bases and caught stealing share the same form.
  if (o.StolenBasesOff) {
    WriteStolenBaseDescriptions(page);
    WriteCaughtStealingDescriptions(page);
  } else {
    WriteCountedNote(page, CountedNote::StolenBases);
    WriteCountedNote(page, CountedNote::CaughtStealing);
  }
  if (o.Pickoffs) WritePickoffNotes(page);
  WriteCatcherInterferenceNote(page);
  if (o.RbiTotals) WriteRunsBattedInNote(page);
  if (o.IntentionalWalksOff) WriteIntentionalWalkDescriptions(page);
  WriteHitByPitchNote(page);
  WriteCountedNote(page, CountedNote::SacrificeFlies);
  WriteCountedNote(page, CountedNote::SacrificeHits);
  WriteCountedNote(page, CountedNote::WildPitches);
  WriteCountedNote(page, CountedNote::Balks);
  WriteCountedNote(page, CountedNote::PassedBalls);
  // Poor plays have no option of their own and come and go with the great plays.
  if (o.GreatPlays) {
    WriteCountedNote(page, CountedNote::GreatPlays);
    WriteCountedNote(page, CountedNote::PoorPlays);
  }
  if (o.OutfieldAssists) WriteCountedNote(page, CountedNote::OutfieldAssists);
  WriteLeftOnBaseNote(page, o);
  WriteDoubleAndTriplePlays(page);
  WriteClosingNotes(page);
}

}  // namespace zephra::postgame::text_box
