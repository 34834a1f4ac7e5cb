// Where the player's settings file is, as the XDG rules say: $XDG_CONFIG_HOME/Tumblor/Tumblor.conf,
// or ~/.config/Tumblor/Tumblor.conf when XDG_CONFIG_HOME is not set, empty or not an absolute
// path. The folders' bytes are taken exactly as the environment gives them, whatever their
// encoding.
#pragma once

#include <string>

namespace tumblor::ini {

std::string DefaultStorePath();

}  // namespace tumblor::ini
