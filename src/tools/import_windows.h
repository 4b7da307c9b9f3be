#pragma once

// Services of the developer data tools' import windows.
namespace zephra::tools {

// Whether the window "Import Negro League Data" is shown; asking does not show it.
bool NegroLeagueDataFormVisible();

// The window says so as it shows and as it hides.
void SetNegroLeagueDataFormVisible(bool visible);

}  // namespace zephra::tools
