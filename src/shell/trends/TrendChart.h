// The Trends window's line chart: turn numbers along, a line a figure, the
// line broken where a turn has no value of the figure (a network absent that
// turn), and the chart's image as PNG or SVG bytes.
#pragma once

#include "history/TrendTable.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;

namespace zm::shell {

// The chart's legend entry of the marks over turns read from a report with errors.
inline constexpr const char* kTurnsWithErrors = "read from a report with errors (see the list above)";

struct ChartedFigure {
    std::size_t column; // in the trend table
    QString label;
};

// One stretch of turns with a value of one figure, as one line of the chart.
struct ChartLine {
    QLineSeries* series;
    std::size_t figure; // in the charted figures
};

// Fills `chart` afresh with the figures; the lines of one figure share its
// colour and its one entry in the legend. Indexed, each figure shows as a
// percentage of its first value that is not 0 (100 at that turn), so that
// figures of very different sizes can be read side by side.
std::vector<ChartLine> FillTrendChart(QChart& chart, const TrendTable& table, const std::vector<ChartedFigure>& figures,
                                      bool indexed = false);

// A figure's value as charted: itself, or indexed to `base` (its first value that is not 0).
double ChartedValue(Figure value, std::optional<Figure> base, bool indexed);

// The row of the turn nearest to `turn` on the chart's axis (the table has rows).
std::size_t NearestTurnRow(const TrendTable& table, double turn);

QByteArray ChartPng(QChartView& view);
QByteArray ChartSvg(QChartView& view, const QString& title);

} // namespace zm::shell
