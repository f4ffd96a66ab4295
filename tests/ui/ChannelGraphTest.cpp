/*
 * Checks the drawing lists that the ChannelGraph functions compute, without painting a window. A
 * shared fixture holds one complete input (size, settings, networks, texts, fixed time). Each test
 * changes the few fields it is about, calls a function from ComputeGeometry up to Build, and takes
 * the returned shapes apart by position and type. Expected numbers are worked out by hand from a
 * graph of 800 by 300 with dBm borders of -100 and -10, unless a case sets others. The order of
 * children inside a returned group is part of what is tested, so a shape added in front of another
 * moves the indices used here.
 */
#include "ui/ChannelGraph.h"
#include "wifi/RowsTestSupport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Connectivity::WiFi::NetworkItem;
using platform::Visibility;
namespace shapes = platform::ui::shapes;
namespace CG = Tolvane::ChannelGraph;

// Marks a sample with no reading in a dBm history. The tests expect such an entry to add no point
// to a line, and not to count towards the two samples a line needs.
constexpr double kGap = std::numeric_limits<double>::max();

// Builds a network that passes the drawing conditions: visible, accepted by the filter and, by
// default, on the low band. A test for a skipped network therefore has to spoil just one property.
// The width of 22 is the same one the tests pass to Geometry::X, so positions worked out by hand
// agree with the drawn curve.
std::shared_ptr<NetworkItem> Row(const QString& ssid, const QString& bssid, int channel, double ghz,
                                 double dbm, bool lowBand = true) {
    auto row = std::make_shared<NetworkItem>();
    row->SetSsid(ssid);
    row->SetBssid(bssid);
    row->SetChannelNumber(channel);
    row->SetChannelCenterFrequencyInGigahertz(ghz);
    row->SetChannelBandwidth(22);
    row->SetNetworkRssiInDecibelMilliwatts(dbm);
    row->SetIsLowBand(lowBand);
    row->SetIsNotOutOfRange(Visibility::Visible);
    row->SetFilterApplied(true);
    row->SetUptime(std::chrono::seconds(1000));
    row->SetProgressbarColor(platform::MakeBrush({0xFF, 0x10, 0x20, 0x30}));
    return row;
}

// Base of all graph tests. Derived fixtures and tests change `in` and `model` first and ask for
// shapes afterwards, since nothing is cached: each Content() call computes geometry and curves
// again from the current input.
class ChannelGraphTest : public ::testing::Test {
protected:
    ChannelGraphTest() {
        in.width = 800;
        in.height = 300;
        // The input only borrows the model through this pointer, so tests can go on changing
        // minRssi, maxRssi or maxMinutes on the model and the next computation sees it.
        in.model = model.get();
        in.settings.lastLocation = QStringLiteral("US");
        // An empty item, not a null pointer, stands for "not connected". It gets no curve, so the
        // first child of the content belongs to the first drawn entry of in.networks.
        in.connected = std::make_shared<NetworkItem>();
        in.numbers = Tolvane::NumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
        // A fixed moment instead of the clock: sample ages are subtracted from it, so positions on
        // the time axis are the same on each run.
        in.now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        in.texts = {QStringLiteral("NO NETWORKS"), QStringLiteral("m"), QStringLiteral("s"),
                    QStringLiteral("ago")};
        // The five brushes differ in one component, so a shape that took the wrong one fails the
        // comparison with in.brushes.
        in.brushes = {platform::MakeBrush({0xFF, 1, 0, 0}), platform::MakeBrush({0xFF, 2, 0, 0}),
                      platform::MakeBrush({0xFF, 3, 0, 0}), platform::MakeBrush({0xFF, 4, 0, 0}),
                      platform::MakeBrush({0xFF, 5, 0, 0})};
        // Eleven channels, 2.412 to 2.462 GHz in steps of 5 MHz. Counting in whole MHz and
        // dividing once gives the same double as the literals used in the Row calls; adding 0.005
        // repeatedly would gather rounding errors and no longer compare equal.
        for (int mhz = 2412; mhz <= 2462; mhz += 5) {
            in.bandChannels.push_back(mhz / 1000.0);
        }
    }

    void Connect(const std::shared_ptr<NetworkItem>& row) { in.connected = row; }

    shapes::Group Content() { return CG::CreateParabolas(in, CG::ComputeGeometry(in)); }

    // Owns the model that in.model points to. Declared before `in`, it is destroyed after it, so
    // the borrowed pointer stays valid for the whole life of the input.
    std::unique_ptr<Connectivity::WiFi::NetworkData> model = rows_test::MakeNetworkData();
    CG::Input in;
};

