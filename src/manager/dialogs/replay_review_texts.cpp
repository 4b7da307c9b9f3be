#include "manager/dialogs/replay_review_texts.h"

#include <array>

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "platform/text_helpers.h"
#include "store/random.h"

namespace zephra::manager::dialogs {

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string Trimmed(std::string_view raw) { return std::string(platform::TrimmedText(raw)); }

std::string RulingText() {
  const game::GameState& g = game::Game();
  const std::string_view code = g.Play.ReviewPlayCode.View();
  const std::string batter = Trimmed(g.Play.BatterNameText.View());
  if (code == "STEAL-OUT" || code == "STEAL-SAFE") {
    const int runner = g.Scoring.RunnerPlayerSlots[1];
    const std::string name = ValidSlot(runner) ? LastName(g.Counts.BattingSide, runner) : "";
    return name + (code == "STEAL-OUT" ? " out at 2nd" : " safe at 2nd") + "?";
  }
  if (code == "BANGBANG-OUT") return batter + " out at 1st?";
  if (code == "BANGBANG-SAFE") return batter + " safe at 1st?";
  if (code == "FOUL-D" || code == "FOUL-T" || code == "FOUL-HR") return batter + " hit a fair ball?";
  const bool out = StartsWith(code, "BASEPLAY-OUT");
  if (out || StartsWith(code, "BASEPLAY-SAFE")) {
    const std::string_view base = g.Play.ReviewBaseText.View();
    return Trimmed(g.Play.RunnerNameText.View()) + (out ? " out at " : " safe at ") +
           std::string(base.empty() ? "2nd" : base) + "?";
  }
  return "?";
}

}  // namespace

ReviewTexts ReviewWindowTexts() {
  const game::GameState& g = game::Game();
  const game::PlayValues& play = g.Play;
  ReviewTexts t;
  const int side = play.ReviewPlayerSlot;
  if (side < 1 || side > 2) return t;
  const bool computer = g.SideManagerType[side] == game::ManagerType::Computer;
  const std::string city = City(side);
  t.Big = computer ? city + " requested a review" : "Replay";
  t.Remaining = "Challenges Remaining: " + std::to_string(g.Rules.ChallengesLeft[side]);
  t.UmpireReview = play.CrewChiefReview || play.BoothReview;
  if (play.CrewChiefReview) {
    t.Question = "Crew Chief Review..";
    t.Big = "Crew Chief Review";
  } else if (play.BoothReview) {
    t.Question = "Replay Booth Review..";
    t.Big = "Replay Booth Review";
  } else {
    t.Question = city + " challenge the ruling on the field?";
  }
  t.Chance = "Reversal Chance: " + std::to_string(play.ReviewOverturnChance) + "%";
  t.Ruling = RulingText();
  // Over the internet only the machine of the side concerned decides.
  const bool internet = g.LocalInternetSide > 0;
  t.MayDecide = !internet || g.LocalInternetSide == side;
  if (computer && (t.UmpireReview || !internet)) {
    t.MayDecide = false;
    t.Question = city + " is challenging the ruling on the field.";
  }
  t.MayDecline = t.MayDecide && !t.UmpireReview;
  t.StartsItself = computer && (t.UmpireReview || play.ComputerChallenge);
  return t;
}

int SuspenseDots(int reversalChance) {
  int dots = store::RandomInt(2) + 1;
  static constexpr std::array<std::array<int, 2>, 4> kBands = {{{10, 80}, {20, 70}, {30, 60}, {40, 50}}};
  for (const auto& [lower, upper] : kBands) {
    // All three draws are made whatever the first ones say.
    const bool coin = store::RandomInt(2) == 1;
    const bool above = reversalChance > store::RandomInt(10) + lower;
    const bool below = reversalChance < store::RandomInt(10) + upper;
    if (coin && above && below) ++dots;
  }
  return dots;
}

}  // namespace zephra::manager::dialogs
