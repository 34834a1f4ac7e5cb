// Where the program's data is: Gfx, Sfx and manual.txt. Paths are bytes, exactly as the system
// gives them, whatever their encoding.
#pragma once

#include <string>

namespace tumblor::app {

// The folder of the running program, from the real path of its executable (links resolved);
// empty when the system cannot tell.
std::string ProgramDirectory();

// The folder of the program when it holds Gfx, Sfx or manual.txt (a build, or an unpacked
// copy); else <program>/../share/tumblor when that exists (an installation); else the program's
// own folder. Without a trailing separator.
std::string FindProgramFolder(const std::string& programDir);

// The sound module: beside the program (a build), else where an installation keeps it
// (<program>/../<libdir>/tumblor). The one beside the program when neither is there.
std::string FindSoundModule(const std::string& programDir, const std::string& fileName);

}  // namespace tumblor::app
