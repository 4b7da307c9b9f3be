#pragma once

#include <array>
#include <string>

#include "game/parts/league_files/highlight_record.h"

// The highlights viewer's reading of the league's "Highlights" and the
// highlight package it collects in the report file.
namespace zephra::postgame {

// How many highlights the file holds; a partly written last record counts.
int HighlightCount();

// A highlight as the viewer shows it: two header lines and 30 rows.
struct HighlightView {
  std::string Header1;
  std::string Header2;
  std::array<std::string, game::kHighlightLines> Rows;
};

// Highlight n (0 is taken as 1); one past the file reads as empty.
HighlightView ReadHighlight(int n);

// Empties the package (the report file) for a new visit.
void ClearHighlightPackage();

// Adds the highlight to the package, starting it with its title when
// `started` is false, and writes it alone to "Highlights.txt".
void SaveToHighlightPackage(const HighlightView& highlight, bool started);

// True while the package is too short to hold a highlight.
bool HighlightPackageEmpty();

}  // namespace zephra::postgame
