#pragma once

#include <string>
#include <utility>

#include "platform/talk.h"

// `ImportRealWinsLossesCommand`: a look at the historical database's
// "teams.csv" that shows two of its values and writes nothing.
namespace zephra::tools::data {

// Item 1 of data row 2 and item 2 of data row 1, at 48 items a row.
std::pair<std::string, std::string> RealWinsCheckValues();

// Shows the two values, one message each; a missing file stops the tool.
void CheckRealWinsLosses(platform::Talk& talk);

}  // namespace zephra::tools::data
