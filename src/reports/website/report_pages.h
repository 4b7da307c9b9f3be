#pragma once

#include <functional>
#include <string>
#include <vector>

// The site's pages copied from a text report: the record book, the batting
// and pitching leaders, the injury report and the all-star voting. Each
// throws store::FileError when its page cannot be written.
namespace zephra::reports {

// `RecordshtmL`: "Records.htm", the individual records 1..300.
void RecordshtmL();
// `BattingLeadersHtml`, `PitchingLeadersHtml`: the leader boards of the
// standings' league choice.
void BattingLeadersHtml();
void PitchingLeadersHtml();
// `InjuryHtml`: "injuryreport.htm" from the injury report's lines.
void InjuryHtml(const std::vector<std::string>& injuryLines);
// `AllStarHtml`: "allstar.htm" from a fresh all-star voting.
void AllStarHtml();

}  // namespace zephra::reports
