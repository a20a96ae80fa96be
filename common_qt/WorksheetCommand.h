#pragma once
// `rovavevu --pdf ...` and `tramalex --pdf ...`: the worksheets made from the command line,
// with no window and no display.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/WorksheetArgs.h"

namespace common {

// Makes the PDF the arguments ask for: nothing, or why it could not (Portuguese, a carriage
// return between lines). The seed is the one given, or one drawn when none was.
using MakeWorksheets = std::function<std::optional<std::string>(const WorksheetArgs& args, std::uint64_t seed)>;

// Starts a QGuiApplication on the offscreen platform and makes the file the options read
// from the command line ask for. A failure is told on standard error, prefixed with the
// program's name. Returns the exit status: 0 written, 1 failed.
int runWorksheetCommand(int& argc, char** argv, const char* program, const WorksheetArgs& args,
                        const MakeWorksheets& make);

}  // namespace common
