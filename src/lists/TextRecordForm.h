#pragma once

#include "ui/ColumnMap.h"

#include <QSize>
#include <QString>
#include <array>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The single-record dialogs of origins and pinouts are one form: two texts of one
// line each and a longer, word-wrapping one below, each with its label on the
// left, then "OK" and "Cancel". Enter starts a new line in every field; Tab moves
// on to the next one.
namespace TextRecordForm {

constexpr QSize kSize{400, 200};

struct Field
{
    QPlainTextEdit** edit;
    const char* editName;
    QLabel** label;
    const char* labelName;
    QString caption;
    int width; // layout units
};

// Creates and places the three fields, their labels and the two buttons.
void createLayout(QDialog* window, const std::array<Field, 3>& fields, QPushButton*& ok,
                  QPushButton*& cancel);

// The fields' behaviour, the buttons' and the column map: one pair per field, in order.
void setUp(QDialog* window, const std::array<QPlainTextEdit*, 3>& fields,
           const std::array<QString, 3>& columns, QPushButton* ok, QPushButton* cancel, ColumnMap& map);

} // namespace TextRecordForm
