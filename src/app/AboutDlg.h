#pragma once

#include <QDialog>

class QTextBrowser;

// The About box's layout: 400 x 124 units holding the rich-text view.
struct WithAboutLayout
{
    static constexpr QSize kSize{400, 124};
    QTextBrowser* RTC_About = nullptr;
};

inline constexpr char kHomepage[] = "https://orvant.github.io/vesk/";

class AboutDlg : public QDialog, public WithAboutLayout
{
    Q_OBJECT
public:
    explicit AboutDlg(const QString& versionText, QWidget* parent = nullptr);

    // The three paragraphs in the view's markup.
    static QString aboutText(const QString& versionText);
};
