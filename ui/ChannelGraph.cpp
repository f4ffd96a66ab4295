/*
 * Turns a list of networks into shapes for one of two pictures: curves over the channel axis, or
 * signal levels over time. Build is the way in: it computes the Geometry once, makes the grid and
 * the frame from it, and then calls CreateParabolas or CreateLinesOverTime. Curves, lines and
 * marks have y = 0 on the bottom line and negative values above it, while the grid's rows count
 * down from the top. Nothing is remembered between calls; the result depends on the Input alone.
 */
#include "ui/ChannelGraph.h"

#include "shell/SignalStrength.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvane::ChannelGraph {

using Connectivity::WiFi::NetworkData;
using Connectivity::WiFi::NetworkItem;
using platform::Visibility;
namespace shapes = platform::ui::shapes;
using platform::ui::TextAlignment;
namespace FontWeights = platform::ui::FontWeights;

namespace {

// Starting value for a reference level that has not been found yet. Real levels are 0 dBm or less,
// so the largest double reads as a gap, just like the positive values in a history.
constexpr double kGapMarker = std::numeric_limits<double>::max();

// The star, the ring of a count and the connected network's icon.
const QString kStarGlyph = QString(QChar(0xE0B4));
const QString kRingGlyph = QString(QChar(0xE72C));
const QString kConnectedGlyph = QString(QChar(0xE602));

constexpr double kStarSize = 20.0;
constexpr double kRingSize = 26.0;
constexpr double kIconSize = 20.0;

// Drawn width of a 20 MHz channel: the axis places channels and their labels by it.
constexpr double kTwentyMhzBandwidth = 22.0;

// Cuts the fraction off instead of rounding. Frequencies are matched by this whole number, so both
// sides of a comparison must have come through here.
std::int32_t Megahertz(double gigahertz) {
    return static_cast<std::int32_t>(gigahertz * 1000.0);
}

// NaN and infinity become 1.0, so an opacity that cannot be computed leaves the shape fully
// visible instead of hiding it.
double Clamp01(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 1.0;
}

shapes::Text Label(QString content, QPointF position, double width, platform::Brush foreground,
                   double fontSize = 12.0, int weight = FontWeights::Normal,
                   TextAlignment alignment = TextAlignment::Center, double opacity = 1.0) {
    shapes::Text text;
    text.Content = std::move(content);
    text.Position = position;
    text.Width = width;
    text.Foreground = std::move(foreground);
    text.FontSize = fontSize;
    text.FontWeight = weight;
    text.Alignment = alignment;
    text.Opacity = opacity;
    return text;
}

// A glyph's box is square: the size is used for width and height alike, which lets callers centre
// a mark by subtracting half its size from x.
shapes::Text Glyph(const QString& glyph, QPointF position, double size, double fontSize,
                   platform::Brush foreground) {
    shapes::Text text = Label(glyph, position, size, std::move(foreground), fontSize);
    text.Height = size;
    text.IsGlyph = true;
    return text;
}

shapes::Line HorizontalLine(double width, platform::Brush stroke, double thickness) {
    shapes::Line line;
    line.From = {0.0, 0.0};
    line.To = {width, 0.0};
    line.Stroke = std::move(stroke);
    line.StrokeThickness = thickness;
    return line;
}

bool Shown(Visibility visibility) {
    return visibility == Visibility::Visible;
}

// One curve (or trapezoid) over a canvas whose origin is the curve's centre on the bottom line.
shapes::Group Curve(const Input& input, const platform::Brush& brush, double w, double h,
                    bool highlighted, double bandwidthGhz) {
    // Both forms reach only h / 2 above the bottom line, so callers pass twice the wanted height.
    // With a lower limit of -100 dBm, a level of -60 dBm and 4 px per dB, h is 40 * 8 = 320 and
    // the top stands at 160 px, which is 40 dB on the grid's scale.
    const platform::Brush& colour = highlighted ? input.brushes.primaryColor : brush;
    const double thickness = highlighted ? 2.0 : 1.0;
    shapes::Group canvas;
    if (input.settings.useTrapezoid) {
        // Half the length of the trapezoid's flat top, which is 5 MHz shorter than the base. For
        // 20 MHz that is 0.015 / 0.020, so the top is three quarters as wide as the base. A
        // bandwidth of zero gives 0 instead of a division by zero.
        const double t =
            bandwidthGhz > 0.0 ? (w / 2.0) * (bandwidthGhz - 0.005) / bandwidthGhz : 0.0;
        const std::vector<QPointF> points{
            {-w / 2.0, 0.0}, {-t, -h / 2.0}, {t, -h / 2.0}, {w / 2.0, 0.0}};
        // Fill and outline are separate shapes because opacity belongs to a whole shape: the area
        // is faint at 0.2 while its edge keeps the full colour.
        shapes::Polyline area;
        area.Points = points;
        area.Fill = colour;
        area.Opacity = 0.2;
        shapes::Polyline outline;
        outline.Points = points;
        outline.Stroke = colour;
        outline.StrokeThickness = thickness;
        canvas.Children.emplace_back(std::move(area));
        canvas.Children.emplace_back(std::move(outline));
    } else {
        shapes::Path area;
        area.StartPoint = {-w / 2.0, 0.0};
        // The control point of a quadratic curve is not on the curve. With both ends at height 0
        // and the control point at h, the apex lies at h / 2, the same height as the trapezoid's
        // top.
        area.Segments.emplace_back(shapes::QuadraticBezierSegment{{0.0, -h}, {w / 2.0, 0.0}});
        area.IsFilled = true;
        area.Fill = colour;
        area.Opacity = 0.2;
        shapes::Path outline;
        outline.StartPoint = area.StartPoint;
        outline.Segments = area.Segments;
        outline.IsFilled = false;
        outline.Stroke = colour;
        outline.StrokeThickness = thickness;
        canvas.Children.emplace_back(std::move(area));
        canvas.Children.emplace_back(std::move(outline));
    }
    return canvas;
}

// A curve that reaches past either end of the channel axis is cut where the axis ends, not at
// the window's edge (a channel the region does not have lies partly outside it).
void ClipToAxis(shapes::Group& curve, const Geometry& g, double x, double w) {
    // The clip is given in the curve's own coordinates, where the axis starts at -x. With x = 20,
    // w = 60 and U = 800 the left edge is at -10, so the curve is cut to -20..780, which is 0..800
    // on the axis. Half a pixel of overhang is tolerated, and the tall rectangle leaves the height
    // uncut.
    if (x - w / 2.0 < -0.5 || x + w / 2.0 > g.U + 0.5) {
        curve.Clip = QRectF(-x, -1.0e5, g.U, 2.0e5);
    }
}

// The star stands above whatever marks the channel's count: highest over a ring, lower over a bare
// number in brackets, lowest where there is no count. The values are negative because up is
// negative.
double StarTop(bool showCount, bool hasCount, bool countWide) {
    if (showCount && hasCount && countWide) {
        return -103.0;
    }
    if (showCount && hasCount) {
        return -69.0;
    }
    return -45.0;
}

// The star of the recommended channel, when `frequency` (MHz) is it and a network is connected
// on the shown band.
std::optional<shapes::Text> StarPos(const Input& input, std::int32_t frequency, double x, double L,
                                    bool showCount, bool hasCount, bool countWide,
                                    const platform::Brush& brush) {
    const NetworkItem& connected = *input.connected;
    if (!connected.Bssid() || connected.IsLowBand() != input.settings.frequencyIsLowBand) {
        return std::nullopt;
    }
    // Zero or less means that there is no recommendation. Both frequencies are compared as whole
    // MHz.
    const std::int32_t recommended = Megahertz(input.recommendedFrequency);
    if (recommended <= 0 || recommended != frequency) {
        return std::nullopt;
    }
    const double top = FixedMarkTop(StarTop(showCount, hasCount, countWide), kStarSize);
    return Glyph(kStarGlyph, {x - 10.0 + L, top}, kStarSize, 20.0, brush);
}

// The channel numbers under the bottom line, by what they mean to a reader: the connected
// network's first, then the recommended channel's, then the others.
enum class LabelRank { Connected = 0, Recommended = 1, Other = 2 };

// Holds an index and not a pointer, because the list of children keeps growing after a label is
// recorded and may move its elements.
struct ChannelLabel {
    std::size_t index; // in the content's children
    LabelRank rank;
};

// A label's drawn width, judged from its text: a digit of the graph's fonts (Latin, Bengali,
// CJK digits alike) is at most 0.7 of the font size wide, bold ones included.
double LabelWidth(const shapes::Text& text) {
    // For example "36" at size 12 counts as 0.7 * 12 * 2 = 16.8 px.
    return 0.7 * text.FontSize * static_cast<double>(text.Content.size());
}

// Where channels stand closer than their numbers are wide (20 MHz apart on a narrow 5 GHz axis),
// a number that would run into one already kept is left out (drawn transparent): the connected
// channel's number is kept first, then the recommended one's, then the others from left to
// right, so the first one of a crowded run stays readable. The same number at the same place
// (several networks on one channel) is one number and stays.
void HideCollidingChannelLabels(std::vector<shapes::Shape>& out, std::vector<ChannelLabel> labels) {
    constexpr double kSpace = 3.0; // between two numbers
    // Whoever comes first in this order keeps its place, so the sort decides which numbers
    // survive. A stable sort leaves labels of equal rank and position in the order in which they
    // were added.
    std::stable_sort(labels.begin(), labels.end(),
                     [&](const ChannelLabel& a, const ChannelLabel& b) {
                         if (a.rank != b.rank) {
                             return a.rank < b.rank;
                         }
                         return std::get<shapes::Text>(out[a.index]).Position.x() <
                                std::get<shapes::Text>(out[b.index]).Position.x();
                     });
    // Pointers into the list are fine here, since nothing is added to or removed from it in this
    // function.
    std::vector<const shapes::Text*> kept;
    for (const ChannelLabel& label : labels) {
        auto& text = std::get<shapes::Text>(out[label.index]);
        const double centre = text.Position.x() + text.Width / 2.0;
        const bool collides = std::any_of(kept.begin(), kept.end(), [&](const shapes::Text* k) {
            const double other = k->Position.x() + k->Width / 2.0;
            // The same number on the same spot is no collision with this kept label, but the label
            // is still tested against the other kept ones.
            if (k->Content == text.Content && std::abs(other - centre) < 0.5) {
                return false;
            }
            // Two labels need half of each width plus the space between their centres. Two
            // three-digit numbers at size 12 are 25.2 px wide each and so need 28.2 px.
            return std::abs(other - centre) < (LabelWidth(*k) + LabelWidth(text)) / 2.0 + kSpace;
        });
        if (collides) {
            // Hidden and not erased: removing an element would shift the ones behind it and make
            // the remaining indexes point at the wrong shapes. A hidden label does not enter the
            // kept list, so it cannot push out others.
            text.Opacity = 0.0;
        } else {
            kept.push_back(&text);
        }
    }
}

QString NameOf(const NetworkItem& row, bool bssid) {
    const std::optional<QString>& name = bssid ? row.Bssid() : row.Ssid();
    return name.value_or(QString());
}

// The one test for curves, channel stars and counts, so that they agree on which networks are on
// the graph. A level exactly at the lower limit is left out, as its curve would have no height.
bool Drawable(const Input& input, const NetworkItem& n) {
    return n.IsLowBand() == input.settings.frequencyIsLowBand &&
           n.NetworkRssiInDecibelMilliwatts() > input.model->minRssi &&
           Shown(n.IsNotOutOfRange()) && n.FilterApplied();
}

// The last real sample of a history (gap markers stand above 0 dBm).
std::optional<double> LastSample(const std::vector<double>& dbm) {
    // Searches from the newest end, so several gap markers in a row are skipped. A history made of
    // gaps alone gives no value.
    for (auto it = dbm.rbegin(); it != dbm.rend(); ++it) {
        if (*it <= 0.0) {
            return *it;
        }
    }
    return std::nullopt;
}

// The connected network works on the band not shown: a line at its level across the graph.
std::optional<shapes::Group> OtherBandLine(const Input& input, const Geometry& g) {
    const NetworkItem& c = *input.connected;
    const double minRssi = input.model->minRssi;
    if (c.Dbm().empty() || !c.Ssid() || !c.Bssid() ||
        c.IsLowBand() == input.settings.frequencyIsLowBand ||
        !(c.NetworkRssiInDecibelMilliwatts() > minRssi)) {
        return std::nullopt;
    }
    // A trailing gap marker is no level; a level outside the borders stays on the graph.
    const std::optional<double> last = LastSample(c.Dbm());
    if (!last) {
        return std::nullopt;
    }
    const double level = std::clamp(*last, minRssi, input.model->maxRssi);
    shapes::Group line;
    // Distance above the bottom line on the same scale as the curves. With limits from -100 dBm, a
    // level of -60 and 4 px per dB the offset is -(100 - 60) * 4 = -160.
    line.Offset = {0.0, -(std::abs(minRssi) - std::abs(level)) * g.P1};
    line.Children.emplace_back(HorizontalLine(g.W, input.brushes.primaryColor, 2.0));
    const bool bssid = input.settings.showBssid && input.settings.showNetworkId;
    // The line is drawn only when the connected network is on the band that is not shown, so the
    // label names the opposite of the shown band.
    const QString band = input.numbers.General(input.settings.frequencyIsLowBand ? 5.0 : 2.4);
    shapes::Text text =
        Label(NameOf(c, bssid) + QStringLiteral(" | ") + band + QStringLiteral(" GHz"),
              {0.0, -22.0}, std::max(0.0, g.W - 12.0), input.brushes.primaryColor, 12.0,
              FontWeights::Bold, TextAlignment::Right, input.settings.useFadingGraphs ? 1.0 : 0.6);
    line.Children.emplace_back(std::move(text));
    return line;
}

} // namespace

