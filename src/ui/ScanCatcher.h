#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Watches the keys typed into a widget for a tag label's code: a scanner types
// "VESK:<ID>" and Enter, and a user may paste the code. The keys still reach the widget,
// except the Enter that ends a code, which is taken.
class ScanCatcher : public QObject
{
    Q_OBJECT
public:
    explicit ScanCatcher(QWidget* watched);

signals:
    void scanned(qint64 boardId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_typed;
};
