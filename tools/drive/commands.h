#pragma once

#include "drive/driver.h"

namespace drive {

/// Carries out one line of a script, and returns its answer as one line of JSON.
std::string answer(Driver& driver, const std::string& line);

} // namespace drive
