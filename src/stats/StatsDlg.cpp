#include "stats/StatsDlg.h"

#include "db/WholeFile.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>
#include <algorithm>

using namespace Layout;

void WithStatsLayout::setupStatsLayout(QWidget* w)
{
    TC_Charts = make<QTabWidget>(w, "TC_Charts");
    L_Empty = make<QLabel>(w, "L_Empty");
    L_Empty->setAlignment(Qt::AlignCenter);
    L_Empty->setWordWrap(true);
    BTN_Save = make<QPushButton>(w, "BTN_Save", tr("Save as PNG…"));
    BTN_Close = make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {
                     {TC_Charts, xw(4, 712), tb(4, 36)},
                     {L_Empty, xw(4, 712), tb(4, 36)},
                     {BTN_Save, rw(72, 100), bh(8, 22)},
                     {BTN_Close, rw(8, 56), bh(8, 22)},
                 });
}

namespace {

QChart* newChart()
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QValueAxis* countAxis(int max)
{
    auto* axis = new QValueAxis;
    axis->setLabelFormat("%d");
    axis->setMin(0);
    // Whole numbers only: a tick every 1, 2, 5, 10, 20, 50 ... so that at most 8 steps show.
    int step = 1;
    for (int decade = 1; max / step > 8; decade *= 10)
        for (int k : {1, 2, 5}) {
            step = k * decade;
            if (max / step <= 8)
                break;
        }
    // One step of room above the largest bar, for its value.
    const int top = (max + step) / step * step;
    axis->setMax(top);
    axis->setTickCount(std::min(top / step, 10) + 1);
    return axis;
}

// Names down the left, whole, and counts along the bottom of a horizontal bar chart.
void labelHorizontalBars(QChart* chart, QAbstractBarSeries* series, const QStringList& labels, int max)
{
    auto* y = new QBarCategoryAxis;
    y->append(labels);
    y->setTruncateLabels(false);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    QValueAxis* x = countAxis(max);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    chart->legend()->hide();
}

QColor orDefault(const QColor& c, const QColor& fallback)
{
    return c.isValid() ? c : fallback;
}

// One bar per state in the state's colours: each state is a set of its own in a
// stacked series, holding its count at its own category only. Bars lie, so that
// long state names can be read whole; the first state is at the top.
QChart* stateChart(const std::vector<Statistics::Bar>& states)
{
    QChart* chart = newChart();
    auto* series = new QHorizontalStackedBarSeries;
    QStringList labels;
    int max = 0;
    const int n = int(states.size());
    for (int i = n - 1; i >= 0; --i)
        labels << states[i].label;
    for (int i = 0; i < n; ++i) {
        auto* set = new QBarSet(states[i].label);
        for (int j = n - 1; j >= 0; --j)
            *set << (i == j ? states[i].count : 0);
        set->setColor(orDefault(states[i].paper, QColor(200, 200, 200)));
        set->setLabelColor(orDefault(states[i].ink, Qt::black));
        QPen pen(QColor(90, 90, 90));
        pen.setWidth(1);
        set->setPen(pen);
        series->append(set);
        max = std::max(max, states[i].count);
    }
    series->setBarWidth(0.7);
    // Each bar carries its number, in the state's ink, as the other rankings do.
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart->addSeries(series);
    labelHorizontalBars(chart, series, labels, max);
    return chart;
}

QChart* faultChart(const std::vector<Statistics::FaultBar>& faults)
{
    QChart* chart = newChart();
    auto* series = new QBarSeries;
    auto* arrival = new QBarSet(StatsDlg::tr("On arrival"));
    auto* now = new QBarSet(StatsDlg::tr("Now"));
    arrival->setColor(QColor(0xe0, 0x8a, 0x2c));
    now->setColor(QColor(0x3a, 0x7c, 0xc4));
    QStringList labels;
    int max = 0;
    for (const Statistics::FaultBar& f : faults) {
        labels << f.label;
        *arrival << f.onArrival;
        *now << f.now;
        max = std::max({max, f.onArrival, f.now});
    }
    series->append(arrival);
    series->append(now);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    // Names stay whole: Qt Charts would cut them to less than a category's width ("Doesn't
    // b…" with room to spare). Names too wide to stand side by side are set aslant instead.
    x->setTruncateLabels(false);
    const QFontMetricsF metrics(x->labelsFont());
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const qreal plotWidth = Layout::px(WithStatsLayout::kSize.width()) * 0.85;
    if (!labels.isEmpty() && widest > plotWidth / labels.size() - metrics.averageCharWidth())
        x->setLabelsAngle(-45);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = countAxis(max);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Largest at the top: a horizontal series draws its first category at the bottom.
QChart* rankingChart(const std::vector<Statistics::Bar>& bars, const QColor& colour)
{
    QChart* chart = newChart();
    auto* series = new QHorizontalBarSeries;
    auto* set = new QBarSet(QString());
    set->setColor(colour);
    QStringList labels;
    int max = 0;
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        labels << it->label;
        *set << it->count;
        max = std::max(max, it->count);
    }
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart->addSeries(series);
    labelHorizontalBars(chart, series, labels, max);
    return chart;
}

int monthNumber(const QDate& month)
{
    return month.year() * 12 + month.month() - 1;
}

// The months along the bottom, each label under its own month's point: x counts months
// from the first one. Every month is labelled, or where that would crowd the axis every
// 2nd, 3rd, 4th, 6th month, every year, 2 years ... on months that divide the calendar
// evenly (Jan, Apr, Jul, Oct ...), years shown alone once only Januaries are.
QCategoryAxis* monthAxis(const std::vector<Statistics::Month>& months)
{
    constexpr int kMaxLabels = 12;
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setTruncateLabels(false);
    if (months.empty()) {
        axis->setRange(-0.5, 0.5);
        return axis;
    }
    const int first = monthNumber(months.front().month), span = monthNumber(months.back().month) - first;
    const int count = span + 1;
    int step = (count + kMaxLabels * 1200 - 1) / (kMaxLabels * 1200) * 1200;
    for (int k : {1200, 600, 240, 120, 60, 48, 36, 24, 12, 6, 4, 3, 2, 1})
        if ((count + k - 1) / k <= kMaxLabels && k < step)
            step = k;
    const QString format = step >= 12 ? QStringLiteral("yyyy") : QStringLiteral("MMM yyyy");
    axis->setStartValue(-0.5);
    for (int at = 0; at <= span; ++at) {
        const int n = first + at;
        if (n % step == 0)
            axis->append(QLocale().toString(QDate(n / 12, n % 12 + 1, 1), format), at);
    }
    axis->setRange(-0.5, span + 0.5);
    return axis;
}

QChart* monthChart(const std::vector<Statistics::Month>& months)
{
    QChart* chart = newChart();
    auto* series = new QLineSeries;
    series->setPointsVisible(true);
    QPen pen(QColor(0x3a, 0x7c, 0xc4));
    pen.setWidth(2);
    series->setPen(pen);
    int max = 0;
    const int first = months.empty() ? 0 : monthNumber(months.front().month);
    for (const Statistics::Month& m : months) {
        series->append(monthNumber(m.month) - first, m.count);
        max = std::max(max, m.count);
    }
    chart->addSeries(series);
    QCategoryAxis* x = monthAxis(months);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = countAxis(max);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

} // namespace

StatsDlg::StatsDlg(QWidget* parent) : QDialog(parent)
{
    setupStatsLayout(this);
    Layout::fixSize(this, kSize);
    setWindowTitle(tr("Statistics"));
    connect(BTN_Save, &QPushButton::clicked, this, &StatsDlg::SaveChart);
    connect(BTN_Close, &QPushButton::clicked, this, &StatsDlg::reject);

    m_figures = Statistics::load();
    if (m_figures.empty()) {
        L_Empty->setText(tr("There is nothing to show yet: the statistics appear once PCBs are entered."));
        TC_Charts->hide();
        BTN_Save->setEnabled(false);
        return;
    }
    L_Empty->hide();
    addChart(new QChartView(stateChart(m_figures.states)), tr("States"), tr("PCBs per state"));
    addChart(new QChartView(faultChart(m_figures.faults)), tr("Faults"),
             tr("PCBs per fault category, on arrival and now"));
    addChart(new QChartView(rankingChart(m_figures.types, QColor(0x5a, 0x9e, 0x5a))), tr("Types"),
             tr("PCBs per type"));
    addChart(new QChartView(rankingChart(m_figures.makers, QColor(0x8e, 0x6c, 0xb8))), tr("Makers"),
             tr("PCBs per maker"));
    addChart(new QChartView(monthChart(m_figures.months)), tr("Log per month"),
             m_figures.months.empty() ? tr("No analysis or action with a date recorded yet")
                                      : tr("Analyses and actions per month"));
}

StatsDlg::~StatsDlg() = default;

void StatsDlg::addChart(QChartView* view, const QString& page, const QString& title)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->setTitle(title);
    TC_Charts->addTab(view, page);
    m_charts.push_back(view);
}

void StatsDlg::SaveChart()
{
    const int page = TC_Charts->currentIndex();
    if (page < 0 || page >= int(m_charts.size()))
        return;
    const QString proposed = tr("Statistics - %1.png").arg(TC_Charts->tabText(page));
    const QString path = Prompt::saveFileName(this, tr("Save the chart"), QDir::current().filePath(proposed),
                                              tr("PNG image (*.png)"));
    if (path.isEmpty())
        return;
    const QImage image = m_charts[page]->grab().toImage();
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QString why;
    if (!WholeFile::save(path, png, &why)) {
        Prompt::warning(tr("The chart couldn't be saved to '%1':").arg(QFileInfo(path).fileName()) + '\n' +
                        why);
        return;
    }
    Prompt::information(tr("'%1' was saved.").arg(QFileInfo(path).fileName()));
}
