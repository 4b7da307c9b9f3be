/*
 * Builds the text and score marks of a scoring play's game note. WriteScoringNote opens a note at
 * the first run of a plate appearance and fills the same one again for later runs, so the last run
 * settles what it says. The wording comes from a table keyed by result, except for home runs,
 * which HomeRunText words by the runners on base. All this happens before the run is added to the
 * score, so the note counts it in itself.
 */
#include "engine/runs/scoring_note.h"

#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using NoteText = game::FixedLine<game::kGameNoteWidth + 40>;

// How a result's note text is made.
enum class NoteForm {
  Suffix,           // the text and the runs suffix
  SuffixOrShort,    // the same; over 24 characters the short suffix
  ByRunner,         // a fixed text; the note names the runner
  PitcherByRunner,  // the text and the pitcher's name; the note names the runner
  CatcherByRunner,  // the text and the catcher's last name; the note names the runner
  Strikeout,  // on a steal of home while the runners go, the runner's note
};

struct NoteRule {
  game::ResultCode code;
  std::string_view text;
  NoteForm form;
  // Read only for SuffixOrShort, hence empty for the other forms.
  std::string_view shortVerb;  // ahead of the short suffix
};

// The first matching rule is used, so a code belongs here once. Home runs are absent because
// WriteScoringNote handles them before it looks here.
constexpr std::array<NoteRule, 21> kNoteRules = {{
    {game::ResultCode::Single, "singled ", NoteForm::SuffixOrShort, "singled "},
    {game::ResultCode::Double, "doubled ", NoteForm::SuffixOrShort, "doubled  "},
    {game::ResultCode::Triple, "tripled ", NoteForm::SuffixOrShort, "tripled "},
    {game::ResultCode::Walk, "walked ", NoteForm::Suffix, ""},
    {game::ResultCode::HitByPitch, "HBP ", NoteForm::Suffix, ""},
    {game::ResultCode::WildPitch, "scored on a WP by ", NoteForm::PitcherByRunner, ""},
    {game::ResultCode::Balk, "scored on a balk by ", NoteForm::PitcherByRunner, ""},
    {game::ResultCode::PassedBall, "scored on a PB by ", NoteForm::CatcherByRunner, ""},
    {game::ResultCode::Steal, "scored on a stolen base", NoteForm::ByRunner, ""},
    {game::ResultCode::GoodBunt, "bunted ", NoteForm::Suffix, ""},
    {game::ResultCode::BadBunt, "bunted ", NoteForm::Suffix, ""},
    {game::ResultCode::GroundBall, "hit a grounder ", NoteForm::SuffixOrShort, "hit a grounder "},
    {game::ResultCode::GroundBallError, "hit a grounder ", NoteForm::SuffixOrShort, "hit a grounder "},
    {game::ResultCode::FlyOut, "hit a fly ball ", NoteForm::SuffixOrShort, "hit a fly ball "},
    {game::ResultCode::FlyOutError, "hit a fly ball ", NoteForm::SuffixOrShort, "hit a fly ball "},
    {game::ResultCode::PopOut, "hit a pop-up ", NoteForm::SuffixOrShort, "hit a pop-up "},
    {game::ResultCode::PopOutError, "hit a pop-up ", NoteForm::SuffixOrShort, "hit a pop-up "},
    {game::ResultCode::LineOut, "hit a liner ", NoteForm::SuffixOrShort, "hit a liner "},
    {game::ResultCode::StrikeoutError, "struck out on a WP ", NoteForm::SuffixOrShort, "struck out on a WP "},
    {game::ResultCode::Strikeout, "struck out ", NoteForm::Strikeout, ""},
    {game::ResultCode::CatcherInterference, "scored on a catcher int", NoteForm::ByRunner, ""},
}};

constexpr std::size_t kLongestNoteText = 24;

// A result without a rule gets no wording, and its note then holds at most the error notation.
const NoteRule* RuleOf(game::ResultCode code) {
  for (const NoteRule& rule : kNoteRules) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

// Both lists are indexed by the number of runners on base, 0 to 3, so a homer with two on reads "3
// run HR".
constexpr std::array<std::string_view, 4> kHomeRunKinds = {" solo HR", " 2 run HR", " 3 run HR", " Grand Slam"};
constexpr std::array<std::string_view, 4> kInsideParkKinds = {"inside the park solo HR", "inside the park 2 run HR",
                                                              "inside the park 3 run HR",
                                                              "inside the park Grand Slam"};

int HomeRunsOfBoth(const store::BattingStatLine& a, const store::BattingStatLine& b) { return a.HR + b.HR; }

// "hit a 412 foot 3 run HR(21)". The batter's home run is already credited;
// an inside-the-park one is also counted once, when he scores himself.
void HomeRunText(NoteText& text, int r) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int batter = c.CurrentBatter;
  // A batter who cannot be credited leaves the text empty; the note itself is still written.
  if (!CreditablePlayer("ScoreRunner", side, batter)) return;
  store::PlayerRecord& record = store::Sides().SidePlayers(side, batter);
  const int season = HomeRunsOfBoth(record.Batting(2, 1), record.Batting(2, 2));
  int count = season;
  if (g.PlayoffGame) {
    const store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(side, batter);
    count = HomeRunsOfBoth(playoffs.PlayoffBatting[1], playoffs.PlayoffBatting[2]);
  }
  const int runners = game::RunnerCount(c.BaseSituation);
  if (g.Scoring.InsideParkHomeRun) {
    if (!g.PlayoffGame && r == batter) {
      store::PlayerRecord2& extended = store::Sides().SidePlayers2(side, batter);
      for (int set = 2; set <= 3; ++set) RaiseByte(extended.InsideParkHR[set]);
    }
    count = season + 1;
    text = kInsideParkKinds[runners];
  } else {
    text = "hit a";
    // The distance appears from 400 feet on. At 399 the text goes from "hit a" straight to the
    // kind, whose leading space joins them.
    if (g.Scoring.HitDistance > 399) {
      text += " ";
      text += game::NumberText(g.Scoring.HitDistance).View();
      text += " foot";
    }
    text += kHomeRunKinds[runners];
  }
  text += "(";
  text += game::NumberText(count).View();
  text += ")";
}

}  // namespace

