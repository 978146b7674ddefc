/*
 * Runs each print job on a detached thread and keeps a future for it in jobs_. Print adds the job,
 * Submit blocks on that thread, and Poll passes finished outcomes to their callbacks on the thread
 * that calls it.
 */
#include "platform/DesktopPrinter.h"

#include <filesystem>
#include <thread>

#include "platform/ProgramLauncher.h"

namespace Plumwick {
namespace {

// The first line `lp` wrote, as the reason it gives.
std::string FirstLine(const std::string& text) {
  const size_t start = text.find_first_not_of(" \n");
  if (start == std::string::npos) return "";
  // For "\n lp: error\nmore", start is 2 and the next newline is at 11, so 9 characters remain:
  // "lp: error".
  return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

std::vector<std::string> DesktopPrinter::Command(const std::string& pagePath, const std::string& title) const {
  return {program_, "-t", title, "-n", "1", "-o", "fit-to-page", pagePath};
}

PrintOutcome DesktopPrinter::Submit(const std::vector<std::string>& command) {
  const std::string& program = command.front();
  // Checked first because Run gives -1 both for a missing program and for one that was stopped.
  if (ProgramLauncher::Resolve(program).empty()) return {false, program + " is not installed"};
  std::string said;
  const int status = ProgramLauncher::Run(command, ProgramLauncher::RunLimit, nullptr, &said);
  if (status == 0) return {true, ""};
  const std::string reason = FirstLine(said);
  if (status < 0) return {false, program + " did not finish" + (reason.empty() ? "" : ": " + reason)};
  return {false, program + " exited with status " + std::to_string(status) + (reason.empty() ? "" : ": " + reason)};
}

void DesktopPrinter::Print(const std::string& pagePath, const std::string& title,
                           std::function<void(const PrintOutcome&)> done) {
  // The task captures copies and not the printer, so it can finish after the printer is gone.
  std::packaged_task<PrintOutcome()> task([command = Command(pagePath, title), pagePath] {
    PrintOutcome outcome = Submit(command);
    std::error_code ec;
    std::filesystem::remove(pagePath, ec);  // the print service has its own copy by now
    return outcome;
  });
  jobs_.push_back({task.get_future(), std::move(done)});
  // Detached: a job's future never waits for its thread, so no printer holds up a quit.
  std::thread(std::move(task)).detach();
}

bool DesktopPrinter::Poll() {
  for (size_t i = 0; i < jobs_.size();) {
    if (jobs_[i].outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    Job job = std::move(jobs_[i]);
    // The job leaves the list before its callback runs, since the callback may call Print and grow
    // jobs_. The index stays put: the next job has moved into this slot.
    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
    const PrintOutcome outcome = job.outcome.get();
    if (job.done) job.done(outcome);
  }
  return !jobs_.empty();
}

}  // namespace Plumwick
