/*
 * Hands out the process-wide printer through a replaceable pointer, falling back to an object that
 * prints nothing and reports failure when a job that held lines ends.
 */
#include "platform/printer.h"

namespace zephra::platform {

namespace {

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view, const PrintFont&) override { printed_ = true; }
  std::string EndJob() override {
    // Clearing the flag starts the next job empty, so a second EndJob in a row returns an empty
    // text.
    const bool printed = printed_;
    printed_ = false;
    return printed ? "No printer is available." : "";
  }

 private:
  bool printed_ = false;
};

Printer*& Installed() {
  static Printer* installed = nullptr;
  return installed;
}

}  // namespace

Printer& CurrentPrinter() {
  static NoPrinter fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

// The pointer is kept but never deleted here; passing null brings the fallback back.
void InstallPrinter(Printer* printer) { Installed() = printer; }

}  // namespace zephra::platform
