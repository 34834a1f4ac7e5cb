// The machine's picture for assistive technology: an image named "Tumblor" whose description
// tells the machine's state in words (set by the game through the windowing).
#pragma once

namespace tumblor::qt {

// Makes every machine picture appear to screen readers as that image. Safe to call again.
void InstallMachineAccessible();

}  // namespace tumblor::qt
