#pragma once
// The system's print service: prints a page the app has laid out (a one-page PDF file). The
// desktop one hands it to CUPS (DesktopPrinter); tests use a fake `lp`.
//
// Contract: Print returns at once and never throws; the job is taken (or refused) while the
// app goes on, and its outcome is handed to `done` on the main thread, from Poll, which the
// owner calls every frame. The page file belongs to the printer from then on: it is removed
// once the print service has read it.
#include <functional>
#include <string>

namespace Plumwick {

struct PrintOutcome {
  bool sent = false;
  std::string reason;  // why not, for the log, when not sent
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void Print(const std::string& pagePath, const std::string& title,
                     std::function<void(const PrintOutcome&)> done) = 0;
  // Hands the outcomes known by now to their `done`; true while jobs are still out.
  virtual bool Poll() = 0;
};

}  // namespace Plumwick
