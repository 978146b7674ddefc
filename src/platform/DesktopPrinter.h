#pragma once
// Printing on a Linux desktop: the page goes to the default CUPS printer through the `lp`
// program, started by fork and exec with separate arguments, never a shell: one copy, fitted
// to the paper. Each job runs on a thread of its own, so the frame never waits for `lp`;
// `lp` returns once the print service has queued the job (a few seconds at most:
// ProgramLauncher::RunLimit, after which it is stopped). A job outlives its printer: leaving
// a screen while `lp` runs neither stops the job nor waits for it. Where `lp` is missing,
// there is no printer, or the print service refuses the job, the outcome says why (what
// `lp` said).
#include <future>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace Plumwick {

class DesktopPrinter : public Printer {
 public:
  explicit DesktopPrinter(std::string program = "lp") : program_(std::move(program)) {}
  DesktopPrinter(const DesktopPrinter&) = delete;

  void Print(const std::string& pagePath, const std::string& title,
             std::function<void(const PrintOutcome&)> done) override;
  bool Poll() override;

  // The command that prints the page (absolute path) under the job's title.
  std::vector<std::string> Command(const std::string& pagePath, const std::string& title) const;
  // Runs the command to its end and tells what came of it. Blocks.
  static PrintOutcome Submit(const std::vector<std::string>& command);

 private:
  struct Job {
    std::future<PrintOutcome> outcome;
    std::function<void(const PrintOutcome&)> done;
  };
  std::string program_;
  std::vector<Job> jobs_;
};

}  // namespace Plumwick
