#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QSqlDatabase>
#include <QString>

class QTextDocument;

// The printable report of one board: a PDF with its fields in words, its log as an
// indented tree and every picture with its label, each fitted to the page.
namespace PdfReport {

// "<maker> <game>.pdf", made safe as the text report's name is.
QString fileNameFor(const QString& maker, const QString& game);

// Letter where the locale's country prints on it, A4 everywhere else.
QPageSize::PageSizeId pageSizeFor(const QLocale& locale);
// The locale that decides the paper: LC_ALL, else LC_PAPER, else LANG.
QLocale paperLocale();

struct Board
{
    bool found = false;
    QString title;    // "<maker> <game>"
    QString fileName; // fileNameFor(maker, game)
    int pictures = 0; // pictures placed in the document
};

// The board's title and proposed file name, without building its report.
Board describe(qint64 pcbId, QSqlDatabase db = QSqlDatabase::database());

// Fills `doc` with the report of the board for pages of `pageSize`; the document's
// page size is set so that printing it gives exactly those pages.
Board build(qint64 pcbId, QTextDocument& doc, QPageSize::PageSizeId pageSize,
            QSqlDatabase db = QSqlDatabase::database());

// The PDF bytes of the board's report.
QByteArray render(qint64 pcbId, QPageSize::PageSizeId pageSize, Board* board = nullptr,
                  QSqlDatabase db = QSqlDatabase::database());

// Writes the report to `path` through a file beside it that replaces the old one
// only once it is complete: a failed write (a full disk) leaves no file behind.
bool write(qint64 pcbId, const QString& path, QPageSize::PageSizeId pageSize, Board* board = nullptr,
           QString* error = nullptr, QSqlDatabase db = QSqlDatabase::database());

} // namespace PdfReport
