// The built-in copy of the classic theme, used when no theme file can be read.
#pragma once

#include "assets/Picture.h"

namespace tumblor::art {

Picture ClassicTheme();

}  // namespace tumblor::art
