/*
 * Lists a record as its table name with column and value pairs, then builds a parameterised insert
 * from that list.
 */
#include "db/Records.h"

#include "db/Identifiers.h"

#include <QSqlQuery>

namespace {

QVariant value(const std::optional<qint32>& v)
{
    // An empty optional becomes a null QVariant of type Int, so its column stays listed and binds
    // NULL.
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

RecordListing S_PCB_TYPE::listing() const
{
    return {Sql::PCB_TYPE, {{Sql::ID, value(ID)}, {Sql::LABEL, LABEL}}};
}

RecordListing S_PCB_STATE::listing() const
{
    return {Sql::PCB_STATE,
            {{Sql::ID, value(ID)}, {Sql::LABEL, LABEL}, {Sql::INK, value(INK)}, {Sql::PAPER, value(PAPER)}}};
}

RecordListing S_PCB_FAULT::listing() const
{
    return {Sql::PCB_FAULT, {{Sql::ID, value(ID)}, {Sql::LABEL, LABEL}}};
}

bool insertListing(const RecordListing& listing, QSqlDatabase db)
{
    QStringList names, marks;
    for (const auto& field : listing.fields) {
        names << field.first;
        marks << "?";
    }
    QSqlQuery q(db);
    // Only values are bound; table and column names go into the text as they stand. Marks and bind
    // calls follow the same field order, so two fields give (?,?).
    q.prepare("insert into " + listing.table + " (" + names.join(",") + ") values (" + marks.join(",") + ")");
    for (const auto& field : listing.fields)
        q.addBindValue(field.second);
    return q.exec();
}