void WriteScoringNote(int r) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameNotes& notes = g.Notes;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  // The flag keeps later runs of the plate appearance from adding a second note. When no note can
  // be added it stays false, so the next run tries again.
  if (!pa.PlateAppearanceNoteOpen) {
    if (game::AddGameNote(c.Inning, c.CurrentBatter, batting) == 0) return;
    pa.PlateAppearanceNoteOpen = true;
  }
  const int n = notes.GameNoteCount;
  if (n < 1) return;
  const int runs = c.TeamRuns[batting] + 1;
  const int opponents = c.TeamRuns[fielding];
  notes.GameNoteInnings[n] = c.Inning;
  notes.GameNoteSides[n] = batting;
  // The slot goes back to the batter on each run; the forms that name the runner replace it
  // further down.
  notes.GameNoteSlots[n] = c.CurrentBatter;
  notes.GameNoteScores(batting, n) = store::ClampToByte(runs);
  notes.GameNoteScores(fielding, n) = store::ClampToByte(opponents);
  // A tie gives 1 and going ahead gives 2. A side that starts the plate appearance behind 3 to 4
  // gets 1 with its first run and 2 with its second, and a third run keeps 2 because the starting
  // score is compared. A side already ahead 5 to 4 gets 0.
  int lead = 0;
  if (runs == opponents) lead = 1;
  if (opponents < runs && pa.RunsAtPlateAppearanceStart[batting] <= pa.RunsAtPlateAppearanceStart[fielding]) lead = 2;
  notes.GameNoteLeadChange[n] = lead;

  // The runs of this plate appearance, this one included.
  const int k = runs - pa.RunsAtPlateAppearanceStart[batting];
  NoteText suffix;
  // The first run names its runner, and two to four give the number; outside 1 to 4 the suffix
  // stays empty.
  if (k == 1) {
    suffix = "scoring ";
    suffix += game::PlayerLastName(batting, r);
  } else if (k >= 2 && k <= 4) {
    suffix = "scoring ";
    suffix += game::NumberText(k).View();
  }
  NoteText text;
  if (g.Play.Result == game::ResultCode::HomeRun) {
    HomeRunText(text, r);
  } else if (const NoteRule* rule = RuleOf(g.Play.Result)) {
    text = rule->text;
    switch (rule->form) {
      case NoteForm::Suffix:
        text += suffix.View();
        break;
      case NoteForm::SuffixOrShort:
        text += suffix.View();
        // "singled scoring " takes 16 characters, so a last name of 8 letters just fits into 24,
        // and one of 9 gives way to "singled scoring 1".
        if (text.Size() > kLongestNoteText) {
          text = rule->shortVerb;
          text += "scoring ";
          text += game::NumberText(k).View();
        }
        break;
      case NoteForm::ByRunner:
        notes.GameNoteSlots[n] = r;
        break;
      case NoteForm::PitcherByRunner:
        text += g.Play.PitcherNameText.View();
        notes.GameNoteSlots[n] = r;
        break;
      case NoteForm::CatcherByRunner:
        text += game::PlayerLastName(fielding, c.Fielders(fielding, 2));
        notes.GameNoteSlots[n] = r;
        break;
      case NoteForm::Strikeout:
        if (g.Play.Calls.RunnersGoing) {
          text = "scored on a stolen base";
          notes.GameNoteSlots[n] = r;
        } else {
          text += suffix.View();
        }
        break;
    }
  }
  // The trimmed text only decides whether there is a notation; a notation of "6" adds ", E6".
  if (!game::TrimmedText(g.Scoring.ErrorNotationText.View()).empty()) {
    text += ", E";
    text += g.Scoring.ErrorNotationText.View();
  }
  // The text is built anew on each run and replaces the old one whole. On a double that brings in
  // three, the note goes from the first runner's name to "scoring 2" and then "scoring 3".
  notes.GameNoteTexts[n] = text.View();
}

}  // namespace zephra::engine
