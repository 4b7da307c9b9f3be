/*
 * Carries out what the encyclopedia window's controls ask for, working on two saved places: the
 * setup record and the open league's rules. Most functions compare the wanted value with the
 * stored one first and save only on a change. The career rebuild hands the real work to
 * BuildCareerEnc and then switches the career display on. Notes are returned to the caller rather
 * than shown here.
 */
#include "reports/encyclopedia/encyclopedia_frame.h"

#include "platform/dialogs.h"
#include "reports/encyclopedia/career_build.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// Marks in EncyclopediaOptionMarker that the playoff note was handed out; another value there
// means it is still due.
constexpr std::uint8_t kPlayoffNoteSeen = 199;
constexpr int kPlayoffNoteEdition = 2022;
constexpr int kRebuildNoteEdition = 2024;

}  // namespace

void ChooseEncyclopedia(int k) {
  store::SetupRecord& setup = store::Setup();
  // Must be tested before the setup record takes `k` below, or a change of encyclopedia would
  // never reach the league rules.
  if (k != setup.CurrentEncyclopedia) {
    store::ForgetOpeningScreenCareers();
    store::OpenLeague();
    store::League().LeagueRules.LeagueEncyclopedia = static_cast<std::uint8_t>(k);
    store::SaveLeagueRules();
  }
  store::ForgetEncyclopediaCaches();
  store::Setup().CurrentEncyclopedia = static_cast<std::int16_t>(k);
  store::SaveSetupFile();
}

EncyclopediaToolCaptions ToolCaptions(const std::string& name) {
  return {"Rebuild Career Encyclopedia For '" + name + "'", "Select A Year To Delete From '" + name + "'"};
}

std::vector<EncyclopediaNote> DueActivationNotes(int editionYear) {
  std::vector<EncyclopediaNote> notes;
  store::SetupRecord& setup = store::Setup();
  // Due in the 2022 edition only. If that edition is also new to the setup record, the list gets
  // both notes, this one first.
  if (editionYear == kPlayoffNoteEdition && setup.EncyclopediaOptionMarker != kPlayoffNoteSeen) {
    setup.EncyclopediaOptionMarker = kPlayoffNoteSeen;
    store::SaveSetupFile();
    notes.push_back({"Important Note: Playoff encyclopedia stats are available beginning with the 2022 game edition. "
                     "You will need to rebuild your encyclopedia to include playoff stats.",
                     "Playoff Stats"});
  }
  // Any difference counts, not just a newer edition: with 2024 stored, running 2022 makes the note
  // due again.
  if (editionYear != setup.EncyclopediaEditionSeen) {
    setup.EncyclopediaEditionSeen = static_cast<std::int16_t>(editionYear);
    store::SaveSetupFile();
    std::string text = "After creating an encyclopedia use Tools/Rebuild Career Encyclopedia.";
    if (editionYear == kRebuildNoteEdition) {
      text += "\n\nImportant Note: Due to added stats and functionality we also recommend rebuilding career "
              "encyclopedias with the 2024 game edition.";
    }
    notes.push_back({text, "Did You Know?", platform::DialogIcon::Critical});
  }
  return notes;
}

void SetOpeningScreen(bool ticked) {
  store::SetupRecord& setup = store::Setup();
  const std::uint8_t before = setup.StartupScreenChoice;
  if (ticked) {
    setup.StartupScreenChoice = kEncyclopediaStartupScreen;
  } else if (setup.StartupScreenChoice == kEncyclopediaStartupScreen) {
    setup.StartupScreenChoice = 0;
  }
  if (setup.StartupScreenChoice != before) store::SaveSetupFile();
}

void RebuildCareerFromMenu(const EncyclopediaProgress& progress, const platform::BusyPointer& busy) {
  const std::string name = store::EncyclopediaName(store::CurrentEncyclopediaNumber());
  // Declining returns before the career file or the league rules are touched.
  if (!platform::Ask("Rebuild Career-" + name + "?", "Rebuild Career Encyclopedia?")) return;
  BuildCareerEnc(progress, busy);
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::SaveLeagueRules();
}

}  // namespace zephra::reports
