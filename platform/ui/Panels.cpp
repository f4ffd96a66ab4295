/*
 * Holds the state of the containers and passes changes on to the renderer. The property setters
 * return early on an equal value, otherwise store first and then signal, so a handler that reads
 * back sees the new value. Scrolling and focus engagement also run the other way: the renderer's
 * Report methods bring in what happened on screen.
 */
#include "platform/ui/Panels.h"

namespace platform::ui {

Panel::Panel(QObject* parent) : FrameworkElement(parent) {}

void Panel::SetBackground(platform::Brush value) {
    if (background_ == value) {
        return;
    }
    background_ = std::move(value);
    emit BackgroundChanged();
}

void Panel::SetChildren(std::vector<shapes::Shape> children) {
    // A drawing made again from unchanged data is the same list: nothing to repaint.
    if (children == children_) {
        return;
    }
    children_ = std::move(children);
    emit ChildrenChanged();
}

// Signals on every call, with no comparison; a whole drawing is better handed to SetChildren,
// which signals once.
void Panel::AddChild(shapes::Shape child) {
    children_.push_back(std::move(child));
    emit ChildrenChanged();
}

bool Panel::RemoveChildAt(int index) {
    if (index < 0 || index >= ChildCount()) {
        return false;
    }
    // Later shapes move down by one: after removing index 1 of three, the former index 2 is at 1.
    children_.erase(children_.begin() + index);
    emit ChildrenChanged();
    return true;
}

void Panel::ClearChildren() {
    // Going through SetChildren keeps an already empty panel silent.
    SetChildren({});
}

Grid::Grid(QObject* parent) : Panel(parent) {}

StackPanel::StackPanel(QObject* parent) : Panel(parent) {}

void StackPanel::SetOrientation(ui::Orientation value) {
    if (orientation_ == value) {
        return;
    }
    orientation_ = value;
    emit OrientationChanged();
}

Canvas::Canvas(QObject* parent) : Panel(parent) {}

Border::Border(QObject* parent) : FrameworkElement(parent) {}

void Border::SetBackground(platform::Brush value) {
    if (background_ == value) {
        return;
    }
    background_ = std::move(value);
    emit BackgroundChanged();
}

void Border::SetBorderBrush(platform::Brush value) {
    if (borderBrush_ == value) {
        return;
    }
    borderBrush_ = std::move(value);
    emit BorderBrushChanged();
}

void Border::SetBorderThickness(const platform::Thickness& value) {
    if (borderThickness_ == value) {
        return;
    }
    borderThickness_ = value;
    emit BorderThicknessChanged();
}

ScrollViewer::ScrollViewer(QObject* parent) : Control(parent) {}

bool ScrollViewer::ChangeView(std::optional<double> horizontalOffset,
                              std::optional<double> verticalOffset, std::optional<float>) {
    // An absent, NaN or infinite offset counts as not given.
    const auto valid = [](const std::optional<double>& v) { return v && std::isfinite(*v); };
    if (!valid(horizontalOffset) && !valid(verticalOffset)) {
        return false;
    }
    const double nan = kAutoLength;
    // Only a request: the stored offsets change when the renderer calls ReportOffsets. Negative
    // offsets are raised to 0, so ChangeView(nullopt, -20) emits (NaN, 0) and the horizontal
    // offset stays.
    emit ViewChangeRequested(valid(horizontalOffset) ? std::max(0.0, *horizontalOffset) : nan,
                             valid(verticalOffset) ? std::max(0.0, *verticalOffset) : nan);
    return true;
}

void ScrollViewer::SetIsFocusEngagementEnabled(bool value) {
    if (isFocusEngagementEnabled_ == value) {
        return;
    }
    isFocusEngagementEnabled_ = value;
    // The engagement ends before the switch-off is signalled, and the flag is already false when
    // IsFocusEngagedChanged is raised.
    if (!value) {
        ReportFocusEngaged(false);
    }
    emit IsFocusEngagementEnabledChanged();
}

void ScrollViewer::ReportFocusEngaged(bool engaged) {
    // With engagement off, a report of true turns into false; a report of false passes in either
    // state.
    engaged = engaged && isFocusEngagementEnabled_;
    if (isFocusEngaged_ == engaged) {
        return;
    }
    isFocusEngaged_ = engaged;
    emit IsFocusEngagedChanged();
}

void ScrollViewer::ReportOffsets(double horizontal, double vertical) {
    // NaN must not be stored: it never equals itself, so the check below would signal on every
    // report.
    horizontal = std::isfinite(horizontal) ? horizontal : 0.0;
    vertical = std::isfinite(vertical) ? vertical : 0.0;
    if (horizontalOffset_ == horizontal && verticalOffset_ == vertical) {
        return;
    }
    horizontalOffset_ = horizontal;
    verticalOffset_ = vertical;
    emit OffsetsChanged();
}

SplitView::SplitView(QObject* parent) : Control(parent) {}

void SplitView::SetIsPaneOpen(bool value) {
    if (isPaneOpen_ == value) {
        return;
    }
    isPaneOpen_ = value;
    emit IsPaneOpenChanged();
    // PaneClosed follows IsPaneOpenChanged, and only on a real change from open to closed.
    if (!value) {
        emit PaneClosed();
    }
}

void SplitView::SetOpenPaneLength(double value) {
    value = SanitizeLength(value);
    // NaN leaves the former length in place, so the pane has a definite length.
    if (std::isnan(value) || openPaneLength_ == value) {
        return;
    }
    openPaneLength_ = value;
    emit OpenPaneLengthChanged();
}

void SplitView::SetPaneBackground(platform::Brush value) {
    if (paneBackground_ == value) {
        return;
    }
    paneBackground_ = std::move(value);
    emit PaneBackgroundChanged();
}

void SplitView::ReportPaneClosed() {
    SetIsPaneOpen(false);
}

ColumnDefinition::ColumnDefinition(QObject* parent) : Element(parent) {}

void ColumnDefinition::SetWidth(platform::GridLength value) {
    // An unset width differs from any value, so the first call always signals.
    if (width_ == value) {
        return;
    }
    width_ = value;
    emit WidthChanged();
}

CommandBar::CommandBar(QObject* parent) : Control(parent) {}

void CommandBar::SetDefaultLabelPosition(CommandBarDefaultLabelPosition value) {
    if (labelPosition_ == value) {
        return;
    }
    labelPosition_ = value;
    emit DefaultLabelPositionChanged();
}

} // namespace platform::ui
