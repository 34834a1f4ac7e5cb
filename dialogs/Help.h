// What the Manual window shows for the manual file as it was read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Windowing.h"
#include "spine/Machine.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

// A manual longer than this shows its beginning and a line saying so.
inline constexpr std::size_t kMiB = std::size_t{1024} * 1024;
inline constexpr std::size_t kManualLimit = 4 * kMiB;

// content: the manual file's bytes, or nothing when it could not be read from path. The result
// is UTF-8 as far as the file is; the window shows any broken bytes as replacement characters.
std::string ManualWindowText(std::optional<std::string> content, const std::string& path);

// The Help menu's two windows. Reads: the program's folder and version; the manual file.
class HelpWindows {
  public:
    HelpWindows(const ProgramPart& program, Files& files, Windowing& windowing,
                Scheduler& scheduler)
        : program_(program), files_(files), windowing_(windowing), scheduler_(scheduler) {}

    void ManualCommand();
    Task AboutCommand();

  private:
    const ProgramPart& program_;
    Files& files_;
    Windowing& windowing_;
    Scheduler& scheduler_;
};

}  // namespace tumblor
