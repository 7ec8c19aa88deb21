/*
 * Lowers the process's file size limit for the object's lifetime, then restores the limit and the
 * signal handler.
 */
#include "support/DiskFull.h"

#include <csignal>
#include <sys/resource.h>

FileSizeLimit::FileSizeLimit(long bytes)
{
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    m_oldCur = long(old.rlim_cur);
    m_oldMax = long(old.rlim_max);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    limit.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_active) {
        rlimit old{};
        old.rlim_cur = rlim_t(m_oldCur);
        old.rlim_max = rlim_t(m_oldMax);
        setrlimit(RLIMIT_FSIZE, &old);
    }
    std::signal(SIGXFSZ, m_oldHandler);
}
