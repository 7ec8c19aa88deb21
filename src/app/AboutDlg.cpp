/*
 * Shows a fixed-size box with one HTML text made from the version, a credit and a homepage link,
 * and hands clicked links to the desktop.
 */
#include "app/AboutDlg.h"

#include "ui/Layout.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

AboutDlg::AboutDlg(const QString& versionText, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    Layout::fixSize(this, kSize);
    RTC_About = Layout::make<QTextBrowser>(this, "RTC_About");
    Layout::place(kSize, {RTC_About, Layout::xw(8, 304), Layout::th(8, 107)});
    // Stops the view from loading the address itself; anchorClicked is still emitted.
    RTC_About->setOpenLinks(false);
    RTC_About->setHtml(aboutText(versionText));
    connect(RTC_About, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
}

// One arg() call fills all markers together, so a "%2" inside versionText stays untouched.
QString AboutDlg::aboutText(const QString& versionText)
{
    // 24 pt is a third of an inch. The version text is the program's own, placed as it is.
    return QString("<p style=\"font-size:24pt\"><b>%1</b></p>"
                   "<p>%2</p>"
                   "<p><a href=\"%3\">%4</a></p>")
        .arg(versionText, tr("Created by Orvant"), QString::fromLatin1(kHomepage), tr("Homepage"));
}
