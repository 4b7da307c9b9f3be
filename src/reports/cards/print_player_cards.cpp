/*
 * Builds the rows of a card-print list, keeps the small-or-large choice in the shared setup
 * record, and runs a print from the user's question to the closing message. The stored size and
 * the print command are not tied together: the command prints what its `large` argument says, so
 * the caller has to read the choice and pass it on. Messages and questions go through the current
 * dialogs.
 */
#include "reports/cards/print_player_cards.h"

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "reports/cards/card_layouts.h"
#include "store/files/file_error.h"
#include "store/setup/data_folders.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::reports {

std::string PrintListRow(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return std::string(platform::RightTrimmed(p.LastName.Raw())) + "," +
         std::string(platform::RightTrimmed(p.FirstName.Raw()));
}

int ChosenCardPrintSize() { return store::Setup().PlayerCardPrintSize == 0 ? 0 : 1; }

bool SaveCardPrintSize(int size) {
  // The shared record changes before the save, so the new size stays in memory even when the file
  // could not be written and false comes back.
  store::Setup().PlayerCardPrintSize = static_cast<std::uint8_t>(size == 0 ? 0 : 1);
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Print Player Cards");
    return false;
  }
  return true;
}

void PrintCommand(const CardPrintJob& job, bool large) {
  store::SetPlayerPhotoFolder();
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const int count = static_cast<int>(job.Slots.size());
  if (count == 0) {
    const char* none = "No players have been selected to print!";
    dialogs.ShowMessage(none, none);
    return;
  }
  const std::string question = "Print " + std::to_string(count) + " " + (large ? "large" : "small") + " cards?";
  if (!dialogs.AskYesNo(question, question)) return;
  // Empty text means success; anything else is the message for the user.
  const std::string failure = large ? PrintCardsPostcard(job) : PrintCardsBusinessCards(job);
  // A job the printer refused is no finished print.
  if (!failure.empty()) {
    dialogs.ShowMessage(failure, "Print Player Cards");
    return;
  }
  const char* done = "Printing Complete!";
  dialogs.ShowMessage(done, done);
}

}  // namespace zephra::reports
