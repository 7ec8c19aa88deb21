#pragma once

#include <QColor>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The figures of the statistics window, counted by the database where it can.
namespace Statistics {

struct Bar
{
    QString label;
    int count = 0;
    QColor ink, paper; // a state's colours; invalid: none
};

struct FaultBar
{
    QString label;
    int onArrival = 0;
    int now = 0;
};

struct Month
{
    QDate month; // the first day of the month
    int count = 0;
};

struct Figures
{
    int boards = 0;
    int entries = 0;
    std::vector<Bar> states;      // every state in ID order, then boards without one
    std::vector<FaultBar> faults; // every category in label order
    std::vector<Bar> types;       // largest first
    std::vector<Bar> makers;      // the largest, then "Other"
    std::vector<Month> months;    // from the first month with an entry to the last, gaps as 0
    bool empty() const { return boards == 0 && entries == 0; }
};

// How many makers get a bar of their own.
inline constexpr int kLargest = 15;

Figures load(QSqlDatabase db = QSqlDatabase::database());

// The bars sorted by count (then label), the ones after the first `keep` summed into
// one bar labelled `other`.
std::vector<Bar> largest(std::vector<Bar> bars, int keep, const QString& other);

// The statements load runs, for benchmarks.
QStringList statements();

} // namespace Statistics
