#pragma once

#include "stats/core/Statistics.h"

#include <QCoreApplication>
#include <QDialog>
#include <vector>

class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;

// The statistics window's controls, 720 x 440 units.
struct WithStatsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithStatsLayout)

public:
    static constexpr QSize kSize{720, 440};
    QTabWidget* TC_Charts = nullptr;
    QLabel* L_Empty = nullptr;
    QPushButton* BTN_Save = nullptr;
    QPushButton* BTN_Close = nullptr;

    void setupStatsLayout(QWidget* window);
};

// The collection at a glance: boards per state, per fault category, per type and
// per maker, and the log entries per month, one chart a page, each savable as PNG.
class StatsDlg : public QDialog, public WithStatsLayout
{
    Q_OBJECT
public:
    explicit StatsDlg(QWidget* parent = nullptr);
    ~StatsDlg() override;

    const Statistics::Figures& figures() const { return m_figures; }
    // The chart of each page, in page order.
    const std::vector<QChartView*>& charts() const { return m_charts; }

    // Asks for a file and writes the shown chart into it as PNG.
    void SaveChart();

private:
    void addChart(QChartView* view, const QString& page, const QString& title);

    Statistics::Figures m_figures;
    std::vector<QChartView*> m_charts;
};
