// Where the program's data is: Gfx, Sfx and manual.txt.
#pragma once

#include <QString>

namespace tumblor::app {

// The folder of the program when it holds Gfx, Sfx or manual.txt (a build, or an unpacked
// copy); else <program>/../share/tumblor when that exists (an installation); else the program's
// own folder. Without a trailing separator.
QString FindProgramFolder(const QString& programDir);

// The sound module: beside the program (a build), else where an installation keeps it
// (<program>/../<libdir>/tumblor). The one beside the program when neither is there.
QString FindSoundModule(const QString& programDir, const QString& fileName);

}  // namespace tumblor::app