// Mixes units on purpose of its inputs: frequency in GHz, bandwidth and f1 in MHz, S in pixels per
// GHz. The axis starts half a channel before f1. With f1 = 2412 and a bandwidth of 22, f1 itself
// lies at 0.011 * S and 2437 MHz at 0.036 * S. The result is relative to the axis; callers add L.
double Geometry::X(double frequencyGhz, double bandwidthMhz) const {
    return (frequencyGhz + bandwidthMhz / 1000.0 * 0.5 - f1 / 1000.0) * S;
}

// With a block offset the curve's centre moves away from the channel's own frequency. A channel at
// 5.180 GHz with an offset of 30 is drawn around 5.210, while ChannelX leaves its number, star and
// count at 5.180. Without an offset both methods give the same place.
double Geometry::CurveX(const NetworkItem& row) const {
    const std::optional<std::int32_t>& offset = row.ChannelBlockOffsetInMegahertz();
    if (!offset) {
        return X(row.ChannelCenterFrequencyInGigahertz(), row.ChannelBandwidth());
    }
    return X(row.ChannelCenterFrequencyInGigahertz() + *offset / 1000.0, kTwentyMhzBandwidth);
}

double Geometry::ChannelX(const NetworkItem& row) const {
    if (!row.ChannelBlockOffsetInMegahertz()) {
        return X(row.ChannelCenterFrequencyInGigahertz(), row.ChannelBandwidth());
    }
    return X(row.ChannelCenterFrequencyInGigahertz(), kTwentyMhzBandwidth);
}

