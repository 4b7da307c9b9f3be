/*
 * Keeps the preference settings within usable values, makes the sample captions and handles the
 * reset to defaults. Most functions work directly on the live setup record from `store::Setup()`,
 * so a repair or reset is seen at once by the other code that reads it. The repairs change memory
 * only; `ResetGamePreferences` is the one function here that also saves the setup file.
 */
#include "gamescreen/preferences/preference_rules.h"

#include <algorithm>
#include <cctype>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/preferences/preference_bindings.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/setup_upgrades.h"

namespace zephra::gamescreen {

namespace {

using platform::Trimmed;

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 16777215;

// This does not clamp: a value over the limit gets the replacement, so a `ChalkBoardScale` of 250
// becomes 30, not 200. Values below the range pass unchanged.
template <class T>
void ReplaceAbove(T& value, int highest, int replacement) {
  if (value > highest) value = static_cast<T>(replacement);
}

// Only side 1's runs are tested, since side 2 has not batted yet in the top of the first.
bool AtVeryFirstPitch() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 1 && c.Outs == 0 && c.BattingSide == 1 && c.TeamRuns[1] == 0 &&
         c.BaseSituation == game::BaseState::Empty;
}

}  // namespace

// Replaces both colours even if only one is negative, as keeping the other could still give an
// unreadable pair.
LineColors PlayByPlayColors(const store::SetupRecord& r) {
  const bool unreadable =
      r.PlayByPlayTextColor == r.PlayByPlayBackColor || r.PlayByPlayTextColor < 0 || r.PlayByPlayBackColor < 0;
  if (unreadable) return {kBlack, kWhite};
  return {r.PlayByPlayTextColor, r.PlayByPlayBackColor};
}

void RepairPreferenceRanges(int voiceCount) {
  store::SetupRecord& r = store::Setup();
  ReplaceAbove(r.ChalkBoardScale, 200, 30);
  ReplaceAbove(r.PlaySpeed, 20, 5);
  ReplaceAbove(r.FontChoice, 4, 0);
  if (r.PlayByPlayFontSize == 0) r.PlayByPlayFontSize = 5;
  ReplaceAbove(r.HomeRunHitOff, 1, 0);
  ReplaceAbove(r.StolenBasesOff, 1, 0);
  ReplaceAbove(r.HomeRunsAllowed, 1, 1);
  ReplaceAbove(r.LineupChangeMessages, 1, 1);
  if (r.HomeRunFireworks < 0 || r.HomeRunFireworks > 1) r.HomeRunFireworks = 0;
  // `voiceCount` is the number of voices, so the highest valid index is one less: with 3 voices,
  // choice 3 goes back to 0.
  if (r.VoiceChoice >= voiceCount) r.VoiceChoice = 0;
  const LineColors pbp = PlayByPlayColors(r);
  r.PlayByPlayTextColor = pbp.Text;
  r.PlayByPlayBackColor = pbp.Back;
  if (r.ScoreboardTextColor == r.ScoreboardBackColor) {
    r.ScoreboardTextColor = kWhite;
    r.ScoreboardBackColor = kBlack;
  }
}

bool ChalkboardIconsOverLimit() {
  const store::SetupRecord& r = store::Setup();
  const int parts = (r.ChalkBoardIconPosition != 0) + (r.ChalkBoardIconInitials != 0) +
                    (r.ChalkBoardIconRating != 0) + (r.ChalkBoardIconUniformNumber != 0);
  return (r.ChalkBoardIconCircle != 0 && r.ChalkBoardIconSquare != 0) || parts >= 3;
}

bool IsDefaultScreenName(std::string_view typed) {
  std::string upper(Trimmed(typed));
  // The cast to unsigned char is needed because `toupper` is undefined for negative values other
  // than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "MYNAME";
}

std::string ScreenNameToStore(std::string_view typed) {
  std::string name(Trimmed(typed));
  // Trimming comes first, so leading blanks do not use up the 20 characters.
  if (name.size() > 20) name.resize(20);
  return name;
}

std::string SampleFielderCaption() {
  const store::SetupRecord& r = store::Setup();
  std::string caption;
  if (r.FieldersLabelPosition != 0) caption += "SS ";
  if (r.FieldersLabelLastName != 0) caption += "Smith ";
  if (r.FieldersLabelFieldingRange != 0) caption += "10 ";
  if (r.FieldersLabelFieldingPct != 0) caption += " .985 ";
  if (r.FieldersLabelThrowingArm != 0) caption += " a10 ";
  if (r.FieldersLabelUniformNumber != 0) caption += "19 ";
  return " " + std::string(Trimmed(caption)) + " ";
}

