#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The database schema held as data: tables in order, columns in order. Every
// script the program saves or runs is generated from this one definition.
struct ColumnDef
{
    QString name;
    QString type; // "integer", "text", "date", "datetime" or "blob"
    bool primaryKey = false;
    bool indexed = false;
};

struct TableDef
{
    QString name;
    std::vector<ColumnDef> columns;
};

const std::vector<TableDef>& schemaDefinition();

// The stored version (PRAGMA user_version) counts the upgrades a collection went
// through, one at each start whose upgrade script changed. No collection VESK
// wrote comes near this many; a file with more, or fewer than none, was written
// by something else and is never upgraded nor restored.
inline constexpr qint64 kHighestSchemaVersion = 1000000;

struct SchemaScripts
{
    QString create;    // S_script.sql: documentation only
    QString dropTable; // SD_script.sql: documentation only
    QString index;     // A_script.sql: run at start-up when it changed
    QString dropIndex; // AD_script.sql: documentation only
    QString upgrade;   // U_script.sql: run at start-up when it changed
};

SchemaScripts generateScripts(const std::vector<TableDef>& tables = schemaDefinition());

// One statement of the generated scripts, without its ";": the upgrade's for a
// column (the first column's creates the table) and the index script's for an
// indexed column, with the index's name.
QString upgradeStatement(const TableDef& table, const ColumnDef& column);
QString indexName(const TableDef& table, const ColumnDef& column);
QString indexStatement(const TableDef& table, const ColumnDef& column);

// File names of the saved scripts inside the "schema" directory, with the text
// each one holds.
struct SavedScript
{
    QString fileName;
    const QString* text;
};
std::vector<SavedScript> savedScripts(const SchemaScripts& scripts);
