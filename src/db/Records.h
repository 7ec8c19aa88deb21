#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// Typed rows of the classification tables. A record lists itself as its table
// name and its (column, value) pairs in field order; a null field lists as NULL.
struct RecordListing
{
    QString table;
    std::vector<std::pair<QString, QVariant>> fields;
};

struct S_PCB_TYPE
{
    std::optional<qint32> ID;
    QString LABEL;
    RecordListing listing() const;
};

struct S_PCB_STATE
{
    std::optional<qint32> ID;
    QString LABEL;
    std::optional<qint32> INK;
    std::optional<qint32> PAPER;
    RecordListing listing() const;
};

struct S_PCB_FAULT
{
    std::optional<qint32> ID;
    QString LABEL;
    RecordListing listing() const;
};

// Inserts one row naming every listed field, values bound. Returns success.
bool insertListing(const RecordListing& listing, QSqlDatabase db = QSqlDatabase::database());
