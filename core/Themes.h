// Themes: finding the theme files, the theme menu, loading and drawing a theme.
#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Windowing.h"
#include "spine/Canvas.h"
#include "spine/Machine.h"
#include "spine/Menus.h"
#include "spine/Scheduler.h"
#include "spine/Task.h"

namespace tumblor {

// Changes: the themes found and chosen, the theme picture, the wheels and labels in the backing
// store, the theme menu. Reads: the Gfx folder, the game tables, the wheels' stops.
class Themes {
  public:
    // The parts of the machine the themes change and read.
    struct Parts {
        ThemeListPart& themeList;
        const ProgramPart& program;
        const TablesPart& tables;
        const WheelsPart& wheels;
        Parts(Machine& m) : themeList(m), program(m), tables(m), wheels(m) {}
    };
    Themes(const Parts& parts, Canvas& canvas, Menus& menus, Files& files, Windowing& windowing,
           Scheduler& scheduler)
        : themeList_(parts.themeList),
          program_(parts.program),
          tables_(parts.tables),
          wheels_(parts.wheels),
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
    // The checked theme's picture read again from its file and drawn, told about as a choice of
    // the Theme menu is.
    Task ReloadTheme();

    // What was wrong with the theme files, to be told once; empty when nothing was.
    const std::string& Problem() const { return problem_; }
    void ForgetProblem() { problem_.clear(); }

  private:
    // Puts the picture in the file into the theme surface; on failure the built-in theme and
    // the reason.
    void LoadThemePicture(const std::string& path);
    // Theme `index` from its file (the built-in one where there is no theme file) onto the wheels,
    // and what was wrong with it told after.
    Task ShowTheme(int index);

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