int SampleFielderPoints() {
  constexpr int kPointsByChoice[] = {10, 8, 9, 12, 14};
  const int choice = store::Setup().FontChoice;
  // The range check guards the array index, as this may run on a choice that has not been
  // repaired.
  return choice >= 0 && choice <= 4 ? kPointsByChoice[choice] : kPointsByChoice[0];
}

std::string SamplePhotoCaption() {
  const store::SetupRecord& r = store::Setup();
  std::string caption;
  if (r.PlayerPhotoBatter != 0) caption += "Batter\n";
  if (r.PlayerPhotoPitcher != 0) caption += "Pitcher\n";
  if (r.PlayerPhotoFielders != 0) caption += "Fielders\n";
  if (r.PlayerPhotoBaseRunners != 0) caption += "Runners";
  return caption.empty() ? "Photo Icons:\nNone" : caption;
}

std::string SampleChalkboardCaption() {
  const store::SetupRecord& r = store::Setup();
  std::string caption;
  if (r.ChalkBoardIconPosition != 0) caption += "SS-";
  if (r.ChalkBoardIconInitials != 0) caption += "JS-";
  if (r.ChalkBoardIconRating != 0) caption += "10-";
  if (r.ChalkBoardIconUniformNumber != 0) caption += "19-";
  // Drops the dash after the last part; `pop_back` on an empty string would be undefined, hence
  // the test.
  if (!caption.empty()) caption.pop_back();
  return std::string(Trimmed(caption));
}

// Two computer managers become human first. The schedule can then set both sides again, but only
// for an automatically played game still at its first pitch.
void PrepareSideManagers() {
  game::GameState& g = game::Game();
  auto& managers = g.SideManagerType;
  if (managers[1] == game::ManagerType::Computer && managers[2] == game::ManagerType::Computer) {
    managers[1] = game::ManagerType::Human;
    managers[2] = game::ManagerType::Human;
  }
  const store::LeagueTables& league = store::League();
  const int entry = g.CurrentScheduleGame;
  // The entry is checked against 1 and `ScheduleCount` before it indexes `Schedule` below.
  if (!g.GameInProgress || !game::Run().AutoPlayActive || !AtVeryFirstPitch() || entry < 1 ||
      entry > league.ScheduleCount) {
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    const bool computer = league.Schedule[entry].ManagerType[side].Str() == "C";
    managers[side] = computer ? game::ManagerType::Computer : game::ManagerType::Human;
  }
}

std::vector<platform::SettingField> GamePreferenceFields() {
  std::vector<platform::SettingField> fields;
  for (const ControlBinding& b : ControlBindings()) fields.push_back(b.Field);
  for (const ItemListBinding& b : ItemListBindings()) {
    for (const platform::ListItemField& item : b.Items) fields.push_back(item.Field);
  }
  for (const OptionGroupBinding& b : OptionGroupBindings()) fields.push_back(b.Field);
  for (const ColorBinding& b : ColorBindings()) fields.push_back(b.Field);
  return fields;
}

PreferencesReset ResetGamePreferences() {
  const store::SetupRecord defaults = store::SetupDefaults();
  store::SetupRecord& live = store::Setup();
  const store::SetupRecord kept = live;
  const std::vector<platform::SettingField> fields = GamePreferenceFields();
  // The fields read and write the live record only, so the defaults are placed there briefly to
  // read their values. Restoring `kept` and then writing those values back resets the preferences
  // and leaves other settings as they were.
  live = defaults;
  std::vector<int> values;
  for (const platform::SettingField& field : fields) values.push_back(field.Read());
  live = kept;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].Write(values[i]);
  live.ScreenName = defaults.ScreenName;
  live.DefaultParkPhoto = defaults.DefaultParkPhoto;
  // Compared before the assignment below, which would make the names equal.
  const bool phrasesChanged = !(live.PhraseFileName == defaults.PhraseFileName);
  live.PhraseFileName = defaults.PhraseFileName;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
    // The defaults stay in memory even though the file was not written.
    return PreferencesReset::NotSaved;
  }
  store::Screen().RefreshBlocked = false;
  return phrasesChanged ? PreferencesReset::SavedNewPhraseFile : PreferencesReset::Saved;
}

}  // namespace zephra::gamescreen
