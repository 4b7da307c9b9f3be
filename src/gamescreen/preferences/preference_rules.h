#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setting_field.h"
#include "store/records/league/setup_record.h"

// The rules of the game preferences that do not depend on the window: range
// repairs, limits, sample captions, the managers shown and the reset of
// every preference. They work on the live setup record.
namespace zephra::gamescreen {

// The repairs made when the window opens, stored back: out-of-range speeds,
// sizes and box-score choices, a voice beyond the last of `voiceCount`
// voices, and sample colours that could not be read (play-by-play text and
// background equal or negative: black on white; scoreboard text and
// background equal: white on black).
void RepairPreferenceRanges(int voiceCount);

// The play-by-play lines' text and background colours: black on white when
// the stored pair cannot be read (either negative, or one colour on itself).
struct LineColors {
  std::int32_t Text = 0;
  std::int32_t Back = 0;
};
LineColors PlayByPlayColors(const store::SetupRecord& r);

// Too many chalkboard icon parts: "Circle" with "Square", or three or more
// of "Position", "Initials", "Rating" and "Uniform Number".
bool ChalkboardIconsOverLimit();

// The note "Only four categories may be displayed." shows once four of the
// six batting-line boxes are checked.
constexpr bool TooManyBattingCategories(int checked) { return checked >= 4; }

// The screen name still reads as the default "MyName" (in any case).
bool IsDefaultScreenName(std::string_view typed);
// The screen name as stored: trimmed, cut to 20 characters.
std::string ScreenNameToStore(std::string_view typed);

// The sample fielder label of the chosen label parts, framed by blanks.
std::string SampleFielderCaption();
// Its size in points by the chosen label font.
int SampleFielderPoints();
// The photo kinds chosen for the playing field, one a line.
std::string SamplePhotoCaption();
// The sample chalkboard icon of the chosen parts.
std::string SampleChalkboardCaption();

// Who manages each side as the window opens: two computer managers both
// become human, except at the very first pitch of a game played from the
// scheduled-games screen, where the schedule's marks hold.
void PrepareSideManagers();

// Every setting the window shows, each once.
std::vector<platform::SettingField> GamePreferenceFields();

// What resetting the game preferences did: not saved (the user was told),
// or saved, with or without a change of the phrase file, which the caller
// then loads again before it rebuilds the opening screen.
enum class PreferencesReset { NotSaved, Saved, SavedNewPhraseFile };

// Gives every game preference the value a new, empty setup file loads to
// and saves the setup file. Settings of other windows (reports,
// encyclopedias, the leagues) keep their values.
PreferencesReset ResetGamePreferences();

}  // namespace zephra::gamescreen
