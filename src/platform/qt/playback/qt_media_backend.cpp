#include "platform/qt/playback/qt_media_backend.h"

#include <dlfcn.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

namespace zephra::platform {

namespace {

// What Qt's GStreamer backend makes a sound player of: the player's
// pipeline and decoder, the audio output's chain and the video branch every
// player carries.
constexpr const char* kPlayerElements[] = {
    "queue",        "input-selector", "uridecodebin", "decodebin",  "audioconvert",
    "audioresample", "volume",        "autoaudiosink", "videoconvert", "videoscale",
};

constexpr char kGStreamerLibrary[] = "libgstreamer-1.0.so.0";
constexpr char kPackages[] = "gstreamer1.0-plugins-base and gstreamer1.0-plugins-good";

bool GStreamerBackendChosen() {
  const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND");
  return chosen.isEmpty() || chosen == "gstreamer";
}

}  // namespace

std::string MissingGStreamerElements() {
  if (!GStreamerBackendChosen()) return {};
  // Qt's backend links the same library; without it that backend cannot
  // load and Qt makes no GStreamer player at all. It stays loaded for Qt.
  void* library = dlopen(kGStreamerLibrary, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return {};
  using InitCheck = int (*)(int*, char***, void**);
  using FactoryFind = void* (*)(const char*);
  using ObjectUnref = void (*)(void*);
  auto* initCheck = reinterpret_cast<InitCheck>(dlsym(library, "gst_init_check"));
  auto* factoryFind = reinterpret_cast<FactoryFind>(dlsym(library, "gst_element_factory_find"));
  auto* objectUnref = reinterpret_cast<ObjectUnref>(dlsym(library, "gst_object_unref"));
  if (initCheck == nullptr || factoryFind == nullptr || objectUnref == nullptr ||
      initCheck(nullptr, nullptr, nullptr) == 0) {
    return "GStreamer itself";
  }
  std::string missing;
  for (const char* element : kPlayerElements) {
    if (void* factory = factoryFind(element)) {
      objectUnref(factory);
      continue;
    }
    if (!missing.empty()) missing += ", ";
    missing += element;
  }
  return missing;
}

std::optional<std::string> MediaPlayerProblem(bool needsOutput) {
  static const std::string missing = MissingGStreamerElements();
  if (!missing.empty()) return "GStreamer lacks " + missing + " (install " + kPackages + ")";
  if (needsOutput && QMediaDevices::audioOutputs().isEmpty()) return std::string("no sound output device");
  return std::nullopt;
}

}  // namespace zephra::platform