Geometry ComputeGeometry(const Input& input) {
    Geometry g;
    const Settings& s = input.settings;
    const NetworkData& model = *input.model;
    g.W = input.width;
    g.H = input.height;
    g.m = g.W >= 720.0 ? 24.0 : 0.0;
    // The limits are dBm values of zero or less, so the difference of their amounts is the height
    // of the graph in dB: -100 and -20 give 80.
    g.R = std::abs(model.minRssi) - std::abs(model.maxRssi);
    g.scaleValid = std::isfinite(g.R) && g.R > 0.0 && std::isfinite(g.H) && g.H > 0.0;
    if (g.scaleValid) {
        // Pixels per 10 dB and per dB. A height of 320 over 80 dB gives 40 and 4. The check before
        // it keeps zero, negative and infinite values out of the division, and BuildGrid and Build
        // test scaleValid before they use the scale.
        g.P10 = g.H / (g.R / 10.0);
        g.P1 = g.P10 / 10.0;
    }
    g.rssiHightFactor = 2.0 * g.P1;
    // A is the strip on the left that the lines over time leave free for names and labels. With
    // names shown it is half the width below 480 px, otherwise 240, or 320 from 720 px on; the
    // margin comes on top. A width of 400 gives 200, a width of 1000 gives 320 + 24 = 344.
    if (!s.showNetworkId) {
        g.A = 120.0;
    } else if (g.W / 2.0 < 240.0) {
        g.A = g.W / 2.0;
    } else {
        g.A = g.W >= 720.0 ? 320.0 : 240.0;
    }
    g.A += g.m;

    const auto& table = model.channelTable;
    const QStringView region = s.lastLocation;
    if (s.frequencyIsLowBand) {
        g.f1 = 2412.0;
        g.f2 = table.GetMaxLowFrequency(region);
    } else {
        g.f1 = table.GetMinHighFrequency(region);
        g.f2 = table.GetMaxHighFrequency(region);
    }
    g.b1 = table.GetBandwidth(static_cast<std::int32_t>(g.f1));
    g.b2 = table.GetBandwidth(static_cast<std::int32_t>(g.f2));
    // Together with L this leaves 12 + m pixels free at the right, since L + U = W - 12 - m.
    g.U = g.W - 60.0 - 24.0 - 3.0 * g.m;
    // The span runs from the lower edge of the first channel to the upper edge of the last one, in
    // GHz, whereas channelSpan is the distance between their centres in MHz. For 2412 to 2472 with
    // widths of 22 they are 0.082 and 60, so with U = 820 S is 10000 px per GHz and Q about 13.7
    // px per MHz. S places the shapes; Q only decides how much detail fits.
    const double span = g.f2 / 1000.0 - g.f1 / 1000.0 + g.b1 * 0.5 / 1000.0 + g.b2 * 0.5 / 1000.0;
    const double channelSpan = std::trunc(g.f2) - std::trunc(g.f1);
    g.axisValid = g.U > 0.0 && span > 0.0 && channelSpan > 0.0;
    if (g.axisValid) {
        g.S = g.U / span;
        g.Q = g.U / channelSpan;
    }
    g.L = 72.0 + 2.0 * g.m;
    const double percent = s.useFadingGraphsOpacityInPercent;
    // minFade is an opacity with a floor of 0.2; fade is the part of the opacity that the weakest
    // network loses. A setting of 30 gives 0.3 and 0.7, so the weakest curve ends at 1 - 0.7 =
    // 0.3.
    g.minFade = std::max(0.2, percent / 100.0);
    g.fade = 1.0 - (percent > 0.0 ? percent / 100.0 : 0.0);
    return g;
}

