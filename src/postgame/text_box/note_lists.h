#pragma once

#include "postgame/text_box/text_box_context.h"
#include "postgame/text_box/text_page.h"

namespace zephra::postgame::text_box {

// The walk-off line and, when asked for, each side's substitutions: the
// lines right under the pitching.
void WriteWalkOffAndSubstitutions(TextPage& page, const BoxOptions& options);

// The notes printed from the texts the game collected: which home run was
// hit off whom, who stole, was caught or was walked on purpose.
void WriteHomeRunDescriptions(TextPage& page);
void WriteStolenBaseDescriptions(TextPage& page);
void WriteCaughtStealingDescriptions(TextPage& page);
void WriteIntentionalWalkDescriptions(TextPage& page);

void WriteHitByPitchNote(TextPage& page);
void WriteCatcherInterferenceNote(TextPage& page);
// "LOB-" by team, or with the batters' own counts when asked for.
void WriteLeftOnBaseNote(TextPage& page, const BoxOptions& options);
// " DP-" and " TP-", left open for the next line end.
void WriteDoubleAndTriplePlays(TextPage& page);

// "GWRBI-", "Game MVP:", the injuries and the ejections, then an empty line.
void WriteClosingNotes(TextPage& page);

}  // namespace zephra::postgame::text_box
