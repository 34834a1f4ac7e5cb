// The machine artwork (320 x 256) and the sprite sheet (474 x 337), compiled into the program.
#pragma once

#include "assets/Picture.h"

namespace tumblor::art {

Picture MachineArt();
Picture SpriteSheet();

}  // namespace tumblor::art