std::vector<shapes::Shape> BuildGrid(const Input& input, const Geometry& g) {
    std::vector<shapes::Shape> rows;
    if (!g.scaleValid) {
        return rows;
    }
    const NetworkData& model = *input.model;
    // The limits are settings and may hold anything; as whole numbers they stay in the dBm range.
    const int range = WholeDbm(g.R);
    double step = 10.0;
    double rowHeight = g.P10;
    // Rows are made taller until one exceeds 20 px, so the labels do not run into each other. At
    // 160 px for 80 dB a row of 10 dB is exactly 20 px, which is still too low, so rows become 20
    // dB and 40 px.
    while (rowHeight <= 20.0) {
        rowHeight *= 2.0;
        step *= 2.0;
        if (step >= g.R) {
            // One row over the whole graph.
            step = g.R;
            rowHeight = g.P1 * g.R;
            break;
        }
    }
    // At least 1, because the loop over the rows counts down by this value and would not end with
    // 0.
    const int stepDb = std::max(1, WholeDbm(step));
    // The dB that do not fill a whole row are put above the first line. Limits of -20 and -95 with
    // steps of 10 give 5: the labels run -25, -35 and so on to -85, and the first line is 5 dB
    // below the top.
    const int rem = step >= g.R ? 0 : range % stepDb;
    int top = WholeDbm(model.maxRssi);
    int bottom = WholeDbm(model.minRssi);
    // The spacer takes exactly the dB the labels are lowered by, so that they stay on the
    // curves' scale.
    double y = rem * g.P1;
    top -= rem;
    bottom -= rem;

    double opacity = 1.0;
    if (input.settings.showNetworkId) {
        // In the view over time the names need this strip when the window is narrower than 480 px,
        // so the dBm labels give way entirely. With a medium strip they are only dimmed.
        if (input.settings.channelIsGraphView && g.A < 240.0) {
            opacity = 0.0;
        } else if (g.A >= 320.0) {
            opacity = 1.0;
        } else {
            opacity = g.minFade;
        }
    }
    // Stops one row early: the lower limit is the bottom line itself, which Build draws as part of
    // the frame.
    for (int v = top; v >= bottom + stepDb; v -= stepDb) {
        shapes::Group row;
        row.Offset = {0.0, y};
        shapes::Line line = HorizontalLine(g.W, input.brushes.primaryForegroundColor, 0.5);
        line.StrokeDashArray = {4.0};
        line.Opacity = 0.4;
        row.Children.emplace_back(std::move(line));
        row.Children.emplace_back(Label(input.numbers.Whole(v) + QStringLiteral(" dBm"), {g.m, 0.0},
                                        60.0, input.brushes.secondaryForegroundColor, 12.0,
                                        FontWeights::Normal, TextAlignment::Right, opacity));
        rows.emplace_back(std::move(row));
        y += rowHeight;
    }
    return rows;
}

// Finds a row that belongs to the device the user is connected to, so that the callers do not draw
// it next to the connected network. All conditions must hold, and without a connected BSSID no row
// matches. GetNetworkCountPerChannel does not use this test, so such a row still counts.
bool SameDeviceAsConnected(const NetworkData& model, const NetworkItem& c, const NetworkItem& n) {
    return c.Bssid().has_value() && model.SameTime(c.Uptime(), n.Uptime()) &&
           NetworkData::NotSimilarSsid(c.Ssid(), n.Ssid()) &&
           NetworkData::SimilarBssid(c.Bssid(), n.Bssid()) &&
           c.ChannelCenterFrequencyInGigahertz() == n.ChannelCenterFrequencyInGigahertz() &&
           c.IsLowBand() == n.IsLowBand();
}

std::vector<std::pair<double, int>> GetNetworkCountPerChannel(const Input& input) {
    std::vector<std::pair<double, int>> counts;
    for (const Row& n : input.networks) {
        if (!n || !Drawable(input, *n)) {
            continue;
        }
        const double frequency = n->ChannelCenterFrequencyInGigahertz();
        bool found = false;
        for (auto& entry : counts) {
            // Exact comparison of doubles: the entries are copies of the networks' own values, and
            // CreateParabolas looks them up with the same values.
            if (entry.first == frequency) {
                ++entry.second;
                found = true;
            }
        }
        if (!found) {
            counts.emplace_back(frequency, 1);
        }
    }
    return counts;
}

