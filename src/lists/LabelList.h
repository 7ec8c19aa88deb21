#pragma once

#include <QString>

class QDialog;
class SqlArray;

// The two plain classification lists (board types, fault categories) are one
// window on two tables: the labels, edited in place and written at once.
namespace LabelList {

void configure(SqlArray& table, const QString& tableName);
// Ends the window, storing a label still in edit first; false when the database refused it.
bool finish(QDialog& window, SqlArray& table, int code);

} // namespace LabelList
