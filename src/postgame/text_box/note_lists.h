#pragma once

#include "postgame/text_box/text_box_context.h"
#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// The walk-off line and, when asked for, each side's substitutions: the
// lines right under the pitching.
void WriteWalkOffAndSubstitutions(store::LineWriter& page, const BoxOptions& options);

// The notes printed from the texts the game collected: which home run was
// hit off whom, who stole, was caught or was walked on purpose.
void WriteHomeRunDescriptions(store::LineWriter& page);
void WriteStolenBaseDescriptions(store::LineWriter& page);
void WriteCaughtStealingDescriptions(store::LineWriter& page);
void WriteIntentionalWalkDescriptions(store::LineWriter& page);

void WriteHitByPitchNote(store::LineWriter& page);
void WriteCatcherInterferenceNote(store::LineWriter& page);
// "LOB-" by team, or with the batters' own counts when asked for.
void WriteLeftOnBaseNote(store::LineWriter& page, const BoxOptions& options);
// " DP-" and " TP-", left open for the next line end.
void WriteDoubleAndTriplePlays(store::LineWriter& page);

// "GWRBI-", "Game MVP:", the injuries and the ejections, then an empty line.
void WriteClosingNotes(store::LineWriter& page);

}  // namespace zephra::postgame::text_box
