/*
 * Sends the narrator's texts to the platform voice. SpeakText applies the user's voice, volume and
 * speed, prepares the pronunciation and speaks in the mode held in NarratorSpeakFlags, which
 * callers set beforehand. SpeakQueued takes that path once for the queued text, while
 * SpeakAnnouncement goes straight to the voice at its own volume.
 */
#include <string>
#include <string_view>
#include <vector>

#include "gamescreen/field/drawing_state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/pronunciation.h"
#include "platform/playback/speech.h"
#include "platform/text_helpers.h"
#include "platform/playback/waits.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// The voice reads plain text: the angle brackets that would open speech
// markup, from a league name or the translation table, become blanks.
std::string PlainText(std::string text) {
  for (char& c : text) {
    if (c == '<' || c == '>') c = ' ';
  }
  return text;
}

void HandlePendingEvents() { platform::CurrentWaiter().Sleep(0); }

}  // namespace

std::string SpeakText(std::string_view text) {
  if (text.empty()) return {};
  const store::SetupRecord& prefs = store::Setup();
  platform::Speech& voice = platform::CurrentSpeech();
  voice.SetVoice(prefs.VoiceChoice);
  std::string prepared = PrepareSpeechText(text);
  voice.SetVolume(prefs.Volume5);
  // The speed slider runs fast to slow: 0..4 a little quicker, 5..10 normal.
  voice.SetRate(static_cast<int>(store::RoundHalfEven(1 - prefs.NarratorSpeed * 0.1)));
  HandlePendingEvents();
  voice.Speak(PlainText(prepared), platform::SpeakModeOf(Narrator().NarratorSpeakFlags));
  return prepared;
}

// Leaves NarratorSpeakFlags at 1 for later SpeakText calls, and speaks the text without the
// pronunciation step.
void SpeakAnnouncement(std::string_view text, int volume) {
  Narrator().NarratorSpeakFlags = 1;
  platform::Speech& voice = platform::CurrentSpeech();
  voice.SetVolume(volume);
  voice.Speak(PlainText(std::string(text)), platform::SpeakMode::Queue);
}

void SpeakQueued() {
  NarratorState& n = Narrator();
  // A copy, so a handler run by the pending events below cannot change the text being spoken.
  const std::string text = Drawing().NarratorQueuedText;
  if (n.PinchRunnerSpoken || platform::Trimmed(text).size() < 4) return;
  // Set before events are handled, so a call that re-enters here stops at the check above.
  n.PinchRunnerSpoken = true;
  HandlePendingEvents();
  n.NarratorSpeakFlags = 0;
  SpeakText(text);
}

std::vector<std::string> ListSpeechVoices() { return platform::CurrentSpeech().Voices(); }

}  // namespace zephra::gamescreen