// Texts of a list of shapes (glyphs by their code point), in order.
std::vector<const shapes::Text*> Texts(const std::vector<shapes::Shape>& list) {
    // Only the given level is searched; texts inside nested groups are not found. The pointers
    // lead into the caller's list, so that list must be kept in a variable: calling this on the
    // children of a temporary Content() result would leave them dangling.
    std::vector<const shapes::Text*> texts;
    for (const auto& shape : list) {
        if (const auto* text = std::get_if<shapes::Text>(&shape)) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Returns the first match, or null when there is none. Where the same text can occur twice, as
// with a channel number and a network count, CountText is the one to use.
const shapes::Text* FindText(const std::vector<shapes::Shape>& list, const QString& content) {
    for (const shapes::Text* text : Texts(list)) {
        if (text->Content == content) {
            return text;
        }
    }
    return nullptr;
}

int CountText(const std::vector<shapes::Shape>& list, const QString& content) {
    int n = 0;
    for (const shapes::Text* text : Texts(list)) {
        n += text->Content == content ? 1 : 0;
    }
    return n;
}

// Declared ahead because the two call each other: AllFinite visits each shape with FiniteCheck,
// and FiniteCheck goes back to AllFinite for the children of a group.
bool AllFinite(const std::vector<shapes::Shape>& list);

// Visitor with one overload per kind of shape. std::visit needs a match for each alternative of
// the variant, so a new kind of shape does not compile here until it has its own check. An opacity
// of NaN is refused too, because both comparisons with it are false.
struct FiniteCheck {
    bool ok(QPointF p) const { return std::isfinite(p.x()) && std::isfinite(p.y()); }
    bool operator()(const shapes::Line& l) const {
        return ok(l.From) && ok(l.To) && l.Opacity >= 0 && l.Opacity <= 1;
    }
    bool operator()(const shapes::Polyline& p) const {
        for (const QPointF& point : p.Points) {
            if (!ok(point)) {
                return false;
            }
        }
        return p.Opacity >= 0 && p.Opacity <= 1;
    }
    bool operator()(const shapes::Path& p) const { return ok(p.StartPoint); }
    bool operator()(const shapes::Text& t) const {
        return ok(t.Position) && t.Opacity >= 0 && t.Opacity <= 1;
    }
    bool operator()(const shapes::Group& g) const {
        return ok(g.Offset) && g.Opacity >= 0 && g.Opacity <= 1 && AllFinite(g.Children);
    }
};

bool AllFinite(const std::vector<shapes::Shape>& list) {
    for (const auto& shape : list) {
        if (!std::visit(FiniteCheck{}, shape)) {
            return false;
        }
    }
    return true;
}

// ---- Geometry ----

struct GeometryCase {
    // Becomes part of the test's name through the generator at the end of the table. GoogleTest
    // takes only letters, digits and underscores there, and the names in one table must differ.
    const char* name;
    double width;
    const char* region;
    bool lowBand;
    bool names;
    // Expected values, named like the members of Geometry they are compared with. At width 800, L
    // = 120 and U = 800 - 120 - 36 = 644; S is U divided by the band's span in GHz, 644 / 0.072 =
    // 8944.44 for the US low band.
    double m, U, L, S, Q, A;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class GeometryTest : public ChannelGraphTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryTest, QuantitiesOfTheWorkedExamples) {
    const GeometryCase& c = GetParam();
    in.width = c.width;
    in.settings.lastLocation = QString::fromLatin1(c.region);
    in.settings.frequencyIsLowBand = c.lowBand;
    in.settings.showNetworkId = c.names;
    const CG::Geometry g = CG::ComputeGeometry(in);
    EXPECT_DOUBLE_EQ(g.m, c.m);
    EXPECT_NEAR(g.U, c.U, 1e-9);
    EXPECT_DOUBLE_EQ(g.L, c.L);
    EXPECT_NEAR(g.S, c.S, 0.01);
    EXPECT_NEAR(g.Q, c.Q, 0.001);
    EXPECT_DOUBLE_EQ(g.A, c.A);
    // Pixels per dB. Height and borders are the same in the whole table, so this does not depend
    // on the case: 300 px over the 90 dB between -10 and -100. The second factor is twice as large
    // because a quadratic Bezier curve reaches only half the height of its control point.
    EXPECT_NEAR(g.P1, 300.0 / 90.0, 1e-9);
    EXPECT_NEAR(g.rssiHightFactor, 600.0 / 90.0, 1e-9);
}

// 719 and 720 stand on both sides of the change of margins: m goes from 0 to 24 and L from 72 to
// 120, so the wider window has the smaller axis (U = 635 against 564). The pair with and without
// names shows that names change only A, by 200 px, and leave the axis alone.
INSTANTIATE_TEST_SUITE_P(
    Table, GeometryTest,
    ::testing::Values(
        GeometryCase{"US24", 800, "US", true, true, 24, 644, 120, 8944.44, 12.88, 344},
        GeometryCase{"US24NoNames", 800, "US", true, false, 24, 644, 120, 8944.44, 12.88, 144},
        GeometryCase{"All24", 800, "All", true, true, 24, 644, 120, 7853.66, 10.733, 344},
        GeometryCase{"US5", 800, "US", false, true, 24, 644, 120, 965.52, 0.998, 344},
        GeometryCase{"Below720", 719, "US", true, true, 0, 635, 72, 8819.44, 12.7, 240},
        GeometryCase{"At720", 720, "US", true, true, 24, 564, 120, 7833.33, 11.28, 344},
        GeometryCase{"Narrow", 400, "US", true, true, 0, 316, 72, 4388.89, 6.32, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelGraphTest, ChannelSixIsACurveAtItsPlaceOnTheAxis) {
    const auto row = Row("Six", "AA:00:00:00:00:06", 6, 2.437, -50);
    in.networks = {row};
    const CG::Geometry g = CG::ComputeGeometry(in);
    // (2.437 + 0.011 - 2.412) x 8944.44 = 322, the middle of the 644 px axis. X does not include
    // the left margin; the curve's offset below is 322 + L = 442.
    EXPECT_NEAR(g.X(2.437, 22), 322.0, 1e-9);
    const shapes::Group content = Content();
    // std::get throws when the shape is of another kind, and at() when there is none, so a changed
    // order of children fails the test instead of reading something else.
    const auto& curve = std::get<shapes::Group>(content.Children.at(0));
    EXPECT_NEAR(curve.Offset.x(), 442.0, 1e-9);
    const auto& area = std::get<shapes::Path>(curve.Children.at(0));
    // Points inside the curve are relative to its offset, the channel's centre. 22 MHz x 8944.44
    // px per GHz = 196.778 px, half of it on each side.
    EXPECT_NEAR(area.StartPoint.x(), -196.778 / 2, 1e-3);
    const auto& bezier = std::get<shapes::QuadraticBezierSegment>(area.Segments.at(0));
    // The control point, not the peak: -50 dBm is 50 dB above the lower border, and 50 x 600 / 90
    // = 333.333. The curve itself rises to half of that, 166.667, which is where the trapezoid's
    // flat top is expected further down. Y is negative because upwards is negative from the bottom
    // line.
    EXPECT_NEAR(bezier.Point1.y(), -333.333, 1e-3);
    EXPECT_NEAR(bezier.Point2.x(), 196.778 / 2, 1e-3);
    EXPECT_EQ(area.Fill, row->ProgressbarColor());
    EXPECT_DOUBLE_EQ(area.Opacity, 0.2);
    // The number is a child of the content and not of the curve's group, so its position includes
    // the left margin: 442 less half of its 24 px box is 430.
    const shapes::Text* label = FindText(content.Children, QStringLiteral("6"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->Position.x(), 430.0, 1e-9);
    EXPECT_DOUBLE_EQ(label->Width, 24.0);

    in.settings.useTrapezoid = true;
    const shapes::Group trapezoids = Content();
    const auto& trapezoid = std::get<shapes::Group>(trapezoids.Children.at(0));
    const auto& outline = std::get<shapes::Polyline>(trapezoid.Children.at(1));
    ASSERT_EQ(outline.Points.size(), 4u);
    // The flat top ends 2.5 MHz inside the foot of the shape: 98.389 - 0.0025 x 8944.44 = 76.028.
    EXPECT_NEAR(outline.Points[2].x(), 76.028, 1e-3);
    EXPECT_NEAR(outline.Points[2].y(), -166.667, 1e-3);
}

// A network whose width the platform reports is drawn over the block it occupies: its curve
// starts where the 20 MHz curve of the block's first channel starts and ends where that of its
// last channel ends, its range text names the block, and its channel number stays the primary
// channel's, at the primary's place.
TEST_F(ChannelGraphTest, AReportedWidthIsDrawnOverTheBlockItOccupies) {
    // Primary and block ends are in MHz. `secondary` is the side of the second 20 MHz channel for
    // a 40 MHz network, -1 below and 1 above; the 5 GHz cases leave it 0 and the block follows
    // from the primary channel alone. So 80 MHz on channel 36 and on channel 48 give the same
    // block, 5180 to 5240, whose edges lie 10 MHz further out: 5.170 to 5.250.
    struct Case {
        const char* name;
        int primary, width, secondary;
        int first, last; // 20 MHz channels at the block's ends (MHz)
        const char* range;
    };
    const Case cases[] = {
        {"80 on 36", 5180, 80, 0, 5180, 5240, "(5.170-5.250)"},
        {"80 on 48", 5240, 80, 0, 5180, 5240, "(5.170-5.250)"},
        {"40 on 40", 5200, 40, 0, 5180, 5200, "(5.170-5.210)"},
        {"160 on 36", 5180, 160, 0, 5180, 5320, "(5.170-5.330)"},
        {"80 on 157", 5785, 80, 0, 5745, 5805, "(5.735-5.815)"},
        {"40 on 6, secondary below", 2437, 40, -1, 2417, 2437, "(2.407-2.447)"},
        {"40 on 1, secondary above", 2412, 40, 1, 2412, 2432, "(2.402-2.442)"},
        {"20 on 6", 2437, 20, 0, 2437, 2437, "(2.427-2.447)"},
        {"no width read", 2437, 0, 0, 2437, 2437, "(2.427-2.447)"},
    };
    // Channel and frequency start as 0 on purpose: ApplyChannel has to fill them in from the
    // platform's entry, which gives its frequency in kilohertz. The entry is what the cases vary,
    // so the path from a reported width to the drawn curve is tested as a whole.
    const auto made = [this](int megahertz, int width, int secondary) {
        auto row = Row("N", "AA:00:00:00:00:01", 0, 0.0, -50, megahertz < 3000);
        platform::WiFiAvailableNetwork entry;
        entry.ChannelCenterFrequencyInKilohertz = megahertz * 1000;
        entry.ChannelWidthInMegahertz = width;
        entry.SecondaryChannelOffset = secondary;
        model->ApplyChannel(*row, entry, QStringLiteral("US"));
        return row;
    };
    // Left and right ends of the only curve, and where its channel number stands.
    struct Span {
        double left, right, label;
    };
    // Replaces the networks and the band in the shared input, so each call draws one network alone
    // and the calls do not influence each other. The curve's offset is added to its ends because
    // spans of blocks with different centres are compared.
    const auto span = [this](const std::shared_ptr<NetworkItem>& row) {
        in.networks = {row};
        in.settings.frequencyIsLowBand = row->IsLowBand();
        const shapes::Group content = Content();
        const auto& curve = std::get<shapes::Group>(content.Children.at(0));
        const auto& area = std::get<shapes::Path>(curve.Children.at(0));
        const auto& bezier = std::get<shapes::QuadraticBezierSegment>(area.Segments.at(0));
        const shapes::Text* label =
            FindText(content.Children, QString::number(row->ChannelNumber()));
        return Span{curve.Offset.x() + area.StartPoint.x(), curve.Offset.x() + bezier.Point2.x(),
                    label ? label->Position.x() : -1.0};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = made(c.primary, c.width, c.secondary);
        EXPECT_EQ(row->ChannelBandwidthRangeString(), QString::fromLatin1(c.range));
        // Turns the primary frequency back into a channel number: (2437 - 2407) / 5 = 6 and (5180
        // - 5000) / 5 = 36.
        EXPECT_EQ(row->ChannelNumber(), (c.primary - (c.primary < 3000 ? 2407 : 5000)) / 5);
        // A width of 0 means that none was reported; the network is then treated as 20 MHz wide.
        EXPECT_EQ(row->ChannelBandwidthRounded(), QString::number(c.width == 0 ? 20 : c.width));
        const Span drawn = span(row);
        // The expected ends come from drawing 20 MHz networks on the block's outer channels with
        // the same code, so the test holds for any axis scale and needs no pixel numbers of its
        // own.
        const Span first = span(made(c.first, 20, 0));
        const Span last = span(made(c.last, 20, 0));
        EXPECT_NEAR(drawn.left, first.left, 1e-6);
        EXPECT_NEAR(drawn.right, last.right, 1e-6);
        EXPECT_NEAR(drawn.label, span(made(c.primary, 20, 0)).label, 1e-6);
    }
}

// ---- The dBm grid ----

struct GridCase {
    const char* name;
    double height, minRssi, maxRssi;
    double spacer, row;
    std::vector<int> labels;
};

// Changes the height and the dBm borders, which together decide how many dB one row covers. Rows
// must stay far enough apart for their labels, and each label must still name the level at which
// its line is drawn.
class GridTest : public ChannelGraphTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, RowsAndLabelsStayOnTheCurvesScale) {
    const GridCase& c = GetParam();
    in.height = c.height;
    model->minRssi = c.minRssi;
    model->maxRssi = c.maxRssi;
    const auto rows = CG::BuildGrid(in, CG::ComputeGeometry(in));
    // Stops the test when the number of rows is wrong; the loop indexes the labels by row.
    ASSERT_EQ(rows.size(), c.labels.size());
    const double p1 = c.height / (std::abs(c.minRssi) - std::abs(c.maxRssi));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = std::get<shapes::Group>(rows[i]);
        EXPECT_NEAR(row.Offset.y(), c.spacer + c.row * static_cast<double>(i), 0.01);
        const auto& text = std::get<shapes::Text>(row.Children.at(1));
        EXPECT_EQ(text.Content, QStringLiteral("%1 dBm").arg(c.labels[i]));
        // The label's dBm lies exactly as far below the upper border as its row.
        EXPECT_NEAR(row.Offset.y(), (c.maxRssi - c.labels[i]) * p1, 0.01);
        const auto& line = std::get<shapes::Line>(row.Children.at(0));
        EXPECT_EQ(line.StrokeDashArray, std::vector<double>{4.0});
        EXPECT_DOUBLE_EQ(line.StrokeThickness, 0.5);
    }
}

// In Half, one dB is 150 / 90 = 1.667 px, and rows are 20 dB apart: 33.333 px. The first label,
// -20, lies 10 dB below the border and so at 16.667 px. In Low the step is 40 dB, in OneRow the
// whole 90. The part of the range that does not fill a row goes above the first one: in Remainder
// 85 dB leave 5, so the labels begin at -15. The lower border itself gets no label.
INSTANTIATE_TEST_SUITE_P(
    Table, GridTest,
    ::testing::Values(
        GridCase{
            "Default", 300, -100, -10, 0, 33.333, {-10, -20, -30, -40, -50, -60, -70, -80, -90}},
        GridCase{"Half", 150, -100, -10, 16.667, 33.333, {-20, -40, -60, -80}},
        GridCase{"Low", 50, -100, -10, 5.556, 22.222, {-20, -60}},
        GridCase{
            "UpperZero", 300, -100, 0, 0, 30, {0, -10, -20, -30, -40, -50, -60, -70, -80, -90}},
        // The remainder's spacer is rem x P1 (17.65 px), not rounded down to whole 10 dB.
        GridCase{
            "Remainder", 300, -95, -10, 17.647, 35.294, {-15, -25, -35, -45, -55, -65, -75, -85}},
        GridCase{"OneRow", 20, -100, -10, 0, 20, {-10}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelOpacityCase {
    const char* name;
    double width;
    bool names;
    bool overTime;
    double opacity;
};

class LabelOpacityTest : public ChannelGraphTest,
                         public ::testing::WithParamInterface<LabelOpacityCase> {};

// With names shown, the dBm labels are expected to stay opaque at 800 px, take the fading
// percentage as their opacity at 600 (30 becomes 0.3) and disappear at 400. Without names, 600 px
// leaves them opaque.
TEST_P(LabelOpacityTest, LabelsGiveWayToNames) {
    const LabelOpacityCase& c = GetParam();
    in.width = c.width;
    in.settings.showNetworkId = c.names;
    in.settings.channelIsGraphView = c.overTime;
    in.settings.useFadingGraphsOpacityInPercent = 30;
    const auto rows = CG::BuildGrid(in, CG::ComputeGeometry(in));
    ASSERT_FALSE(rows.empty());
    const auto& text = std::get<shapes::Text>(std::get<shapes::Group>(rows[0]).Children.at(1));
    EXPECT_DOUBLE_EQ(text.Opacity, c.opacity);
}

INSTANTIATE_TEST_SUITE_P(Table, LabelOpacityTest,
                         ::testing::Values(LabelOpacityCase{"NoNames", 600, false, true, 1.0},
                                           LabelOpacityCase{"WideNames", 800, true, false, 1.0},
                                           LabelOpacityCase{"MidNames", 600, true, false, 0.3},
                                           LabelOpacityCase{"NarrowOverTime", 400, true, true,
                                                            0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Which networks get a curve ----

struct SkipCase {
    const char* name;
    // Applied to a network that would otherwise be drawn, so that each case proves one reason for
    // skipping it.
    std::function<void(NetworkItem&)> change;
    // Another SSID of the connected access point still counts on its channel.
    bool counted = false;
};

class SkipTest : public ChannelGraphTest, public ::testing::WithParamInterface<SkipCase> {};

// The connected network is always drawn and the other never; the BSSIDs differ only in the last
// digit. That alone does not make them one device for the graph, since the other cases fail for
// their own reason: the SameDevice case also moves the second network to the connected one's
// frequency.
TEST_P(SkipTest, ASkippedNetworkGetsNoCurveLabelOrCount) {
    in.settings.showNetworkCountPerChannelInGraph = true;
    in.settings.showNetworkId = true;
    // No labels of empty channels in the way.
    in.bandChannels.clear();
    const auto connected = Row("Home", "A4:2B:B0:11:52:7D", 1, 2.412, -50);
    Connect(connected);
    auto other = Row("Other", "A4:2B:B0:11:52:7E", 11, 2.462, -60);
    GetParam().change(*other);
    in.networks = {other};
    const shapes::Group content = Content();
    EXPECT_EQ(CountText(content.Children, QStringLiteral("11")), 0);
    EXPECT_EQ(FindText(content.Children, QStringLiteral("Other")), nullptr);
    EXPECT_NE(FindText(content.Children, QStringLiteral("Home")), nullptr);
    // Only the connected network's curve.
    int curves = 0;
    // Among the direct children, curves are the groups here, while channel numbers, names and
    // counts are texts.
    for (const auto& shape : content.Children) {
        curves += std::holds_alternative<shapes::Group>(shape) ? 1 : 0;
    }
    EXPECT_EQ(curves, 1);
    // The connected network's channel label, and a count only for the same device.
    EXPECT_EQ(CountText(content.Children, QStringLiteral("1")), GetParam().counted ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkipTest,
    ::testing::Values(
        SkipCase{"OtherBand", [](NetworkItem& n) { n.SetIsLowBand(false); }},
        SkipCase{"AtLowerBorder",
                 [](NetworkItem& n) { n.SetNetworkRssiInDecibelMilliwatts(-100); }},
        SkipCase{"OutOfRange", [](NetworkItem& n) { n.SetIsNotOutOfRange(Visibility::Collapsed); }},
        SkipCase{"FilteredOut", [](NetworkItem& n) { n.SetFilterApplied(false); }},
        // Another SSID of the connected access point on its channel.
        SkipCase{"SameDevice",
                 [](NetworkItem& n) { n.SetChannelCenterFrequencyInGigahertz(2.412); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Fading ----

TEST_F(ChannelGraphTest, CurvesFadeAgainstTheStrongestOrTheConnected) {
    in.settings.useFadingGraphs = true;
    in.settings.showNetworkId = true;
    in.settings.useFadingGraphsOpacityInPercent = 30;
    in.networks = {Row("Strong", "00:00:00:00:00:01", 1, 2.412, -40),
                   Row("Weak", "00:00:00:00:00:02", 11, 2.462, -70)};
    auto content = Content();
    EXPECT_DOUBLE_EQ(std::get<shapes::Group>(content.Children.at(0)).Opacity, 1.0);
    // The search starts behind the first curve because its texts may stand between the two groups.
    // The iterator leads into `content` and is not valid any more once that is assigned again
    // further down.
    const auto weak =
        std::find_if(content.Children.begin() + 1, content.Children.end(),
                     [](const auto& s) { return std::holds_alternative<shapes::Group>(s); });
    // The reference at -40 is 60 dB above the lower border and the weak network 30 dB below it.
    // With a minimum of 0.3 the opacity is 1 - 30 x 0.7 / 60 = 0.65.
    EXPECT_NEAR(std::get<shapes::Group>(*weak).Opacity, 1.0 - 30 * 0.7 / 60, 1e-9);
    // A name label fades with its curve.
    const shapes::Text* weakName = FindText(content.Children, QStringLiteral("Weak"));
    ASSERT_NE(weakName, nullptr);
    EXPECT_DOUBLE_EQ(weakName->Opacity, std::get<shapes::Group>(*weak).Opacity);

    // With the connected network drawn, its signal is the reference: stronger ones stay opaque.
    Connect(Row("Home", "A4:2B:B0:11:52:7D", 6, 2.437, -50));
    content = Content();
    std::vector<double> opacities;
    for (const auto& shape : content.Children) {
        if (const auto* group = std::get_if<shapes::Group>(&shape)) {
            opacities.push_back(group->Opacity);
        }
    }
    ASSERT_EQ(opacities.size(), 3u);
    EXPECT_DOUBLE_EQ(opacities[0], 1.0); // connected
    EXPECT_DOUBLE_EQ(opacities[1], 1.0); // -40: stronger than the reference
    // The reference is now -50, which is 50 dB above the border, and the weak network lies 20 dB
    // below it: 1 - 20 x 0.7 / 50 = 0.72. The same network is less faded than before because its
    // reference is weaker.
    EXPECT_NEAR(opacities[2], 1.0 - 20 * 0.7 / 50, 1e-9);
}

// ---- Stars and counts ----

struct StarCase {
    const char* name;
    bool hideRatingPane;
    bool showCount;
    double width;
    int sharedNetworks; // other networks on the connected (and recommended) channel
    // Top edge, measured from the bottom line with negative values upwards.
    double starTop;     // NaN: no star
    QString countText;
};

class StarTest : public ChannelGraphTest, public ::testing::WithParamInterface<StarCase> {};

// The star moves up to make room for the count: from -32.5 without one to -61.5 above a wide
// count, and to -44.5 above the narrow form in brackets. The count leaves out the connected
// network, so two shared networks give "2". With the rating pane open there is no star, while the
// count stays.
TEST_P(StarTest, TheRecommendedChannelsStarStandsAboveItsCount) {
    const StarCase& c = GetParam();
    in.width = c.width;
    in.settings.hideRatingPane = c.hideRatingPane;
    in.settings.showRecommendChannelInGraph = true;
    in.settings.showNetworkCountPerChannelInGraph = c.showCount;
    in.recommendedFrequency = 2.437;
    Connect(Row("Home", "A4:2B:B0:11:52:7D", 6, 2.437, -50));
    for (int i = 0; i < c.sharedNetworks; ++i) {
        in.networks.push_back(Row(QStringLiteral("N%1").arg(i),
                                  QStringLiteral("10:00:00:00:00:%1").arg(i, 2, 10, QChar('0')), 6,
                                  2.437, -60));
    }
    const auto content = Content();
    std::vector<const shapes::Text*> stars;
    for (const shapes::Text* text : Texts(content.Children)) {
        // A star with opacity 0 does not count as shown.
        if (text->Content == QString(QChar(0xE0B4)) && text->Opacity > 0) {
            stars.push_back(text);
        }
    }
    // NaN compares unequal to everything, itself included, so "no star" has to be recognised with
    // isnan.
    if (std::isnan(c.starTop)) {
        EXPECT_TRUE(stars.empty());
    } else {
        ASSERT_EQ(stars.size(), 1u);
        EXPECT_DOUBLE_EQ(stars[0]->Position.y(), c.starTop);
        EXPECT_EQ(stars[0]->Foreground, in.brushes.primaryColor);
        EXPECT_DOUBLE_EQ(stars[0]->Height, 20.0);
    }
    if (!c.countText.isEmpty()) {
        EXPECT_NE(FindText(content.Children, c.countText), nullptr);
    }
}

// The width of 434 is chosen for its Q: U = 434 - 84 = 350, and at the US low band's ratio of
// 12.88 to 644 this makes Q = 7.0.
INSTANTIATE_TEST_SUITE_P(
    Table, StarTest,
    ::testing::Values(StarCase{"PaneNotMinimised", false, true, 800, 1, NAN, QStringLiteral("1")},
                      // Fixed-size marks stand centred between their margin and the bottom line.
                      StarCase{"NoCount", true, false, 800, 0, -32.5, {}},
                      StarCase{"WideCount", true, true, 800, 2, -61.5, QStringLiteral("2")},
                      // Q = 7.0: counts as "(n)", the star lower.
                      StarCase{"NarrowCount", true, true, 434, 1, -44.5, QStringLiteral("(1)")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelGraphTest, CountsRingsAndEmptyChannels) {
    in.settings.showNetworkCountPerChannelInGraph = true;
    // One hundred networks make a count of three digits, which is expected in the smaller font
    // size of 10. The loop index goes into the BSSID as two hexadecimal digits to give each
    // network its own address.
    for (int i = 0; i < 100; ++i) {
        in.networks.push_back(Row(
            "Crowd", QStringLiteral("20:00:00:00:%1:00").arg(i, 2, 16, QChar('0')), 6, 2.437, -70));
    }
    in.networks.push_back(Row("Lone", "30:00:00:00:00:01", 1, 2.412, -70));
    const auto counts = CG::GetNetworkCountPerChannel(in);
    // One entry per channel that has networks, each pairing a frequency with a count. Channel 6
    // comes before channel 1, so the result is not sorted by frequency.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], (std::pair<double, int>(2.437, 100)));
    EXPECT_EQ(counts[1], (std::pair<double, int>(2.412, 1)));

    const auto content = Content();
    const shapes::Text* hundred = FindText(content.Children, QStringLiteral("100"));
    ASSERT_NE(hundred, nullptr);
    EXPECT_DOUBLE_EQ(hundred->FontSize, 10.0);
    const shapes::Text* ring = FindText(content.Children, QString(QChar(0xE72C)));
    ASSERT_NE(ring, nullptr);
    EXPECT_DOUBLE_EQ(ring->Position.y(), -38.5);
    EXPECT_DOUBLE_EQ(ring->RotationDegrees, 90.0);
    // Channels 2 to 5 and 7 to 11 carry dimmed labels at their places.
    const CG::Geometry g = CG::ComputeGeometry(in);
    const shapes::Text* two = FindText(content.Children, QStringLiteral("2"));
    ASSERT_NE(two, nullptr);
    // The same place a curve on channel 2 would have: 0.016 x 8944.44 = 143.11, less half the
    // label's width, plus the left margin, about 251.1.
    EXPECT_NEAR(two->Position.x(), (2.417 + 0.011 - 2.412) * g.S - 12 + g.L, 1e-9);
    EXPECT_DOUBLE_EQ(two->Opacity, g.minFade);
    // The label of empty channel 11 and nothing else: no network there, so no second number from a
    // curve.
    EXPECT_EQ(CountText(content.Children, QStringLiteral("11")), 1);
}

// ---- The other band, nothing to draw ----

// The channel numbers under the 5 GHz axis of a crowded site, from a phone-narrow window to a
// wide screen: no two numbers overlap as the painter draws them (measured with the graph's
// font), the connected channel's and the recommended channel's stay, the leftmost of a crowded
// run stays, and with room enough every number is there.
TEST_F(ChannelGraphTest, ChannelNumbersNeverRunIntoEachOther) {
    in.settings.frequencyIsLowBand = false;
    in.settings.lastLocation = QStringLiteral("EU");
    in.bandChannels.clear();
    const int channels[] = {36,  40,  44,  48,  52,  56,  60,  64,  100, 104,
                            108, 112, 116, 120, 124, 128, 132, 136, 140};
    for (const int channel : channels) {
        const double ghz = (5000 + 5 * channel) / 1000.0;
        in.bandChannels.push_back(ghz);
        // Every other channel is taken, and the run 100 to 124 all of it.
        if (channel % 8 == 4 || (channel >= 100 && channel <= 124)) {
            in.networks.push_back(Row(QStringLiteral("n%1").arg(channel),
                                      QStringLiteral("B%1").arg(channel), channel, ghz, -60,
                                      false));
        }
    }
    Connect(
        Row(QStringLiteral("Home"), QStringLiteral("A4:2B:B0:11:52:7E"), 116, 5.58, -50, false));
    // Channel 136, free, marked by its star while the rating pane is minimised.
    in.recommendedFrequency = 5.68;
    in.settings.hideRatingPane = true;
    in.settings.showRecommendChannelInGraph = true;

    const QFont bold = [] {
        QFont font;
        font.setPixelSize(12);
        font.setWeight(QFont::Bold);
        return font;
    }();
    for (const double width :
         {360.0, 480.0, 640.0, 800.0, 1024.0, 1280.0, 1600.0, 1920.0, 2560.0}) {
        SCOPED_TRACE(width);
        in.width = width;
        const shapes::Group content = Content();
        // The numbers under the axis and where each is drawn.
        std::vector<std::pair<QString, QRectF>> shown;
        std::vector<QString> hidden;
        for (const shapes::Text* text : Texts(content.Children)) {
            // Texts at height 0 are the channel numbers; names, counts and stars stand elsewhere
            // or are glyphs.
            if (text->Position.y() != 0.0 || text->IsGlyph || text->Content.isEmpty()) {
                continue;
            }
            // A number without room stays in the list with opacity 0. It is collected separately,
            // since it cannot overlap anything but shows how many were left out.
            if (text->Opacity == 0.0) {
                hidden.push_back(text->Content);
                continue;
            }
            const double drawn = QFontMetricsF(bold).horizontalAdvance(text->Content);
            const double centre = text->Position.x() + text->Width / 2.0;
            // The box is wider than the digits and the text is centred in it, so the overlap is
            // measured on the digits. All rectangles have the same top and height, which leaves
            // only the horizontal extent to decide.
            shown.emplace_back(text->Content, QRectF(centre - drawn / 2.0, 0.0, drawn, 14.0));
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // A channel can have its number in the list more than once, for example for the
                // connected network and for others on 116. Equal numbers on the same spot are no
                // collision.
                if (shown[i].first != shown[j].first) {
                    EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                        << shown[i].first.toStdString() << " runs into "
                        << shown[j].first.toStdString();
                }
            }
        }
        const auto isShown = [&](const char* number) {
            return std::any_of(shown.begin(), shown.end(),
                               [&](const auto& s) { return s.first == QLatin1String(number); });
        };
        EXPECT_TRUE(isShown("116")) << "the connected channel";
        EXPECT_TRUE(isShown("136")) << "the recommended channel";
        if (width >= 480.0) {
            EXPECT_TRUE(isShown("100")) << "the first of the crowded run";
        }
        if (width >= 1280.0) {
            EXPECT_TRUE(hidden.empty()) << hidden.size() << " numbers left out with room enough";
        }
        if (width == 800.0) {
            EXPECT_FALSE(isShown("120")) << "20 MHz beside the connected channel at 800 px";
        }
    }
}

TEST_F(ChannelGraphTest, TheConnectedNetworkOnTheOtherBandIsALineAtItsLevel) {
    auto connected = Row("Home", "A4:2B:B0:11:52:7E", 36, 5.18, -60, false);
    // The last sample and the network's own level agree at -60, so the expected height does not
    // depend on which of them is read.
    connected->SetDbm({-62, -60});
    Connect(connected);
    in.networks = {Row("Six", "AA:00:00:00:00:06", 6, 2.437, -50)};
    const CG::Drawing drawing = CG::Build(in);
    const auto& content = std::get<shapes::Group>(drawing.curves.at(0));
    const auto& line = std::get<shapes::Group>(content.Children.back());
    // 40 dB above the lower border at 300 / 90 px each, about 133.3 px above the bottom line. A
    // network of the other band has no place on this axis, only a level.
    EXPECT_NEAR(line.Offset.y(), -40 * 300.0 / 90.0, 1e-9);
    const auto& text = std::get<shapes::Text>(line.Children.at(1));
    EXPECT_EQ(text.Content, QStringLiteral("Home | 5 GHz"));
    EXPECT_EQ(text.Alignment, platform::ui::TextAlignment::Right);

    in.settings.frequencyIsLowBand = false;
    // The item is shared with in.connected, so the change reaches the input. The frequency stays
    // 5.18; the text's "2,4 GHz" follows the band flag, and its comma the German number format.
    connected->SetIsLowBand(true);
    in.numbers = Tolvane::NumberFormat(QLocale(QLocale::German, QLocale::Germany));
    const CG::Drawing german = CG::Build(in);
    const auto& germanContent = std::get<shapes::Group>(german.curves.at(0));
    const auto& germanLine = std::get<shapes::Group>(germanContent.Children.back());
    EXPECT_EQ(std::get<shapes::Text>(germanLine.Children.at(1)).Content,
              QStringLiteral("Home | 2,4 GHz"));
    EXPECT_EQ(std::get<shapes::Text>(german.frame.at(1)).Content, QStringLiteral("5 GHz"));
}

TEST_F(ChannelGraphTest, NoNetworkShowsTheTextAndTheFrameCloses) {
    const CG::Drawing empty = CG::Build(in);
    ASSERT_EQ(empty.frame.size(), 2u);
    EXPECT_EQ(std::get<shapes::Text>(empty.frame[1]).Content, QStringLiteral("2.4 GHz"));
    EXPECT_DOUBLE_EQ(std::get<shapes::Text>(empty.frame[1]).Width, 84.0);
    EXPECT_NE(FindText(empty.curves, QStringLiteral("NO NETWORKS")), nullptr);

    // Connected on this band at the lower border: no curve, but no text either.
    Connect(Row("Home", "A4:2B:B0:11:52:7D", 6, 2.437, -100));
    const CG::Drawing weak = CG::Build(in);
    EXPECT_EQ(FindText(weak.curves, QStringLiteral("NO NETWORKS")), nullptr);

    // Before the first start is done the frame is complete but there are no curves. replacesCurves
    // tells this empty list apart from the one of a graph that was computed and has nothing to
    // show.
    in.firstStartDone = false;
    const CG::Drawing first = CG::Build(in);
    EXPECT_FALSE(first.replacesCurves);
    EXPECT_TRUE(first.curves.empty());
    EXPECT_EQ(first.frame.size(), 2u);
}

// Each step takes away one divisor or extent of the scales. Lists that must be empty are checked
// for that; the others may hold shapes, and those must have finite coordinates and opacities
// between 0 and 1.
TEST_F(ChannelGraphTest, DegenerateInputsGiveNoNaN) {
    in.networks = {Row("Six", "AA:00:00:00:00:06", 6, 2.437, -50)};
    in.settings.useFadingGraphs = true;
    // Borders of equal magnitude: no scale.
    model->minRssi = -10;
    model->maxRssi = -10;
    CG::Drawing drawing = CG::Build(in);
    EXPECT_TRUE(drawing.grid.empty());
    EXPECT_TRUE(drawing.curves.empty());
    EXPECT_TRUE(AllFinite(drawing.frame));
    // No room for the axis.
    model->minRssi = -100;
    // The margins alone need 84 px below a width of 720, so the axis would have a length of -24.
    // The grid does not depend on that length and may still be drawn.
    in.width = 60;
    drawing = CG::Build(in);
    EXPECT_TRUE(drawing.curves.empty());
    EXPECT_TRUE(AllFinite(drawing.grid));
    // No height.
    in.width = 800;
    in.height = 0;
    drawing = CG::Build(in);
    EXPECT_TRUE(drawing.grid.empty());
    EXPECT_TRUE(AllFinite(drawing.frame));
}

// ---- Lines over time ----

class LinesTest : public ChannelGraphTest {
protected:
    // Runs after the base constructor and switches the same input to lines over time, with a
    // history of two minutes across the plot.
    LinesTest() {
        in.settings.channelIsGraphView = true;
        in.settings.showNetworkId = true;
        model->maxMinutes = 2;
    }
    // A history whose samples stand `agesSeconds` before now.
    std::shared_ptr<NetworkItem> WithHistory(std::shared_ptr<NetworkItem> row,
                                             std::vector<double> dbm,
                                             const std::vector<int>& agesSeconds) {
        std::vector<QDateTime> times;
        times.reserve(agesSeconds.size());
        for (const int age : agesSeconds) {
            times.push_back(in.now.addSecs(-age));
        }
        row->SetDbm(std::move(dbm));
        row->SetTimeOffset(std::move(times));
        return row;
    }
    // Needs channelIsGraphView and a history; networks made by Row alone have no samples and give
    // no line.
    CG::LinesOverTime Lines() { return CG::CreateLinesOverTime(in, CG::ComputeGeometry(in)); }
};

// X follows age and y follows level. An age of 30 s is half a minute, 800 - 114 = 686. The canvas
// is lifted by 100 x P1, so inside it a sample of -50 lies at 50 x P1, measured down from 0 dBm.
TEST_F(LinesTest, PointsFollowTheHistoryOverTime) {
    in.networks = {WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -52),
                               {-50, -60, kGap, -55, -52}, {60, 30, 20, 10, 0})};
    const auto lines = Lines();
    EXPECT_EQ(lines.drawn, 1);
    ASSERT_EQ(lines.lines.Children.size(), 1u);
    const auto& canvas = std::get<shapes::Group>(lines.lines.Children[0]);
    EXPECT_NEAR(canvas.Offset.y(), -100 * 300.0 / 90.0, 1e-9);
    const auto& line = std::get<shapes::Polyline>(canvas.Children.back());
    // Pm = (800 - 344) / 2 = 228 px per minute; the gap is left out; the newest at the edge.
    ASSERT_EQ(line.Points.size(), 4u);
    EXPECT_NEAR(line.Points[0].x(), 800 - 228, 1e-9);
    EXPECT_NEAR(line.Points[1].x(), 686, 1e-9);
    EXPECT_NEAR(line.Points[2].x(), 800 - 228.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(line.Points[3].x(), 800);
    EXPECT_NEAR(line.Points[0].y(), 50 * 300.0 / 90.0, 1e-9);
    const auto& name = std::get<shapes::Text>(canvas.Children.at(0));
    EXPECT_EQ(name.Content, QStringLiteral("A"));
    // The name's box is placed relative to the oldest point of the line, at 800 - 228 = 572, and
    // not to the window's edge.
    EXPECT_NEAR(name.Position.x(), 800 - 228 - 1032, 1e-9);
    EXPECT_DOUBLE_EQ(name.Opacity, 0.6);
    ASSERT_TRUE(lines.timeLabel.has_value());
    EXPECT_EQ(lines.timeLabel->Content, QStringLiteral("1m 00s ago"));
    // The time line stands at the same x as the first point, the sample that is one minute old.
    EXPECT_NEAR(lines.timeLine->Offset.x(), 800 - 228, 1e-9);
}

// -120 is drawn as if it were -100: 333.33 px down in a canvas lifted by 333.33 gives 0. Without
// that limit the point would fall 66.7 px below the bottom line.
TEST_F(LinesTest, SamplesBelowTheLowerBorderStandOnTheBottomLine) {
    in.networks = {WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -60), {-120, -60}, {30, 0})};
    const auto lines = Lines();
    const auto& canvas = std::get<shapes::Group>(lines.lines.Children.at(0));
    const auto& line = std::get<shapes::Polyline>(canvas.Children.back());
    ASSERT_EQ(line.Points.size(), 2u);
    // In the canvas lifted |minRssi| x P1, the bottom line is at y = 100 x P1.
    EXPECT_NEAR(canvas.Offset.y() + line.Points[0].y(), 0.0, 1e-9);
}

struct SelectionCase {
    const char* name;
    std::vector<double> dbm;
    std::vector<int> ages;
    std::function<void(NetworkItem&)> change;
    int drawn;
    std::size_t lines;
};

class LineSelectionTest : public LinesTest, public ::testing::WithParamInterface<SelectionCase> {};

// `drawn` counts the networks that qualify, `lines` the shapes that come out; the two can differ,
// so both are checked. The connected network has no history here and adds to neither. Two entries
// are not enough when one is a gap: at least two real samples are needed.
TEST_P(LineSelectionTest, WhichNetworksCountAndGetALine) {
    const SelectionCase& c = GetParam();
    Connect(Row("Home", "A4:2B:B0:11:52:7D", 6, 2.437, -50));
    auto row = WithHistory(Row("Other", "A4:2B:B0:11:52:7E", 11, 2.462, -60), c.dbm, c.ages);
    // An empty function, given as nullptr in the table, leaves the network unchanged; calling it
    // would throw.
    if (c.change) {
        c.change(*row);
    }
    in.networks = {row};
    const auto lines = Lines();
    EXPECT_EQ(lines.drawn, c.drawn);
    EXPECT_EQ(lines.lines.Children.size(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineSelectionTest,
    ::testing::Values(
        SelectionCase{"Drawn", {-60, -61}, {10, 0}, nullptr, 1, 1},
        SelectionCase{"SingleSample", {-60}, {0}, nullptr, 0, 0},
        SelectionCase{"SampleThenGap", {-60, kGap}, {10, 0}, nullptr, 0, 0},
        SelectionCase{
            "OtherBand", {-60, -61}, {10, 0}, [](NetworkItem& n) { n.SetIsLowBand(false); }, 0, 0},
        SelectionCase{"FilteredOut",
                      {-60, -61},
                      {10, 0},
                      [](NetworkItem& n) { n.SetFilterApplied(false); },
                      0,
                      0},
        SelectionCase{"SameDevice",
                      {-60, -61},
                      {10, 0},
                      [](NetworkItem& n) { n.SetChannelCenterFrequencyInGigahertz(2.437); },
                      0,
                      0},
        // Aged out: counted, but no sample is younger than the history's length.
        SelectionCase{"AgedOut", {-60, -61, -62}, {400, 300, 0}, nullptr, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinesTest, FadingAgainstTheReferenceStaysWithinOneAndZero) {
    in.settings.useFadingGraphs = true;
    in.settings.useFadingGraphsOpacityInPercent = 20;
    in.networks = {WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -60), {-60, -60}, {10, 0}),
                   WithHistory(Row("B", "00:00:00:00:00:02", 6, 2.437, -80), {-80, -80}, {10, 0})};
    auto lines = Lines();
    ASSERT_EQ(lines.lines.Children.size(), 2u);
    EXPECT_DOUBLE_EQ(std::get<shapes::Group>(lines.lines.Children[0]).Opacity, 1.0);
    // The reference at -60 is 40 dB above the lower border, B is 20 dB below the reference, and
    // the minimum is 0.2: 1 - 20 x 0.8 / 40 = 0.6.
    EXPECT_NEAR(std::get<shapes::Group>(lines.lines.Children[1]).Opacity, 1 - 20 * 0.8 / 40, 1e-9);
    // The reference at the lower border: no division by zero, full opacity.
    in.networks = {
        WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -100), {-100, -100}, {10, 0})};
    lines = Lines();
    ASSERT_EQ(lines.lines.Children.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<shapes::Group>(lines.lines.Children[0]).Opacity, 1.0);
}

TEST_F(LinesTest, TheConnectedNetworkIsDrawnLastWithItsArea) {
    in.settings.showNetworkId = false;
    auto connected =
        WithHistory(Row("Home", "A4:2B:B0:11:52:7D", 6, 2.437, -50), {-50, -52, kGap}, {20, 10, 0});
    Connect(connected);
    in.networks = {WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -60), {-60, -60}, {10, 0})};
    const auto lines = Lines();
    EXPECT_EQ(lines.drawn, 2);
    // The connected network comes last here although it is not part of in.networks. Among the
    // curves per channel it comes first, so the index cannot be carried over from one view to the
    // other.
    ASSERT_EQ(lines.lines.Children.size(), 2u);
    const auto& canvas = std::get<shapes::Group>(lines.lines.Children[1]);
    const auto& area = std::get<shapes::Polyline>(canvas.Children.at(0));
    EXPECT_EQ(area.Fill, in.brushes.primaryColor);
    // The base on the bottom line, then the samples; the trailing gap adds no point.
    ASSERT_EQ(area.Points.size(), 4u);
    const auto& icon = std::get<shapes::Text>(canvas.Children.at(1));
    EXPECT_TRUE(icon.IsGlyph);
    EXPECT_EQ(icon.Content, QString(QChar(0xE602)));
    const auto& line = std::get<shapes::Polyline>(canvas.Children.back());
    EXPECT_DOUBLE_EQ(line.StrokeThickness, 2.0);
    EXPECT_EQ(line.Stroke, in.brushes.primaryColor);
}

TEST_F(LinesTest, NoHistoryLengthDrawsNoLineAndNoNaN) {
    // Pixels per minute are the plot's width divided by this, so 0 must end in no line at all. The
    // network still counts as drawn, and the curves list keeps its outer group, only without
    // children.
    model->maxMinutes = 0;
    in.networks = {WithHistory(Row("A", "00:00:00:00:00:01", 1, 2.412, -60), {-60, -60}, {10, 0})};
    const CG::Drawing drawing = CG::Build(in);
    EXPECT_EQ(drawing.drawn, 1);
    EXPECT_TRUE(std::get<shapes::Group>(drawing.curves.at(0)).Children.empty());
    EXPECT_TRUE(AllFinite(drawing.curves));
}

// The time is in milliseconds. Seconds get a leading zero only behind minutes: 65000 gives "1m
// 05s" but 9000 gives "9s". Minutes start again after 59: 3661 s are 61 minutes and 1 second,
// shown as "1m 01s". The first text, for an empty graph, is not needed and left empty.
TEST(TimeMarkerTextTest, MinutesAndSecondsAgo) {
    const CG::Texts texts{{}, QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("ago")};
    EXPECT_EQ(CG::TimeMarkerText(65000, texts), QStringLiteral("1m 05s ago"));
    EXPECT_EQ(CG::TimeMarkerText(45000, texts), QStringLiteral("45s ago"));
    EXPECT_EQ(CG::TimeMarkerText(60000, texts), QStringLiteral("1m 00s ago"));
    EXPECT_EQ(CG::TimeMarkerText(9000, texts), QStringLiteral("9s ago"));
    EXPECT_EQ(CG::TimeMarkerText(610000, texts), QStringLiteral("10m 10s ago"));
    // Hours are not shown.
    EXPECT_EQ(CG::TimeMarkerText(3661000, texts), QStringLiteral("1m 01s ago"));
}

} // namespace
