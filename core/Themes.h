// Themes: finding the theme files, the theme menu, loading and drawing a theme.
#pragma once

#include <string>
#include <vector>

#include "core/Machine.h"
#include "core/Menus.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "platform/Files.h"
#include "platform/Windowing.h"
#include "screen/Canvas.h"

namespace tumblor {

// Changes: the themes found and chosen, the theme picture, the wheels and labels in the backing
// store, the theme menu. Reads: the Gfx folder, the game tables, the wheels' stops.
class Themes {
  public:
    Themes(ThemeListPart& themes, const ProgramPart& program, const TablesPart& tables,
           const WheelsPart& wheels, Canvas& canvas, Menus& menus, Files& files,
           Windowing& windowing, Scheduler& scheduler)
        : themeList_(themes),
          program_(program),
          tables_(tables),
          wheels_(wheels),
          canvas_(canvas),
          menus_(menus),
          files_(files),
          windowing_(windowing),
          scheduler_(scheduler) {}

    Task EnumerateThemes();
    void LoadTheme(const std::string& name);
    void DrawThemeArt();
    Task RestoreWheelWindow();
    Task MnuWheelThemeClick(int index);

    // What was wrong with the theme files, to be told once; empty when nothing was.
    const std::string& Problem() const { return problem_; }
    void ForgetProblem() { problem_.clear(); }

  private:
    // Puts the picture in the file into the theme surface; on failure the built-in theme and
    // the reason.
    void LoadThemePicture(const std::string& path);

    ThemeListPart& themeList_;
    const ProgramPart& program_;
    const TablesPart& tables_;
    const WheelsPart& wheels_;
    Canvas& canvas_;
    Menus& menus_;
    Files& files_;
    Windowing& windowing_;
    Scheduler& scheduler_;
    std::string problem_;
    std::vector<std::string> themeFiles_;  // [i]: theme i's file name as found in Gfx
};

}  // namespace tumblor
