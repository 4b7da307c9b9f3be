#pragma once

// Services of the developer data tools' import windows.
namespace zephra::tools {

// Whether the window "Import Negro League Data" is shown; asking does not show it.
bool NegroLeagueDataFormVisible();

}  // namespace zephra::tools
