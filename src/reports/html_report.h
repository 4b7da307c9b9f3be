#pragma once

#include <string>
#include <string_view>

namespace zephra::reports {

// The web page of the first `HtmlLineCount` report lines, each line ended by
// CR LF: the head with the user's header text, the lines in a PRE block
// (hidden lines left out, trailing blanks dropped, the title bold, "<", ">"
// and "&" written as entities so report text never becomes markup), a note
// when lines of a longer report were left out, and the user's footer text.
std::string HtmlStatReport();

// `text` with "<", ">" and "&" as entities, appended to `out`.
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace zephra::reports
