/*
 * Holds the table definitions as one static list and turns them into SQL text. generateScripts
 * walks tables and columns in order and fills five scripts in one pass, joining the single
 * statements that upgradeStatement and indexStatement build. savedScripts then pairs file names
 * with pointers to those texts.
 */
#include "db/Schema.h"

#include "db/DataFolder.h"
#include "db/Identifiers.h"

namespace {

ColumnDef key()
{
    return {Sql::ID, "integer", true, false};
}
ColumnDef col(QLatin1StringView name, const char* type, bool indexed = false)
{
    return {name, QString::fromLatin1(type), false, indexed};
}

QString columnText(const ColumnDef& c)
{
    QString text = " " + c.name + " " + c.type;
    if (c.primaryKey)
        text += " primary key";
    return text;
}

// Keeps the last 63 characters of a longer key, so the column's end of the name survives.
// indexName puts IDX_ in front afterwards, so a full name can reach 67 characters.
QString indexKey(const QString& table, const QString& column)
{
    QString key = table + "$" + column;
    return key.size() > 63 ? key.right(63) : key;
}

} // namespace

const std::vector<TableDef>& schemaDefinition()
{
    using namespace Sql;
    // Built on the first call and kept until the process ends, so references to its tables and
    // columns stay valid. The key column stands first in each table, and upgradeStatement creates
    // the table with it.
    static const std::vector<TableDef> tables = {
        {MAKER, {key(), col(MAKER_NAME, "text", true)}},
        {GAME, {key(), col(MAKER_ID, "integer"), col(GAME_NAME, "text", true)}},
        {PCB_TYPE, {key(), col(LABEL, "text", true)}},
        {PCB_STATE, {key(), col(LABEL, "text", true), col(INK, "integer"), col(PAPER, "integer")}},
        {PCB_FAULT, {key(), col(LABEL, "text", true)}},
        {PCB,
         {key(), col(GAME_ID, "integer"), col(PCB_TYPE_ID, "integer"), col(PCB_STATE_ID, "integer"),
          col(PCB_FAULT_OPTION, "text"), col(TAG, "text", true), col(LOCATION_ID, "integer"),
          col(ORIGIN_ID, "integer"), col(LAST_TEST_DATE, "date", true), col(INITIAL_ANALYSIS, "text"),
          col(INITIAL_PCB_FAULT_OPTION, "text"), col(ROM_NAME, "text"), col(SECTION, "text"),
          col(CRC_32, "text"), col(FLUKE_SIG, "text"), col(PINOUT_ID, "integer"),
          col(PCB_ORIGIN_FAULT_OPTION, "text")}},
        {PCB_ACTION,
         {key(), col(PCB_ID, "integer"), col(PARENT_ID, "integer"), col(ACTION_DATE, "datetime", true),
          col(COMMENTARY, "text", true), col(FINISHED, "text"), col(ACTION_TYPE, "integer", true)}},
        {LOCATION, {key(), col(LABEL, "text", true)}},
        {ORIGIN, {key(), col(NAME, "text", true), col(ORIGIN, "text", true), col(COMMENTARY, "text", true)}},
        {PINOUT, {key(), col(LABEL, "text", true), col(PIN_SIZE, "text"), col(DETAIL, "text")}},
        {PICTURE, {key(), col(LABEL, "text", true), col(DATA, "blob"), col(PCB_ID, "integer")}},
    };
    return tables;
}

SchemaScripts generateScripts(const std::vector<TableDef>& tables)
{
    SchemaScripts s;
    for (const TableDef& t : tables) {
        QStringList texts;
        for (const ColumnDef& c : t.columns)
            texts << columnText(c);

        s.create += "create table " + t.name + " (\n" + texts.join(",\n") + "\n);\n\n";
        s.dropTable += "drop table " + t.name + ";\n";
        // Sets each table's indexes apart; splitScript drops such line breaks from the front of a
        // statement.
        s.index += "\n";
        s.dropIndex += "\n";
        for (const ColumnDef& c : t.columns) {
            // Every column gets a statement, the key included: a table of two columns gives one
            // create table and one alter table. Where the table or column already exists the
            // statement fails, and runScript goes on past it.
            s.upgrade += upgradeStatement(t, c) + ";\n";
            if (c.indexed) {
                s.index += indexStatement(t, c) + ";\n";
                s.dropIndex += "drop index " + indexName(t, c) + ";\n";
            }
        }
    }
    return s;
}

QString upgradeStatement(const TableDef& table, const ColumnDef& column)
{
    // Compares addresses, not names: the column must be a reference into table.columns itself, as
    // a copy of the first column would yield an alter table. The table needs at least one column
    // for front().
    if (&column == &table.columns.front())
        return "create table " + table.name + " ( " + columnText(column) + " )";
    return "alter table " + table.name + " add " + columnText(column);
}

QString indexName(const TableDef& table, const ColumnDef& column)
{
    return "IDX_" + indexKey(table.name, column.name);
}

QString indexStatement(const TableDef& table, const ColumnDef& column)
{
    return "create index " + indexName(table, column) + " on " + table.name + "(" + column.name + ")";
}

std::vector<SavedScript> savedScripts(const SchemaScripts& s)
{
    // The pointers lead into s, so the SchemaScripts must stay alive as long as the returned list
    // is used.
    return {{"S_script.sql", &s.create},
            {"SD_script.sql", &s.dropTable},
            {DataFolder::kIndexScript, &s.index},
            {"AD_script.sql", &s.dropIndex},
            {DataFolder::kUpgradeScript, &s.upgrade}};
}
