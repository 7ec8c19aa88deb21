#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// Runs `work` as one transaction: committed when it returns true and the commit
// succeeds, rolled back otherwise, so a change lands whole or not at all. `work`
// puts the reason of its failure into the text it is given; a refused begin or
// commit gives the database's own. The reason ends up in *error.
bool inTransaction(const std::function<bool(QString& error)>& work, QString* error = nullptr,
                   QSqlDatabase db = QSqlDatabase::database());
