#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Small catalogue files written by the tests, and reading the ROM catalogue.
namespace CatalogueFixtures {

// A MAME -listxml file: Pac-Man (clone of Puck Man, coins), Puck Man (parent, a bad
// and a missing dump), Galaxian (maker with spaces to trim), a pinball without
// coins, a game without maker, a device, a BIOS set and a machine that cannot run.
QByteArray mameList();
// The same kind of games as a DAT file, with <game> or <machine> elements.
QByteArray datFile(bool machineElements);

// Writes bytes to dir/name and returns the path.
QString write(const QString& dir, const QString& name, const QByteArray& bytes);

// Rows of a statement on a file, through a connection of its own; each row's
// columns joined by "|", NULL as "<null>".
QStringList rowsOf(const QString& databaseFile, const QString& statement, const QVariantList& binds = {});

// Every byte of a file; empty when there is none.
QByteArray bytes(const QString& path);

} // namespace CatalogueFixtures