// Builds the channel picture in a fixed order: the connected network, the other networks, the
// connected star, one star and count per channel, then numbers for channels without a network.
// Later steps rely on what earlier ones recorded, above all drawnFrequencies, sharedChannel and
// the indexes in channelLabels. The caller must have checked scaleValid and axisValid.
shapes::Group CreateParabolas(const Input& input, const Geometry& g) {
    const Settings& s = input.settings;
    const NetworkData& model = *input.model;
    const NetworkItem& c = *input.connected;
    const double minRssi = model.minRssi;
    const double L = g.L;
    const bool showCount = s.showNetworkCountPerChannelInGraph;
    const bool starMark = s.hideRatingPane && s.showRecommendChannelInGraph;
    const bool connectedOnBand = c.Bssid().has_value() && c.IsLowBand() == s.frequencyIsLowBand;
    std::vector<std::int32_t> drawnFrequencies;
    std::vector<std::int32_t> doneChannels;
    double strongest = model.maxRssi;
    shapes::Group content;
    auto& out = content.Children;
    std::optional<shapes::Text> connectedStar;
    const double nameOpacityFixed = s.useFadingGraphs ? 1.0 : 0.6;
    std::vector<ChannelLabel> channelLabels;
    const std::int32_t recommended = Megahertz(input.recommendedFrequency);
    const auto rankOf = [recommended](std::int32_t frequency) {
        return recommended > 0 && frequency == recommended ? LabelRank::Recommended
                                                           : LabelRank::Other;
    };

    // Q is in pixels per MHz. With enough room a count is drawn in a ring, otherwise as a number
    // in brackets, and the stars take their height from the same flag.
    const bool countWide = s.frequencyIsLowBand ? g.Q > 9.2 : g.Q > 6.9;

    const bool connectedDrawn = connectedOnBand && c.NetworkRssiInDecibelMilliwatts() > minRssi;
    if (connectedDrawn) {
        const double b = c.ChannelBandwidth() / 1000.0;
        const double x = g.CurveX(c);
        const double channelX = g.ChannelX(c);
        const double h = (c.NetworkRssiInDecibelMilliwatts() - minRssi) * g.rssiHightFactor;
        const double w = b * g.S;
        shapes::Group shape = Curve(input, input.brushes.secondaryForegroundColor, w, h, true, b);
        shape.Offset = {x + L, 0.0};
        ClipToAxis(shape, g, x, w);
        out.emplace_back(std::move(shape));
        out.emplace_back(Label(input.numbers.Whole(c.ChannelNumber()), {channelX - 12.0 + L, 0.0},
                               24.0, input.brushes.primaryColor, 12.0, FontWeights::Bold));
        // The index is taken right after the label was added; a shape added in between would make
        // it point elsewhere.
        channelLabels.push_back({out.size() - 1, LabelRank::Connected});
        if (s.showNetworkId) {
            // The box is 1024 px wide and centred on x, so names of different length stay centred
            // on the curve. Its top is 22 px above the apex, which lies at h / 2.
            shapes::Text name = Label(NameOf(c, s.showBssid), {x - 512.0 + L, -h / 2.0 - 22.0},
                                      1024.0, input.brushes.primaryColor, 12.0, FontWeights::Bold,
                                      TextAlignment::Center, nameOpacityFixed);
            out.emplace_back(std::move(name));
        } else {
            // Centred between its margin (h + 40 above the bottom line) and the bottom line:
            // its lower edge stands 10 px above the curve's apex.
            out.emplace_back(Glyph(kConnectedGlyph,
                                   {x - 10.0 + L, FixedMarkTop(-h - 40.0, kIconSize)}, kIconSize,
                                   20.0, input.brushes.primaryColor));
        }
        if (starMark) {
            // Kept aside and not added yet: its height depends on whether another network shares
            // the channel, which is known only after the loop below.
            connectedStar =
                StarPos(input, Megahertz(c.ChannelCenterFrequencyInGigahertz()), channelX, L,
                        showCount, true, countWide, input.brushes.primaryColor);
        }
        drawnFrequencies.push_back(Megahertz(c.ChannelCenterFrequencyInGigahertz()));
        // Fading is measured from the connected network when it is drawn, otherwise from the
        // strongest network in the list.
        strongest = c.NetworkRssiInDecibelMilliwatts();
    } else if (s.useFadingGraphs && !input.networks.empty()) {
        strongest = minRssi;
        for (const Row& n : input.networks) {
            if (n) {
                strongest = std::max(strongest, n->NetworkRssiInDecibelMilliwatts());
            }
        }
    }

    bool sharedChannel = false;
    const double fadeRange = std::abs(strongest - minRssi);
    for (const Row& row : input.networks) {
        if (!row || !Drawable(input, *row) || SameDeviceAsConnected(model, c, *row)) {
            continue;
        }
        const NetworkItem& n = *row;
        const double b = n.ChannelBandwidth() / 1000.0;
        const double x = g.CurveX(n);
        const double h = (n.NetworkRssiInDecibelMilliwatts() - minRssi) * g.rssiHightFactor;
        const double w = b * g.S;
        double o = 1.0;
        if (s.useFadingGraphs) {
            // The opacity falls evenly with the distance from the strongest level. With -40 as the
            // strongest, a limit of -100, a fade of 0.7 and a network at -70 it is 1 - 30 * 0.7 /
            // 60 = 0.65. A network stronger than the connected one stays at 1, and an empty range
            // avoids the division.
            o = fadeRange > 0.0
                    ? 1.0 - std::max(strongest - n.NetworkRssiInDecibelMilliwatts(), 0.0) * g.fade /
                                fadeRange
                    : 1.0;
            o = Clamp01(o);
        }
        shapes::Group shape = Curve(input, n.ProgressbarColor(), w, h, false, b);
        shape.Offset = {x + L, 0.0};
        ClipToAxis(shape, g, x, w);
        shape.Opacity = o;
        out.emplace_back(std::move(shape));
        if (s.showNetworkId) {
            out.emplace_back(Label(NameOf(n, s.showBssid), {x - 512.0 + L, -h / 2.0 - 22.0}, 1024.0,
                                   n.ProgressbarColor(), 12.0, FontWeights::Normal,
                                   TextAlignment::Center, s.useFadingGraphs ? o : 0.6));
        }
        if (c.Bssid() && c.ChannelNumber() == n.ChannelNumber()) {
            sharedChannel = true;
        }
        out.emplace_back(Label(
            input.numbers.Whole(n.ChannelNumber()), {g.ChannelX(n) - 12.0 + L, 0.0}, 24.0,
            s.useMoreGraphColors ? input.brushes.secondaryForegroundColor : n.ProgressbarColor()));
        channelLabels.push_back(
            {out.size() - 1, rankOf(Megahertz(n.ChannelCenterFrequencyInGigahertz()))});
        drawnFrequencies.push_back(Megahertz(n.ChannelCenterFrequencyInGigahertz()));
    }

    if (connectedOnBand) {
        if (connectedStar) {
            const double top = showCount && sharedChannel && countWide ? -103.0
                               : showCount && sharedChannel            ? -69.0
                                                                       : -45.0;
            connectedStar->Position.setY(FixedMarkTop(top, kStarSize));
            out.emplace_back(*connectedStar);
        } else {
            // Keeps the content non-empty while a network is connected on this band.
            out.emplace_back(shapes::Text{});
        }
    }
    // Where the connected star went into the list, so that a channel star can hide it.
    const std::size_t connectedStarIndex = out.size() - 1;

    const auto counts = GetNetworkCountPerChannel(input);
    for (const Row& row : input.networks) {
        if (!row || !Drawable(input, *row)) {
            continue;
        }
        const NetworkItem& n = *row;
        // Only the first network of a channel gets past this point, so star and count appear once
        // per channel number.
        if (std::find(doneChannels.begin(), doneChannels.end(), n.ChannelNumber()) !=
            doneChannels.end()) {
            continue;
        }
        doneChannels.push_back(n.ChannelNumber());
        const double x = g.ChannelX(n);
        if (starMark) {
            platform::Brush brush = input.brushes.starColor;
            if (c.Bssid() && c.ChannelNumber() == n.ChannelNumber()) {
                brush = input.brushes.primaryColor;
                // This test also guards the index, which is meaningful only if something was added
                // before it was taken; a connected star implies that.
                if (connectedStar) {
                    // The channel's star stands in its place.
                    std::get<shapes::Text>(out[connectedStarIndex]).Opacity = 0.0;
                }
            }
            if (auto star = StarPos(input, Megahertz(n.ChannelCenterFrequencyInGigahertz()), x, L,
                                    showCount, true, countWide, brush)) {
                out.emplace_back(std::move(*star));
            }
        }
        if (showCount) {
            const auto entry = std::find_if(counts.begin(), counts.end(), [&](const auto& e) {
                return e.first == n.ChannelCenterFrequencyInGigahertz();
            });
            if (entry != counts.end()) {
                const int count = entry->second;
                // Three digits at size 12 would be 25.2 px wide by the estimate in LabelWidth,
                // more than the box of 24; at size 10 they take 21.
                const double fontSize = count < 100 ? 12.0 : 10.0;
                double numberTop = -18.0;
                if (countWide) {
                    const double ringTop = FixedMarkTop(-51.0, kRingSize);
                    shapes::Text ring = Glyph(kRingGlyph, {x - 13.0 + L, ringTop}, kRingSize, 26.0,
                                              input.brushes.secondaryForegroundColor);
                    ring.RotationDegrees = 90.0;
                    ring.RotationCenter = {13.0, 13.0};
                    ring.Opacity = 0.6;
                    out.emplace_back(std::move(ring));
                    // The number stands in the ring's middle.
                    numberTop = ringTop + kRingSize / 2.0 - fontSize * 0.7;
                }
                const QString text = countWide ? input.numbers.Whole(count)
                                               : QStringLiteral("(") + input.numbers.Whole(count) +
                                                     QStringLiteral(")");
                out.emplace_back(Label(text, {x - 12.0 + L, numberTop}, 24.0,
                                       input.brushes.secondaryForegroundColor, fontSize));
            }
        }
    }

    // Empty content stays empty, because Build takes a count of zero as the sign to show the text
    // that no networks were found.
    if (!out.empty() && !input.bandChannels.empty()) {
        const bool low = s.frequencyIsLowBand;
        const bool labelEmpty = low ? g.Q > 6.0 : g.Q > 1.5;
        const double t2 = low ? 6.0 : 3.0;
        if (labelEmpty || starMark) {
            for (const double channel : input.bandChannels) {
                const std::int32_t fk = Megahertz(channel);
                // These channels already have a number from a drawn network.
                if (std::find(drawnFrequencies.begin(), drawnFrequencies.end(), fk) !=
                    drawnFrequencies.end()) {
                    continue;
                }
                const double xk = g.X(fk / 1000.0, kTwentyMhzBandwidth);
                bool show = false;
                std::optional<shapes::Text> star;
                if (starMark) {
                    star = StarPos(input, fk, xk, L, showCount, false, countWide,
                                   input.brushes.starColor);
                }
                if (star) {
                    out.emplace_back(std::move(*star));
                    show = true;
                } else {
                    // On the high band, between 1.5 and 3 px per MHz only channels with a table
                    // width of 22 get a number; above 3 all do. On the low band both thresholds
                    // are 6, so the width makes no difference. A channel with a star gets its
                    // number at any scale.
                    show = labelEmpty && model.channelTable.GetBandwidth(fk) == 22;
                }
                if (show || g.Q > t2) {
                    out.emplace_back(
                        Label(input.numbers.Whole(model.channelTable.Resolve(fk, s.lastLocation)),
                              {xk - 12.0 + L, 0.0}, 24.0, input.brushes.secondaryForegroundColor,
                              12.0, FontWeights::Normal, TextAlignment::Center, g.minFade));
                    channelLabels.push_back({out.size() - 1, rankOf(fk)});
                }
            }
        }
    }
    // Has to come last, when every channel number is in the list, or a later one could still run
    // into a kept one.
    HideCollidingChannelLabels(out, std::move(channelLabels));
    return content;
}

