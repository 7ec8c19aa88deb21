#pragma once

// While it lives, no file of this process may grow beyond `bytes`: a write past it
// fails as on a full disk (EFBIG, the SIGXFSZ signal ignored). The database is
// only read meanwhile, so it never meets the limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    bool active() const { return m_active; }

private:
    bool m_active = false;
    long m_oldCur = 0, m_oldMax = 0;
    void (*m_oldHandler)(int) = nullptr;
};
