/*
 * Forks a child for a test body and maps how it ended to one exit code; also drops root inside
 * such a child.
 */
#include "support/Processo.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

int emProcessoFilho(const std::function<int()>& corpo) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) ::_exit(corpo());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

bool deixarDeSerRoot() {
  if (::geteuid() != 0) return true;
  constexpr gid_t kNobody = 65534;
  // Groups go first, then group ids, then user ids, since giving up the root user id removes the
  // right to change the rest.
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

}  // namespace testing_support
