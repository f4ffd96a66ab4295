/*
 * Takes a snapshot of settings, network lists, sizes, texts and brushes, has ChannelGraph build a
 * drawing from it and puts the resulting shapes on the page. CreateChannelLines replaces the grid
 * on each call, while the curves layer is either rebuilt or just given a new frame, as the drawing
 * says. In both cases the frame ends up last in that layer. A timer tick leads to the same
 * drawing.
 */
#include "platform/Platform.h"
#include "ui/ChannelGraph.h"
#include "ui/MainPage.h"

#include <QLocale>

// The channel graph on the page: the inputs of a drawing are gathered here, the drawing itself
// is ChannelGraph's, and its shapes go into the grid's stack panel and the curves layer.

namespace Tolvane {

ChannelGraph::Input MainPage::ChannelGraphInput() const {
    ChannelGraph::Input in;
    in.width = ChannelGridLines->ActualWidth();
    in.height = networkData->ActualProgressChannelGridHeight();
    ChannelGraph::Settings& s = in.settings;
    s.showNetworkId = appSettings->ShowNetworkId();
    s.showBssid = appSettings->ShowBssid();
    s.useFadingGraphs = appSettings->UseFadingGraphs();
    s.useFadingGraphsOpacityInPercent = appSettings->UseFadingGraphsOpacityInPercent();
    s.channelIsGraphView = appSettings->ChannelIsGraphView();
    s.frequencyIsLowBand = appSettings->FrequencyIsLowBand();
    s.lastLocation = appSettings->LastLocation();
    s.useTrapezoid = appSettings->UseTrapezoid();
    s.showNetworkCountPerChannelInGraph = appSettings->ShowNetworkCountPerChannelInGraph();
    s.showRecommendChannelInGraph = appSettings->ShowRecommendChannelInGraph();
    s.hideRatingPane = appSettings->HideRatingPane();
    s.useMoreGraphColors = appSettings->UseMoreGraphColors();

    in.model = networkData.get();
    // The input's pointer is never null: with no connected network an empty NetworkItem stands in.
    in.connected =
        networkData->connectedItem
            ? std::shared_ptr<const Connectivity::WiFi::NetworkItem>(networkData->connectedItem)
            : std::make_shared<const Connectivity::WiFi::NetworkItem>();
    in.networks.assign(networkData->networkItemsExcellent.begin(),
                       networkData->networkItemsExcellent.end());
    const auto& recommended = s.frequencyIsLowBand ? networkData->channelItemsRecommendedLow
                                                   : networkData->channelItemsRecommendedHigh;
    // The first entry of the list for the chosen band is the one used. With an empty list or a
    // null first entry the field keeps its initial value.
    if (!recommended.IsEmpty() && recommended[0]) {
        in.recommendedFrequency = recommended[0]->ChannelCenterFrequencyInGigahertz();
    }
    const auto& channels =
        s.frequencyIsLowBand ? networkData->channelItemsAllLow : networkData->channelItemsAllHigh;
    // Null channels are counted here but skipped below, so the result may be shorter than the
    // reserved space.
    in.bandChannels.reserve(static_cast<std::size_t>(channels.Count()));
    for (const auto& channel : channels) {
        if (channel) {
            in.bandChannels.push_back(channel->ChannelCenterFrequencyInGigahertz());
        }
    }
    in.numbers = networkData->Numbers();
    in.now = platform_.scheduler->Now();
    in.texts.noNetworksFound =
        QLocale().toUpper(GetStringFromResource(QStringLiteral("NetworkListNoNetworksFound")));
    in.texts.minuteUnit = GetStringFromResource(QStringLiteral("TimeDateSingleLetterMinute"));
    in.texts.secondUnit = GetStringFromResource(QStringLiteral("TimeDateSingleLetterSecond"));
    in.texts.ago = GetStringFromResource(QStringLiteral("TimeDateAgo"));
    in.brushes.primaryColor = GetBrushFromResource(QStringLiteral("PrimaryColor"));
    in.brushes.starColor = GetBrushFromResource(QStringLiteral("StarColor"));
    in.brushes.primaryForegroundColor =
        GetBrushFromResource(QStringLiteral("PrimaryForegroundColor"));
    in.brushes.secondaryForegroundColor =
        GetBrushFromResource(QStringLiteral("SecondaryForegroundColor"));
    in.brushes.secondaryColor = GetBrushFromResource(QStringLiteral("SecondaryColor"));
    in.firstStartDone = firstStartDone;
    return in;
}

void MainPage::CreateChannelLines() {
    ChannelGraph::Drawing drawing = ChannelGraph::Build(ChannelGraphInput());
    rssiHightFactor = drawing.geometry.rssiHightFactor;
    ChannelStackPanelLines->SetChildren(std::move(drawing.grid));
    if (!drawing.replacesCurves) {
        // Only the frame is renewed: whatever the layer holds before it stays.
        std::vector<platform::ui::shapes::Shape> children = GridParabolas->Children();
        // The last two shapes are taken to be the previous frame: of 7 shapes the first 5 stay and
        // the new frame follows them. With fewer than two the subtraction would wrap around, as
        // the size is unsigned, so nothing is cut.
        if (children.size() >= 2) {
            children.resize(children.size() - 2);
        }
        for (auto& shape : drawing.frame) {
            children.push_back(std::move(shape));
        }
        GridParabolas->SetChildren(std::move(children));
        return;
    }
    // Curves first, frame after them: the branch above cuts from the end, so another order would
    // make it drop curves and keep an old frame.
    std::vector<platform::ui::shapes::Shape> children = std::move(drawing.curves);
    for (auto& shape : drawing.frame) {
        children.push_back(std::move(shape));
    }
    GridParabolas->SetChildren(std::move(children));
}

void MainPage::SecondGraphDrawing_Tick() {
    // Stopped before drawing, so that one start of the timer gives one redraw.
    secondGraphDrawing->Stop();
    CreateChannelLines();
}

} // namespace Tolvane
