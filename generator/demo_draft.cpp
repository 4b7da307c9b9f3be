#include "generator/demo_draft.h"

#include <iostream>

#include "generator/draws.h"
#include "platform/dialogs.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/general_managers.h"

namespace zephra::generator {

namespace {

constexpr std::uint32_t kDraftOrderSeed = 7;
constexpr std::uint8_t kRoundByRound = 2;  // the draft window's "Round-By-Round"

// The user's "Yes" to the draft-order window's question.
class YesToEveryQuestion : public platform::Dialogs {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    std::cerr << title << ": " << text << '\n';
  }
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

}  // namespace

void BeginDemoDraft(int rounds) {
  teams::PrepareDraftOrder();
  store::DraftLogRecord& log = store::League().DraftLog;
  log.Rounds = static_cast<std::uint8_t>(rounds);
  {
    const SeparateDraws draws(kDraftOrderSeed);
    platform::Dialogs& previous = platform::CurrentDialogs();
    YesToEveryQuestion yes;
    platform::InstallDialogs(&yes);
    teams::RandomDraftOrder();
    platform::InstallDialogs(&previous);
  }
  // The draft's kinds only: the clubs' manager records keep their general
  // managers as they were, so the season plays as it did without the draft.
  const int first = log.DraftOrder(1, 1);
  for (int team : teams::LeagueTeamOrder()) {
    log.GMKind[team] = team == first ? teams::kHumanGeneralManager : teams::kComputerGeneralManager;
  }
  log.DraftMode = kRoundByRound;
  store::WriteDraftLog();
}

}  // namespace zephra::generator