QString TimeMarkerText(std::int64_t ageMs, const Texts& texts,
                       const Tolvane::NumberFormat& numbers) {
    // Milliseconds are dropped. An age of 65000 gives 1 minute and "05" seconds; below a minute
    // the minutes and the leading zero are left out. That zero goes through the number format too,
    // so it has the same digits as the rest.
    const std::int64_t totalSeconds = ageMs / 1000;
    const std::int64_t minutes = (totalSeconds / 60) % 60;
    const std::int64_t seconds = totalSeconds % 60;
    QString text;
    if (minutes > 0) {
        text = numbers.Whole(minutes) + texts.minuteUnit + QStringLiteral(" ");
        if (seconds <= 9) {
            text += numbers.Whole(0);
        }
    }
    text += numbers.Whole(seconds) + texts.secondUnit + QStringLiteral(" ") + texts.ago;
    return text;
}

namespace {

// Values shared by all lines of one picture. It refers to the caller's Input and Geometry and must
// not outlive them.
struct LineContext {
    const Input& input;
    const Geometry& g;
    std::int64_t refTimeMs;
    double ref;
    double pixelsPerMs;
    double minRssi;
};

// Samples weaker than the lower border stand on the bottom line.
double SampleY(const LineContext& ctx, double value) {
    // Measured from 0 dBm downwards; the canvas is shifted up by the lower limit to match. At 4 px
    // per dB and a limit of -100, a level of -60 gives 240, and with the shift of -400 it stands
    // 160 px above the bottom line.
    return -std::max(value, ctx.minRssi) * ctx.g.P1;
}

double SampleX(const LineContext& ctx, std::int64_t timeMs) {
    // The reference time is at the right edge and older samples lie to the left. With W = 1000, A
    // = 344 and a history of 10 minutes, a sample 5 minutes old is at 1000 - 328 = 672.
    return ctx.g.W - static_cast<double>(ctx.refTimeMs - timeMs) * ctx.pixelsPerMs;
}

// Expects j from StartIndex, which makes sure that it is a valid index into both lists and that
// its sample is no gap.
shapes::Group CreateGraphPolyLine(const LineContext& ctx, bool isConnected, std::size_t j,
                                  const platform::Brush& brush, const QString& name,
                                  const std::vector<double>& dbm,
                                  const std::vector<QDateTime>& times) {
    const Input& input = ctx.input;
    const Settings& s = input.settings;
    const Geometry& g = ctx.g;
    shapes::Group canvas;
    const double base = std::abs(ctx.minRssi) * g.P1;
    canvas.Offset = {0.0, -base};
    const platform::Brush& colour = isConnected ? input.brushes.primaryColor : brush;

    std::vector<QPointF> points;
    points.reserve(dbm.size() - j + 1);
    const std::size_t last = dbm.size() - 1;
    for (std::size_t k = j; k < last && k < times.size(); ++k) {
        // Gap markers are skipped without breaking the line, so the samples on either side are
        // joined directly.
        if (dbm[k] <= 0.0) {
            points.emplace_back(SampleX(ctx, times[k].toMSecsSinceEpoch()), SampleY(ctx, dbm[k]));
        }
    }
    // The last sample is put at the right edge whatever its time, so that the line reaches the end
    // of the graph.
    if (dbm[last] <= 0.0) {
        points.emplace_back(g.W, SampleY(ctx, dbm[last]));
    }
    const double xj = SampleX(ctx, times[j].toMSecsSinceEpoch());
    const double yj = SampleY(ctx, dbm[j]);

    if (isConnected) {
        shapes::Polyline area;
        // The outline goes from the lower right to the lower left corner and then along the
        // samples; y = base is the bottom line on the shifted canvas.
        area.Points.reserve(points.size() + 2);
        area.Points.emplace_back(g.W, base);
        area.Points.emplace_back(xj, base);
        area.Points.insert(area.Points.end(), points.begin(), points.end());
        area.Fill = input.brushes.primaryColor;
        area.Opacity = 0.2;
        canvas.Children.emplace_back(std::move(area));
        if (!s.showNetworkId) {
            canvas.Children.emplace_back(Glyph(kConnectedGlyph, {xj - 28.0, yj - 10.0}, kIconSize,
                                               20.0, input.brushes.primaryColor));
        }
    }
    if (s.showNetworkId) {
        canvas.Children.emplace_back(Label(name, {xj - 1024.0 - 8.0, yj - 11.25}, 1024.0, colour,
                                           12.0,
                                           isConnected ? FontWeights::Bold : FontWeights::Normal,
                                           TextAlignment::Right, s.useFadingGraphs ? 1.0 : 0.6));
    }
    shapes::Polyline line;
    line.Points = std::move(points);
    line.Stroke = colour;
    line.StrokeThickness = isConnected ? 2.0 : 1.0;
    canvas.Children.emplace_back(std::move(line));

    if (!isConnected && s.useFadingGraphs) {
        const double range = std::abs(ctx.ref - ctx.minRssi);
        // The whole line has one opacity, taken from the level at its start and not from the
        // latest sample.
        const double vj = std::max(dbm[j], ctx.minRssi);
        canvas.Opacity =
            range > 0.0 ? Clamp01(1.0 - std::max(ctx.ref - vj, 0.0) * g.fade / range) : 1.0;
    }
    return canvas;
}

// Enough samples for a line: two, or three when the last is a gap marker.
bool HasLineSamples(const NetworkItem& n) {
    const auto& dbm = n.Dbm();
    if (n.TimeOffset().empty() || dbm.empty()) {
        return false;
    }
    return dbm.back() > 0.0 ? dbm.size() >= 3 : dbm.size() >= 2;
}

// The first sample younger than the history's length that is no gap marker.
std::optional<std::size_t> StartIndex(const LineContext& ctx, const NetworkItem& n) {
    const double maxMinutes = ctx.input.model->maxMinutes;
    if (!(maxMinutes > 0.0)) {
        return std::nullopt;
    }
    const auto& times = n.TimeOffset();
    const auto& dbm = n.Dbm();
    const double maxMs = maxMinutes * 60000.0;
    // The last time is left out, so a line does not start at its final entry. The list must not be
    // empty, as the subtraction would wrap around; callers check HasLineSamples first.
    const std::size_t end = std::min(times.size() - 1, dbm.size());
    for (std::size_t k = 0; k < end; ++k) {
        const double age = static_cast<double>(ctx.refTimeMs - times[k].toMSecsSinceEpoch());
        if (age < maxMs && dbm[k] <= 0.0) {
            return k;
        }
    }
    return std::nullopt;
}

} // namespace

