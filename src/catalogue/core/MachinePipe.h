#pragma once

#include "catalogue/core/CatalogueReader.h"

#include <condition_variable>
#include <deque>
#include <mutex>

// Machines on their way from the reading thread to the writing one. Parsing and
// writing each take a good part of an import; side by side, the import takes
// little longer than the reading alone. Bounded in machines and in bytes, so
// memory stays small even when every machine lists thousands of ROMs.
namespace Catalogue {

// About what a machine holds in memory, its ROMs included.
inline qint64 weight(const Machine& m)
{
    qint64 bytes =
        256 + 2 * (m.name.size() + m.description.size() + m.maker.size() + m.year.size() + m.cloneOf.size());
    for (const Rom& r : m.roms)
        bytes += qint64(sizeof(Rom)) + 64 + 2 * (r.name.size() + r.crc32.size() + r.sha1.size());
    return bytes;
}

// A machine with its place in the file: the count of machines read up to it.
struct NumberedMachine
{
    Machine machine;
    qint64 ordinal = 0;
};

// The writer is woken for a batch of machines, not for each one: one wake-up a machine
// costs the reading thread a good part of its time in the scheduler.
class Pipe
{
public:
    // False once the writer gave up.
    bool push(NumberedMachine&& m)
    {
        const qint64 w = weight(m.machine);
        std::unique_lock lock(m_mutex);
        auto room = [&] {
            return (m_queue.size() < kMax && (m_queue.empty() || m_weight + w <= kMaxBytes)) || m_failed;
        };
        if (!room()) {
            m_pushWaits = true;
            m_changed.notify_all();
            m_changed.wait(lock, room);
            m_pushWaits = false;
        }
        if (m_failed)
            return false;
        m_weight += w;
        m_queue.push_back({std::move(m), w});
        if (m_popWaits && m_queue.size() >= kBatch)
            m_changed.notify_all();
        return true;
    }
    // False at the end of the machines, or when the reading was abandoned.
    bool pop(NumberedMachine& m)
    {
        std::unique_lock lock(m_mutex);
        if (m_queue.empty()) {
            m_popWaits = true;
            m_changed.wait(lock, [&] {
                return m_queue.size() >= kBatch || m_ended || (m_pushWaits && !m_queue.empty());
            });
            m_popWaits = false;
        }
        // Empty only at the end.
        if (m_abandoned || m_queue.empty())
            return false;
        m = std::move(m_queue.front().first);
        m_weight -= m_queue.front().second;
        m_queue.pop_front();
        if (m_pushWaits)
            m_changed.notify_all();
        return true;
    }
    void end(bool abandoned)
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_abandoned = abandoned;
        m_changed.notify_all();
    }
    // The writer gives up: pushing fails from now on.
    void fail()
    {
        std::lock_guard lock(m_mutex);
        m_failed = true;
        m_changed.notify_all();
    }
    bool abandoned()
    {
        std::lock_guard lock(m_mutex);
        return m_abandoned;
    }

private:
    static constexpr size_t kMax = 256;
    static constexpr size_t kBatch = 64;
    static constexpr qint64 kMaxBytes = qint64(16) << 20;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<NumberedMachine, qint64>> m_queue;
    qint64 m_weight = 0;
    bool m_ended = false;
    bool m_abandoned = false;
    bool m_failed = false;
    bool m_pushWaits = false;
    bool m_popWaits = false;
};

} // namespace Catalogue
