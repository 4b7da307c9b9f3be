/*
 * Speaks texts one at a time from a queue. Speak appends a text and tries to start it; after that
 * the engine's state changes call SpeakNext, which takes the next text whenever the engine is not
 * speaking. The public calls go through Engine, which creates the engine on first use and yields
 * null where there is none, so they then do nothing.
 */
#include "platform/qt/playback/qt_speech.h"

#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/playback/waits.h"

namespace zephra::platform {

namespace {

// Long enough for any announcement; a voice that never reports the end of a
// text must not hold the game.
constexpr double kLongestWaitSeconds = 60;

}  // namespace

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

QTextToSpeech* QtSpeech::Engine() {
  if (!engineTried_) {
    // Set before the search, so a machine without any engine is searched just once.
    engineTried_ = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (!engines.isEmpty()) {
      const QString name = engines.contains("flite") ? QString("flite") : engines.front();
      engine_ = std::make_unique<QTextToSpeech>(name);
      QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(), [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) SpeakNext();
      });
    }
  }
  return engine_.get();
}

bool QtSpeech::HasVoice() {
  QTextToSpeech* engine = Engine();
  return engine != nullptr && !engine->availableVoices().isEmpty();
}

std::vector<std::string> QtSpeech::Voices() {
  std::vector<std::string> names;
  if (QTextToSpeech* engine = Engine()) {
    for (const QVoice& voice : engine->availableVoices()) names.push_back(FromQString(voice.name()));
  }
  return names;
}

void QtSpeech::SetVoice(int index) {
  QTextToSpeech* engine = Engine();
  if (engine == nullptr || index == voice_) return;
  const QList<QVoice> voices = engine->availableVoices();
  if (index < 0 || index >= voices.size()) return;
  voice_ = index;
  engine->setVoice(voices[index]);
}

void QtSpeech::SetVolume(int volume) {
  if (QTextToSpeech* engine = Engine()) engine->setVolume(std::clamp(volume, 0, 100) / 100.0);
}

void QtSpeech::SetRate(int rate) {
  // Rates run from -10 to 10 and Qt's from -1.0 to 1.0: -5 becomes -0.5.
  if (QTextToSpeech* engine = Engine()) engine->setRate(std::clamp(rate, -10, 10) / 10.0);
}

bool QtSpeech::Busy() const {
  return engine_ != nullptr && (!queue_.empty() || engine_->state() == QTextToSpeech::Speaking);
}

void QtSpeech::SpeakNext() {
  if (engine_ == nullptr || queue_.empty() || engine_->state() == QTextToSpeech::Speaking) return;
  const QString text = queue_.front();
  // Taken off before say, so a state change that calls back into SpeakNext cannot speak the same
  // text twice.
  queue_.pop_front();
  engine_->say(text);
}

void QtSpeech::Speak(std::string_view text, SpeakMode mode) {
  QTextToSpeech* engine = Engine();
  if (engine == nullptr) return;
  if (mode == SpeakMode::PurgeAndWait) {
    // Emptied before the stop: the engine turning ready calls SpeakNext, which would otherwise
    // start an old text.
    queue_.clear();
    engine->stop();
  }
  queue_.push_back(ToQString(text));
  SpeakNext();
  // Busy covers the whole queue, so a waiting call also waits for texts queued earlier.
  if (mode != SpeakMode::Queue) CurrentWaiter().WaitWhile([this] { return Busy(); }, kLongestWaitSeconds);
}

}  // namespace zephra::platform