LinesOverTime CreateLinesOverTime(const Input& input, const Geometry& g) {
    LinesOverTime result;
    const NetworkData& model = *input.model;
    const NetworkItem& c = *input.connected;
    const Settings& s = input.settings;
    const double minRssi = model.minRssi;
    std::int64_t refTimeMs = input.now.toMSecsSinceEpoch();
    double ref = kGapMarker;
    std::int64_t oldestMs = 0;

    // The connected network sets both references if it has a history: its first level for the
    // fading and its last time for the right edge.
    if (!c.Dbm().empty()) {
        ref = c.Dbm().front();
        if (!c.TimeOffset().empty()) {
            refTimeMs = c.TimeOffset().back().toMSecsSinceEpoch();
        }
    }
    // Reached when the connected network has no history or its history starts with a gap. The
    // strongest first level of the other networks then serves for the fading, and the earliest of
    // their last times may move the right edge back.
    if (!input.networks.empty() && ref >= 0.0) {
        ref = minRssi;
        for (const Row& n : input.networks) {
            if (!n || SameDeviceAsConnected(model, c, *n) || n->Dbm().empty()) {
                continue;
            }
            // A leading gap marker is no level to fade against.
            if (n->Dbm().front() <= 0.0) {
                ref = std::max(n->Dbm().front(), ref);
            }
            if (!n->TimeOffset().empty()) {
                refTimeMs =
                    std::min<std::int64_t>(refTimeMs, n->TimeOffset().back().toMSecsSinceEpoch());
            }
        }
    }
    const double maxMinutes = model.maxMinutes;
    const double pixelsPerMs = maxMinutes > 0.0 ? (g.W - g.A) / (maxMinutes * 60000.0) : 0.0;
    const LineContext ctx{input, g, refTimeMs, ref, pixelsPerMs, minRssi};

    const auto addLine = [&](const NetworkItem& n, bool isConnected) {
        // Counted before the start is looked up: a network whose samples are all too old adds no
        // line, but still keeps the text for an empty graph away.
        ++result.drawn;
        const std::optional<std::size_t> j = StartIndex(ctx, n);
        if (!j) {
            return;
        }
        result.lines.Children.emplace_back(
            CreateGraphPolyLine(ctx, isConnected, *j, n.ProgressbarColor(), NameOf(n, s.showBssid),
                                n.Dbm(), n.TimeOffset()));
        // Keeps the greatest age at which a line starts, which is where the time marker goes.
        oldestMs =
            std::max<std::int64_t>(oldestMs, refTimeMs - n.TimeOffset()[*j].toMSecsSinceEpoch());
    };

    for (const Row& row : input.networks) {
        if (!row || SameDeviceAsConnected(model, c, *row) ||
            row->IsLowBand() != s.frequencyIsLowBand || !HasLineSamples(*row) ||
            !row->FilterApplied()) {
            continue;
        }
        addLine(*row, false);
    }
    if (c.IsLowBand() == s.frequencyIsLowBand && HasLineSamples(c)) {
        addLine(c, true);
    }

    if (oldestMs > 0 && pixelsPerMs > 0.0) {
        const double x = g.W - static_cast<double>(oldestMs) * pixelsPerMs;
        shapes::Group marker;
        marker.Offset = {x, 0.0};
        shapes::Line line;
        line.From = {0.0, 0.0};
        line.To = {0.0, -g.H - 12.0};
        line.Stroke = input.brushes.secondaryColor;
        line.StrokeDashArray = {4.0};
        line.StrokeThickness = 1.0;
        marker.Children.emplace_back(std::move(line));
        result.timeLine = std::move(marker);
        result.timeLabel =
            Label(TimeMarkerText(oldestMs, input.texts, input.numbers), {x - 50.0, 0.0}, 100.0,
                  input.brushes.secondaryColor, 12.0, FontWeights::Bold);
    }
    return result;
}

