#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The legacy roll's two text reports and the pieces of their lines.
namespace zephra::teams::legacy {

// "Retirements: " or "Rookies: " + today as mm-dd-yyyy + " " + the new
// league's folder (with its trailing separator).
std::string ReportHeading(const std::string& title);
// "P", "C", "1B" .. "RF" for 1..9, "DH" for 10.
std::string PositionAbbreviation(int position);
// The text right-aligned in `width` characters (longer text stays whole).
std::string RightAligned(const std::string& text, std::size_t width);
// Lines ended as the league's other text reports are, the file replaced whole.
void WriteTextReport(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace zephra::teams::legacy
