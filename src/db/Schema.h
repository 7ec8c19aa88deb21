#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The database schema held as data: tables in order, columns in order. Every
// script the program saves or runs is generated from this one definition.
struct ColumnDef {
    QString name;
    QString type; // "integer", "text", "date", "datetime" or "blob"
    bool primaryKey = false;
    bool indexed = false;
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
};

const std::vector<TableDef>& schemaDefinition();

struct SchemaScripts {
    QString create;    // S_script.sql: documentation only
    QString dropTable; // SD_script.sql: documentation only
    QString index;     // A_script.sql: run at start-up when it changed
    QString dropIndex; // AD_script.sql: documentation only
    QString upgrade;   // U_script.sql: run at start-up when it changed
};

SchemaScripts generateScripts(const std::vector<TableDef>& tables = schemaDefinition());

// File names of the saved scripts inside the "schema" directory, with the text
// each one holds.
struct SavedScript {
    QString fileName;
    const QString* text;
};
std::vector<SavedScript> savedScripts(const SchemaScripts& scripts);