Drawing Build(const Input& input) {
    Drawing drawing;
    const Geometry g = ComputeGeometry(input);
    drawing.geometry = g;
    drawing.grid = BuildGrid(input, g);

    // The bottom line and the band label close every drawing.
    shapes::Group bottomLine;
    bottomLine.Children.emplace_back(
        HorizontalLine(g.W, input.brushes.primaryForegroundColor, 1.0));
    drawing.frame.emplace_back(std::move(bottomLine));
    const QString band = input.numbers.General(input.settings.frequencyIsLowBand ? 2.4 : 5.0);
    drawing.frame.emplace_back(Label(band + QStringLiteral(" GHz"), {0.0, 0.0}, g.m + 60.0,
                                     input.brushes.primaryForegroundColor, 12.0, FontWeights::Bold,
                                     TextAlignment::Right));

    if (!input.firstStartDone) {
        drawing.replacesCurves = false;
        return drawing;
    }
    if (!g.scaleValid) {
        // Without a scale nothing can stand at a height; the layer keeps its frame alone.
        return drawing;
    }
    // Despite its name, this setting selects the lines over time; the curves by channel are the
    // other branch.
    if (input.settings.channelIsGraphView) {
        LinesOverTime lines = CreateLinesOverTime(input, g);
        drawing.drawn = lines.drawn;
        drawing.curves.emplace_back(std::move(lines.lines));
        if (lines.timeLine) {
            drawing.curves.emplace_back(std::move(*lines.timeLine));
            // Label and line are set together in CreateLinesOverTime, so the check of the line
            // covers both.
            drawing.curves.emplace_back(std::move(*lines.timeLabel));
        }
    } else {
        if (!g.axisValid) {
            return drawing;
        }
        shapes::Group content = CreateParabolas(input, g);
        // Counted before the line of the other band is added, so that this line alone does not
        // suppress the text that no networks were found.
        drawing.drawn = static_cast<int>(content.Children.size());
        if (auto line = OtherBandLine(input, g)) {
            content.Children.emplace_back(std::move(*line));
        }
        drawing.curves.emplace_back(std::move(content));
    }
    if (drawing.drawn == 0) {
        // Centred in the graph's width, half-way up.
        drawing.curves.emplace_back(Label(input.texts.noNetworksFound, {0.0, -g.H / 2.0 - 8.0}, g.W,
                                          input.brushes.secondaryColor, 12.0, FontWeights::Bold));
    }
    return drawing;
}

} // namespace Tolvane::ChannelGraph
