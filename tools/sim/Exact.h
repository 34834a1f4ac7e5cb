// The machine's exact pay sheet printed: every combination of stops of the three reel strips.
#pragma once

#include <string>

#include "scoring/PaySheet.h"

namespace tumblor::sim {

using tumblor::ComputePaySheet;
using tumblor::PaySheet;
using tumblor::SheetRow;

std::string FormatPaySheet(const PaySheet& sheet);
std::string PaySheetJson(const PaySheet& sheet);

}  // namespace tumblor::sim
