#include "store/setup_markers.h"
#include "store/state.h"
#include "store/team_files.h"
#include "store/team_saver.h"

namespace zephra::store {

// The setup record keeps this byte and saves it with the setup file.
std::uint8_t& EraDoublePlayMarker() { static std::uint8_t marker = 0; return marker; }
// The setup record keeps this byte and saves it with the setup file.
std::uint8_t& EraExtensionMarker() { static std::uint8_t marker = 0; return marker; }
// The setup record's default park picture name.
std::string DefaultParkPhoto() { return std::string(); }
// Writes the team's own records; the real saver also writes its players and posts a finished game.
void SaveTeam() { const int t = Cursor().CurrentTeam; WriteTeamRecord(t); SaveTeamSounds(t); SaveManagerRecords(t); }

}  // namespace zephra::store
