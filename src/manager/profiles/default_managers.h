#pragma once

#include <array>
#include <string>

// The default manager generator: chosen parts of the manager settings of
// the loaded club (scope "ONE") or of every league club (scope "ALL").
namespace zephra::manager {

enum class ManagerScope { One, All };

// `DefaultManagerScope`: set by the window's opener.
ManagerScope& DefaultManagerScope();

// The generator's boxes, in the order their steps run.
enum class ManagerStep {
  PlayerUsage,  // scope "ALL" only, before the others
  Preferences,
  PitchingChart,
  PositionDepth,
  Usage100,
  Usage110,
  PinchHitting,
  EraseLineups,
  CreateLineups,
  GlobalPitcherSettings,
  OffenseSettings,
  DefenseSettings,
  RosterSettings,
};
inline constexpr int kManagerStepCount = 13;

struct ManagerStepBox {
  ManagerStep Step;
  const char* Name;
  const char* Caption;
};
// The boxes as the window shows them.
inline constexpr std::array<ManagerStepBox, kManagerStepCount> kManagerStepBoxes{{
    {ManagerStep::PlayerUsage, "PlayerUsageCheck", "Player Usage Preferences"},
    {ManagerStep::Preferences, "PreferencesCheck", "Manager Preferences"},
    {ManagerStep::PitchingChart, "PITCHINGCHARTCheck", "Pitching Depth Chart"},
    {ManagerStep::PositionDepth, "POSITIONDEPTHCheck", "Position Depth Chart"},
    {ManagerStep::Usage100, "Usage100Check", "Set Player Usage To 100%"},
    {ManagerStep::Usage110, "USAGECheck", "Set Player Usage To 110%"},
    {ManagerStep::PinchHitting, "PinchHittingCheck", "Pinch Hitting Depth Chart"},
    {ManagerStep::EraseLineups, "EraseLineupsCheck", "Erase Saved Lineups"},
    {ManagerStep::CreateLineups, "CreateLineupsCheck", "Create Lineups"},
    {ManagerStep::GlobalPitcherSettings, "GlobalPitcherSettingsCheck", "Global Pitcher Settings"},
    {ManagerStep::OffenseSettings, "OffenseSettingsCheck", "Offense Settings"},
    {ManagerStep::DefenseSettings, "DefenseSettingsCheck", "Defense Settings"},
    {ManagerStep::RosterSettings, "RosterSettingsCheck", "Roster Settings"},
}};

// What the window's controls hold when the generate button is pressed.
struct DefaultManagerChoices {
  std::array<bool, kManagerStepCount> Ticked{};  // by ManagerStep
  std::array<int, 21> Tendencies{};              // 1..20: list indexes
  std::array<int, 6> RosterPreferences{};        // 1..5: 0 no preference
  int PullStarter = 0;   // 0 no change, 1..10 runs, 11 clear
  int PullReliever = 0;
  int StarterEpc = 0;    // 0 hyphens, 1 clear, k >= 2 a count
  int RelieverEpc = 0;
  bool IsTicked(ManagerStep step) const { return Ticked[static_cast<std::size_t>(step)]; }
};

// The lists' choices at activation in scope "ALL": every tendency at 3,
// but for the profile's own defaults.
DefaultManagerChoices AllTeamsStartingChoices();
// In scope "ONE": the loaded club's tendencies and roster preferences.
DefaultManagerChoices ClubStartingChoices();

// The confirmation for the scope.
std::string DefaultManagersQuestion(ManagerScope scope);
// The generate button's caption for the scope.
std::string DefaultManagersButton(ManagerScope scope);

// The ticked steps for the loaded club (`CurrentTeam`, `CurrentSide`).
void GenerateClubManager(const DefaultManagerChoices& choices);
// Scope "ALL": every league club loaded into side 1, changed and saved.
void GenerateAllManagers(const DefaultManagerChoices& choices);

// The "Create Lineups" step: the position depth charts and pinch-hitter
// lists cleared and rebuilt, then the saved lineups rebuilt.
void ResetDepthAndLineups();

// The steps as public methods of the window.
void OffenseSettings(const DefaultManagerChoices& choices);
void DefenseSettings(const DefaultManagerChoices& choices);
void RosterSettings(const DefaultManagerChoices& choices);
void GlobalPitcherSettings(const DefaultManagerChoices& choices);

}  // namespace zephra::manager
