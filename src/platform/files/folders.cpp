/*
 * Works out the program's folders from environment variables with fallbacks. It only builds paths,
 * neither creating folders nor checking that they exist. ProgramFolder and DeveloperRoot sit under
 * DefaultDrive, so ZEPHRA_ROOT moves both.
 */
#include "platform/files/folders.h"

#include <cstdlib>

namespace zephra::platform {

namespace fs = std::filesystem;

namespace {

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset; otherwise an empty XDG_DATA_HOME would yield the
  // relative path "zephra".
  return (value != nullptr && *value != '\0') ? fs::path(value) : fs::path();
}

}  // namespace

fs::path DefaultDrive() {
  if (fs::path root = FromEnvironment("ZEPHRA_ROOT"); !root.empty()) return root;
  if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "zephra";
  if (fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "zephra";
  // Reached only when none of the three variables is set; the result then follows the working
  // directory at the time of the call.
  return fs::current_path() / "zephra-data";
}

fs::path DataRootOf(const fs::path& drive) { return drive / "oqsports-data" / "baseball"; }

fs::path ProgramFolder() { return DefaultDrive() / "program"; }

fs::path ShippedDataFolder() {
  if (fs::path shipped = FromEnvironment("ZEPHRA_SHIPPED_DATA"); !shipped.empty()) return shipped;
#ifdef ZEPHRA_BUILD_DATA_DIR
  // Fixed when the program is built; the environment variable above still takes precedence.
  return fs::path(ZEPHRA_BUILD_DATA_DIR);
#else
  return fs::current_path() / "data";
#endif
}

fs::path DeveloperRoot() { return DefaultDrive() / "developer-root"; }

fs::path DownloadsFolder() {
  if (fs::path chosen = FromEnvironment("XDG_DOWNLOAD_DIR"); !chosen.empty()) return chosen;
  if (fs::path home = FromEnvironment("HOME"); !home.empty()) return home / "Downloads";
  return {};
}

}  // namespace zephra::platform
