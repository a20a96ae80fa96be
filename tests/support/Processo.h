#pragma once
// Runs a piece of a test in a child process, for what must not touch the test process
// itself: being killed, a file-size limit, giving up root.
#include <functional>

namespace testing_support {

// The child's exit code, or 128 + the signal that ended it.
int emProcessoFilho(const std::function<int()>& corpo);

// In a child process: gives up root (to the "nobody" user), so that permissions apply as
// they do to a player. False when that is not possible. Does nothing when not root.
bool deixarDeSerRoot();

}  // namespace testing_support
