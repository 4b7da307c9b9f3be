#pragma once

// The game note of a scoring play: all runs of one plate appearance share
// one note, each run rewriting its score, lead marker and text ("doubled
// scoring 3", "hit a 412 foot 3 run HR(21)", "scored on a WP by " and the
// pitcher).
namespace zephra::engine {

// Writes the note for the run of runner r about to be added. A full note
// table leaves the run without a note.
void WriteScoringNote(int r);

}  // namespace zephra::engine
