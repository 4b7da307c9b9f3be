#pragma once

#include <string>

#include <vector>

#include "postgame/logs/recap_lines.h"
#include "postgame/logs/report_text.h"

// What the recap's sections share.
namespace zephra::postgame::recap {

// Every recap line opens with the side's abbreviation in four characters.
std::string LineStart(int side);
// A blank, the first name and the last name.
std::string NameText(int side, int slot);
std::string Ordinal(int n);
// Innings pitched as text (20 outs: "6.2", 21 outs: "7") and as the number
// that text reads as (6.2).
std::string InningsText(int outs);
double InningsValue(int outs);

void AddInnings(std::vector<RecapLine>& lines, const RecapOptions& options);
void AddHitters(std::vector<RecapLine>& lines, const RecapOptions& options);
void AddDecisions(std::vector<RecapLine>& lines, const RecapOptions& options);

}  // namespace zephra::postgame::recap
