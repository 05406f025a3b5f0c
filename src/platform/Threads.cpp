#include "platform/Threads.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qm::Threads {
namespace {

constexpr int kBackgroundNice = 10;

}  // namespace

void lowerPriority() {
    // Linux gives each thread its own nice value; a refusal leaves the thread as it was, which only costs
    // smoothness.
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

}  // namespace qm::Threads
