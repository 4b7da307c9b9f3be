/*
 * Carries out the result of a replay review on the screen, in the play lines and in the game
 * state. Both outcomes first show a caption built from `ReviewPlayCode`, and an internet client
 * stops there, before play lines, pitch log or challenges change. An upheld call may then cost the
 * side a challenge. An overturned one is noted in the pitch log and handed to the step for its
 * kind of play, chosen by the same code.
 */
#include <array>
#include <cctype>
#include <string_view>

#include "engine/review/replay_review.h"
#include "engine/review/review_outcome_steps.h"
#include "game/game_view.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_display/play_by_play.h"

namespace zephra::engine {

namespace {

using Ruling = game::FixedLine<24>;

// A text shorter than `start` is compared whole and so does not match; substr from 0 cannot throw.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// What an overturn makes of the call.
Ruling RulingText(std::string_view code, std::string_view base) {
  struct Entry {
    std::string_view Code;
    std::string_view Text;
  };
  constexpr std::array<Entry, 7> kRulings = {{{"STEAL-OUT", "Safe at 2nd"},
                                              {"STEAL-SAFE", "Out at 2nd"},
                                              {"FOUL-D", "Foul ball"},
                                              {"FOUL-T", "Foul ball"},
                                              {"FOUL-HR", "Foul ball"},
                                              {"BANGBANG-OUT", "Safe at 1st"},
                                              {"BANGBANG-SAFE", "Out at 1st"}}};
  for (const Entry& e : kRulings) {
    if (e.Code == code) return Ruling(e.Text);
  }
  Ruling ruling;
  // Base play codes are matched by their start, so they may carry more text after it. The ruling
  // is the reverse of the code: BASEPLAY-OUT with base text "3rd" gives "Safe at 3rd", and an
  // unknown code gives an empty ruling.
  if (StartsWith(code, "BASEPLAY-OUT")) ruling = "Safe at ";
  if (StartsWith(code, "BASEPLAY-SAFE")) ruling = "Out at ";
  if (!ruling.Empty()) ruling += base;
  return ruling;
}

// What the ruling on the field was, after "The Ruling On The Field Stands".
std::string_view UpheldSuffix(std::string_view code) {
  if (code == "FOUL-D") return ": Double";
  if (code == "FOUL-T") return ": Triple";
  if (code == "FOUL-HR") return ": Home Run";
  if (code == "BANGBANG-SAFE" || StartsWith(code, "BASEPLAY-SAFE")) return ": Safe";
  if (code == "BANGBANG-OUT" || StartsWith(code, "BASEPLAY-OUT")) return ": Out";
  return "";
}

// The bases of the hit a foul-line code names; 0 means another kind of call, which
// ApplyReplayOverturn uses as its test.
int FoulLineBases(std::string_view code) {
  if (code == "FOUL-D") return 2;
  if (code == "FOUL-T") return 3;
  return code == "FOUL-HR" ? 4 : 0;
}

void NoteInPitchLog(std::string_view ruling) {
  game::CurrentPlay& play = game::Game().Play;
  const int entry = play.PitchLogCount;
  // Log entries count from 1, so a count of 0 means there is no pitch to annotate.
  if (entry < 1 || entry > game::kPitchLogCapacity) return;
  auto& description = play.PitchLog[entry].Description;
  game::FixedLine<120> text(game::TrimmedText(description.Raw()));
  text += ", overturned by replay, ";
  for (char ch : ruling) {
    // tolower is undefined for negative values, hence the step through unsigned char. "Safe at
    // 1st" is logged as "safe at 1st".
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    text += std::string_view(&lower, 1);
  }
  description = text.View();
}

}  // namespace

void AddReviewLine(std::initializer_list<std::string_view> parts) {
  game::AddPlayLine(parts);
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

void ApplyReplayUpheld() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  if (!g.PlayWithoutScreen) {
    game::FixedLine<48> caption("The Ruling On The Field Stands");
    caption += UpheldSuffix(play.ReviewPlayCode.View());
    game::CurrentGameView().ShowReplayRuling(caption.View(), true);
  }
  if (g.IsInternetClient) return;
  AddReviewLine({"REPLAY: The ruling on the field stands."});
  const int side = play.ReviewPlayerSlot;
  // Only a manager's own challenge is charged: a crew chief's or booth's review costs nothing, and
  // the count does not go below 0.
  if (!play.CrewChiefReview && !play.BoothReview && side >= 1 && side <= 2 && g.Rules.ChallengesLeft[side] > 0) {
    --g.Rules.ChallengesLeft[side];
  }
}

void ApplyReplayOverturn() {
  game::GameState& g = game::Game();
  game::PlayValues& play = g.Play;
  g.Credits.LastCreditedBatter = 0;
  const std::string_view code = play.ReviewPlayCode.View();
  const Ruling ruling = RulingText(code, play.ReviewBaseText.View());
  const int foulLineBases = FoulLineBases(code);
  // Set ahead of the client's return, so a client's result becomes a foul too.
  if (foulLineBases != 0) g.Play.Result = game::ResultCode::Foul;
  if (!g.PlayWithoutScreen) {
    game::FixedLine<64> caption("Replay Overturned The Call. ");
    caption += ruling.View();
    caption += ".";
    game::CurrentGameView().ShowReplayRuling(caption.View(), true);
  }
  if (g.IsInternetClient) return;
  AddReviewLine({"REPLAY: Replay review overturned the call!"});
  NoteInPitchLog(ruling.View());
  if (code == "STEAL-SAFE" || code == "STEAL-OUT") {
    // The argument is the new state of the runner: a STEAL-OUT call reversed passes true, now
    // safe.
    OverturnSteal(code == "STEAL-OUT");
  } else if (foulLineBases != 0) {
    OverturnHitToFoul(foulLineBases);
  } else if (code == "BANGBANG-SAFE") {
    OverturnInfieldSingle();
  } else if (code == "BANGBANG-OUT") {
    OverturnGroundOut();
  } else if (StartsWith(code, "BASEPLAY-OUT") || StartsWith(code, "BASEPLAY-SAFE")) {
    OverturnBasePlay(StartsWith(code, "BASEPLAY-OUT"));
  }
}

}  // namespace zephra::engine
