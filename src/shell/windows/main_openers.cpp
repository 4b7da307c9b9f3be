#include "shell/windows/main_openers.h"

#include <array>
#include <string>

#include "platform/dialogs.h"

namespace zephra::shell {

namespace {

constexpr std::array kEntries{
    MainEntry{"Bar", "Play", "BBAUTOPLAY", nullptr},
    MainEntry{"Bar", "Exhibition", "BbGameTeams2009", nullptr},
    MainEntry{"Bar", "Rosters", "BBROSTER", nullptr},
    MainEntry{"Bar", "Coach/GM", "BbGeneralManagerDashboard", nullptr},
    MainEntry{"Bar", "Draft", "BBDRAFT", nullptr},
    MainEntry{"Bar", "Standings", "BBLEAGUEreports", nullptr},
    MainEntry{"Bar", "Compare", "BBLEAGUEreports", nullptr},
    MainEntry{"Bar", "Team Stats", "BBTEAMREPORTS", nullptr},
    MainEntry{"Bar", "Leaders", "BBLEAGUEreports", nullptr},
    MainEntry{"Bar", "Database", "BBPLAYERSEARCH", nullptr},
    MainEntry{"Bar", "Encyclopedia", "BBENCYCLOPEDIA", nullptr},
    MainEntry{"Bar", "Rules", "BBRULESFORM", nullptr},
    MainEntry{"Bar", "Reset Tools", "BBLEAGUERESETTOOLS", nullptr},
    MainEntry{"Bar", "Legacy", "BBLegacyLeague", nullptr},
    MainEntry{"Bar", "Setup", "BBGAMESETUP", nullptr},
    MainEntry{"Bar", "Season", "BBSETUPFORM", nullptr},
    MainEntry{"Play", "Scheduled Games", "BBAUTOPLAY", nullptr},
    MainEntry{"Play", "Exhibition Game", "BbGameTeams2009", nullptr},
    MainEntry{"Organize", "Rosters", "BBROSTER", nullptr},
    MainEntry{"Organize", "Rules", "BBRULESFORM", nullptr},
    MainEntry{"Organize", "League Tools", "BBLEAGUERESETTOOLS", nullptr},
    MainEntry{"Draft", "Draft", "BBDRAFT", nullptr},
    MainEntry{"Ballparks", "Ballparks", "BBPARKS", nullptr},
    MainEntry{"Setup", "Game Preferences", "BBGAMESETUP", nullptr},
    MainEntry{"Setup", "Active Season", "BBSETUPFORM", nullptr},
    MainEntry{"Install", "Install Season", "BBINSTALLSEASON", nullptr},
    MainEntry{"Export", "League Files", "BBZIPLEAGUEFILES", nullptr},
    MainEntry{"Utilities", "Copy Database", "BBCOPYDATABASE", nullptr},
    MainEntry{"User Mods", "Mod Tools", "BBModTools", nullptr},
    MainEntry{"Internet", "Host Game Session", "BBINTERNEThost", nullptr},
    MainEntry{"Internet", "Join Game Session", "BBINTERNETclient", nullptr},
    MainEntry{"Help", "About", "BBabout", nullptr},
};

}  // namespace

std::span<const MainEntry> MainEntries() { return kEntries; }

const MainEntry* FindMainEntry(std::string_view menu, std::string_view caption) {
  for (const MainEntry& entry : kEntries) {
    if (entry.Menu == menu && entry.Caption == caption) return &entry;
  }
  return nullptr;
}

void OpenMainEntry(const MainEntry& entry) {
  if (entry.Open != nullptr) {
    entry.Open();
    return;
  }
  platform::CurrentDialogs().ShowMessage(std::string(entry.Window) + " is not built yet.", "Zephra Baseball");
}

}  // namespace zephra::shell
