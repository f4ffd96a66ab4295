#pragma once

#include "platform/ValueTypes.h"
#include "platform/ui/Shapes.h"
#include "shell/NumberFormat.h"
#include "wifi/NetworkData.h"
#include "wifi/NetworkItem.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tolvane {

// The channel graph as data: from the graph's size, the settings, the rows and the channel lists
// to the shapes of the dBm grid and of the curves layer. No element, clock or store is touched:
// the page gathers the inputs, hands them over and puts the result into its two panels.
//
// Coordinates of the curves layer have their origin at the left end of the graph's bottom line
// (the lower signal border); negative y lies above it. The grid's origin is the top left corner
// of the graph area.
namespace ChannelGraph {

using Row = std::shared_ptr<const Connectivity::WiFi::NetworkItem>;

// The settings a drawing reads, as stored.
struct Settings {
    bool showNetworkId = false;
    bool showBssid = false;
    bool useFadingGraphs = false;
    double useFadingGraphsOpacityInPercent = 0.0;
    bool channelIsGraphView = false;
    bool frequencyIsLowBand = true;
    QString lastLocation;
    bool useTrapezoid = false;
    bool showNetworkCountPerChannelInGraph = false;
    bool showRecommendChannelInGraph = false;
    bool hideRatingPane = false;
    bool useMoreGraphColors = false;
};

// The scheme's brushes by their resource keys.
struct Brushes {
    platform::Brush primaryColor;             // "PrimaryColor"
    platform::Brush starColor;                // "StarColor"
    platform::Brush primaryForegroundColor;   // "PrimaryForegroundColor"
    platform::Brush secondaryForegroundColor; // "SecondaryForegroundColor"
    platform::Brush secondaryColor;           // "SecondaryColor"
};

// Resource texts, looked up by the page.
struct Texts {
    QString noNetworksFound; // already in upper case
    QString minuteUnit;
    QString secondUnit;
    QString ago;
};

struct Input {
    double width = 0.0;  // W: the graph's width
    double height = 0.0; // H: the drawing height
    Settings settings;
    // The model: signal borders, history length, the same-device test and the channel table.
    const Connectivity::WiFi::NetworkData* model = nullptr;
    // The connected record; an empty row when nothing is connected.
    Row connected;
    // A plain copy of every row.
    std::vector<Row> networks;
    // Centre frequencies (GHz) of the shown band's channel list, in list order.
    std::vector<double> bandChannels;
    // The recommended centre frequency of the shown band in GHz; 0 when there is none.
    double recommendedFrequency = 0.0;
    // How the labels write their numbers.
    Tolvane::NumberFormat numbers;
    QDateTime now;
    Texts texts;
    Brushes brushes;
    // false for the first drawing after start: only the frame is drawn.
    bool firstStartDone = true;
};

// The quantities every part of a drawing shares.
struct Geometry {
    double W = 0.0;
    double H = 0.0;
    double m = 0.0;
    double R = 0.0;
    double P10 = 0.0;
    double P1 = 0.0;
    double rssiHightFactor = 0.0;
    double A = 0.0;
    double f1 = 0.0;
    double f2 = 0.0;
    std::int32_t b1 = 0;
    std::int32_t b2 = 0;
    double U = 0.0;
    double S = 0.0;
    double L = 0.0;
    double Q = 0.0;
    double minFade = 0.0;
    double fade = 0.0;
    // The dBm scale can be drawn: a height and two distinct borders.
    bool scaleValid = false;
    // The frequency axis has room.
    bool axisValid = false;

    // x of a curve's centre for a centre frequency (GHz) and drawn width (MHz).
    double X(double frequencyGhz, double bandwidthMhz) const;
    // x of a row's curve: the centre of the frequencies it occupies, at the place a 20 MHz
    // channel with that centre has on the axis. A row whose width the platform did not report
    // keeps X of its primary channel and its guessed width.
    double CurveX(const Connectivity::WiFi::NetworkItem& row) const;
    // x of a row's primary channel, where its channel number and the channel's marks stand.
    double ChannelX(const Connectivity::WiFi::NetworkItem& row) const;
};

Geometry ComputeGeometry(const Input& input);

// One drawing: the grid rows, and the curves layer with its frame (the bottom line and the band
// label, always its last two children).
struct Drawing {
    Geometry geometry;
    std::vector<platform::ui::shapes::Shape> grid;
    // Everything of the curves layer before the frame; not drawn (empty, and the layer keeps
    // its content but the frame) on the first drawing.
    std::vector<platform::ui::shapes::Shape> curves;
    bool replacesCurves = true;
    std::vector<platform::ui::shapes::Shape> frame;
    // Children of the momentary content, or lines counted over time; 0 shows the text that no
    // network was found.
    int drawn = 0;
};

Drawing Build(const Input& input);

// ---- The steps, public so that each can be checked on its own ----

std::vector<platform::ui::shapes::Shape> BuildGrid(const Input& input, const Geometry& g);

// The momentary content (its shapes) and the number of them.
platform::ui::shapes::Group CreateParabolas(const Input& input, const Geometry& g);

// The lines over time and the time marker, and how many lines were counted.
struct LinesOverTime {
    platform::ui::shapes::Group lines;
    // The dashed time line and its label; absent when no drawn point is older than the
    // reference time.
    std::optional<platform::ui::shapes::Group> timeLine;
    std::optional<platform::ui::shapes::Text> timeLabel;
    int drawn = 0;
};
LinesOverTime CreateLinesOverTime(const Input& input, const Geometry& g);

// The text of the time marker for an age: minutes (0 to 59) and seconds, then the word for ago.
QString TimeMarkerText(std::int64_t ageMs, const Texts& texts,
                       const Tolvane::NumberFormat& numbers = Tolvane::NumberFormat());

// Networks per occupied centre frequency, in order of first occurrence.
std::vector<std::pair<double, int>> GetNetworkCountPerChannel(const Input& input);

// n counts as another SSID of the connected access point.
bool SameDeviceAsConnected(const Connectivity::WiFi::NetworkData& model,
                           const Connectivity::WiFi::NetworkItem& connected,
                           const Connectivity::WiFi::NetworkItem& n);

// A fixed-size mark whose top margin is `top` above the bottom line stands centred between that
// margin and the bottom line: this is the y of its top edge.
constexpr double FixedMarkTop(double top, double markHeight) {
    return (top - markHeight) / 2.0;
}

} // namespace ChannelGraph

} // namespace Tolvane
