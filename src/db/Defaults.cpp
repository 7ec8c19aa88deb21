/*
 * Gives the three lookup tables their starting rows through the default database connection. Each
 * table is tested and filled on its own, so one that already has rows does not stop the others
 * from being seeded.
 */
#include "db/Defaults.h"

#include "db/Records.h"

#include <QSqlQuery>

namespace {

// A select that fails also counts as empty, so the inserts are then attempted.
bool isEmpty(const char* select)
{
    QSqlQuery q;
    return !(q.exec(select) && q.next());
}

} // namespace

void seedDefaults()
{
    if (isEmpty("select * from PCB_TYPE;")) {
        for (const char* label : {"Original", "Bootleg", "Conversion"})
            insertListing(S_PCB_TYPE{std::nullopt, label}.listing());
    }
    if (isEmpty("select * from PCB_STATE;")) {
        const struct
        {
            const char* label;
            // Colours as Encoding::colorValue packs them: 32768 is 256 * 128, a green of 128, and
            // 16777215 is white.
            int ink, paper;
        } states[] = {
            {"Fully working", 16777215, 32768}, {"Working with things to be done", 0, 65280},
            {"Incomplete", 16777215, 16711808}, {"Work in progress", 0, 65535},
            {"Difficulties", 16777215, 128},    {"Dead", 16777215, 0},
            {"For parts", 0, 16711935},         {"Untested", 0, 12632256},
        };
        for (const auto& s : states)
            insertListing(S_PCB_STATE{std::nullopt, s.label, s.ink, s.paper}.listing());
    }
    if (isEmpty("select * from PCB_FAULT;")) {
        for (const char* label : {"Other", "Controls", "Graphics", "Logical", "Doesn't boot", "Sound"})
            insertListing(S_PCB_FAULT{std::nullopt, label}.listing());
    }
}
