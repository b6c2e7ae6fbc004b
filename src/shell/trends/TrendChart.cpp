// The Trends window's chart.
#include "shell/trends/TrendChart.h"

#include "shell/trends/TrendsMessages.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zm::shell {
namespace {

// The chart's axis along `alignment`, made the first time.
QValueAxis* Axis(QChart& chart, Qt::Alignment alignment) {
    // Anything but bottom counts as vertical, so the chart keeps one value axis per orientation.
    // Later fills find the axes made by the first one, as removing the series does not remove
    // them.
    const Qt::Orientation orientation = alignment == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical;
    for (QAbstractAxis* axis : chart.axes(orientation))
        if (auto* values = qobject_cast<QValueAxis*>(axis)) return values;
    auto* axis = new QValueAxis;
    chart.addAxis(axis, alignment);
    return axis;
}

// Turns as whole numbers, a tick a turn up to ten ticks, every so many turns beyond.
void SetTurns(QValueAxis& axis, const TrendTable& table) {
    axis.setTitleText(QString::fromUtf8(kTurnAxis));
    axis.setLabelFormat(QStringLiteral("%d"));
    const double first = double(table.rows.empty() ? 0 : table.rows.front().turn);
    const double last = double(table.rows.empty() ? 1 : table.rows.back().turn);
    // The range is at least one turn wide: a table with the single turn 7 spans 7 to 8, an empty
    // one 0 to 1.
    axis.setRange(first, std::max(last, first + 1));
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(first);
    // Turns 1 to 25 give 24 / 10 = 2.4, rounded up to a tick every 3 turns (1, 4, 7 and on to 25).
    // Turns 1 to 8 give 0.7, which rounds up to 1.
    axis.setTickInterval(std::max(1.0, std::ceil((last - first) / 10)));
}

void SetValues(QValueAxis& axis, double low, double high) {
    axis.setLabelFormat(QStringLiteral("%.0f"));
    // Low above high is how FillTrendChart's starting bounds arrive when no point was charted.
    if (low > high) low = 0, high = 1;
    // A flat line needs some height: 500 throughout spans 499 to 501 before rounding.
    if (low == high) low -= 1, high += 1;
    axis.setRange(low, high);
    axis.applyNiceNumbers();
}

// Red rings over the points of turns whose report has errors.
QScatterSeries* ErrorMarkers() {
    auto* markers = new QScatterSeries;
    markers->setObjectName(QStringLiteral("TurnsWithErrors"));
    markers->setName(QString::fromLatin1(kTurnsWithErrors));
    markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    markers->setMarkerSize(14);
    markers->setColor(Qt::transparent);
    markers->setBorderColor(Qt::red);
    return markers;
}

} // namespace

// With base 120 a value of 150 gives 125. An indexed figure without a base has only zeros for
// values, so 0 stands for them and nothing is divided by zero.
double ChartedValue(Figure value, std::optional<Figure> base, bool indexed) {
    if (!indexed) return double(value);
    return base ? 100.0 * double(value) / double(*base) : 0.0;
}

std::vector<ChartLine> FillTrendChart(QChart& chart, const TrendTable& table, const std::vector<ChartedFigure>& figures,
                                      bool indexed) {
    // This deletes the series of the last fill, so the pointers in the ChartLines it returned are
    // dead from here on.
    chart.removeAllSeries();
    std::vector<ChartLine> lines;
    // A turn read from a report with errors is marked on every line.
    QScatterSeries* withErrors = nullptr;
    // The bounds start crossed, so that the first charted value replaces both.
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (std::size_t f = 0; f < figures.size(); ++f) {
        QLineSeries* stretch = nullptr;
        QLineSeries* first = nullptr;
        std::optional<Figure> base;
        // The base is looked for before any point is drawn. Values 0, 40, 60 take 40 as base and
        // chart as 0, 100, 150.
        for (const TrendRow& row : table.rows) {
            const std::optional<Figure>& value = row.values[figures[f].column];
            if (value && *value != 0) {
                base = *value;
                break;
            }
        }
        for (const TrendRow& row : table.rows) {
            const std::optional<Figure>& value = row.values[figures[f].column];
            // A gap ends the stretch, and the next value opens a new series. Values in turns 1, 2
            // and 4 make two series, so no line is drawn across turn 3.
            if (!value) {
                stretch = nullptr;
                continue;
            }
            if (stretch == nullptr) {
                stretch = new QLineSeries;
                stretch->setName(figures[f].label);
                stretch->setPointsVisible(true);
                // The series joins the chart before its colour is read or its legend marker
                // sought, as the chart supplies both.
                chart.addSeries(stretch);
                if (first == nullptr) {
                    first = stretch;
                } else {
                    stretch->setColor(first->color());
                    for (QLegendMarker* marker : chart.legend()->markers(stretch)) marker->setVisible(false);
                }
                lines.push_back({stretch, f});
            }
            const double charted = ChartedValue(*value, base, indexed);
            stretch->append(double(row.turn), charted);
            // The ring sits on a charted point, so a turn with errors but no value of the figure
            // gets none.
            if (row.errors > 0) {
                if (withErrors == nullptr) withErrors = ErrorMarkers();
                withErrors->append(double(row.turn), charted);
            }
            low = std::min(low, charted);
            high = std::max(high, charted);
        }
    }
    QValueAxis* turns = Axis(chart, Qt::AlignBottom);
    QValueAxis* values = Axis(chart, Qt::AlignLeft);
    SetTurns(*turns, table);
    SetValues(*values, low, high);
    for (const ChartLine& line : lines) {
        line.series->attachAxis(turns);
        line.series->attachAxis(values);
    }
    // The rings are not among the lines returned, so callers that connect to those lines do not
    // hear of them.
    if (withErrors != nullptr) {
        chart.addSeries(withErrors);
        withErrors->attachAxis(turns);
        withErrors->attachAxis(values);
    }
    return lines;
}

// A tie goes to the earlier row: with turns 1, 2 and 5, the position 3.5 yields the row of turn 2.
// An empty table also yields 0, so callers check for rows first.
std::size_t NearestTurnRow(const TrendTable& table, double turn) {
    std::size_t nearest = 0;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        if (std::abs(double(table.rows[r].turn) - turn) < std::abs(double(table.rows[nearest].turn) - turn))
            nearest = r;
    }
    return nearest;
}

QByteArray ChartPng(QChartView& view) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is the widget as it stands, at its present size.
    view.grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray ChartSvg(QChartView& view, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view.size());
    svg.setViewBox(view.rect());
    svg.setTitle(title);
    QPainter painter(&svg);
    view.render(&painter);
    // Ending the painter completes the SVG document in the buffer, which has to happen before the
    // bytes are returned.
    painter.end();
    return bytes;
}

} // namespace zm::shell
