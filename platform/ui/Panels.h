#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Shapes.h"

#include <optional>
#include <vector>

namespace platform::ui {

// A container of the markup. Besides what the markup puts in it, a panel can hold shapes that
// code draws into it (see shapes::Shape), painted over its background in list order.
class Panel : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QVariant Background READ BackgroundForView NOTIFY BackgroundChanged)
    Q_PROPERTY(int ChildCount READ ChildCount NOTIFY ChildrenChanged)

public:
    explicit Panel(QObject* parent = nullptr);

    const platform::Brush& Background() const { return background_; }
    void SetBackground(platform::Brush value);

    const std::vector<shapes::Shape>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    void SetChildren(std::vector<shapes::Shape> children);
    void AddChild(shapes::Shape child);
    bool RemoveChildAt(int index);
    void ClearChildren();

    QVariant BackgroundForView() const { return ToView(background_); }

signals:
    void BackgroundChanged();
    void ChildrenChanged();

private:
    platform::Brush background_;
    std::vector<shapes::Shape> children_;
};

class Grid : public Panel {
    Q_OBJECT

public:
    explicit Grid(QObject* parent = nullptr);
};

class StackPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(int Orientation READ OrientationForView NOTIFY OrientationChanged)

public:
    explicit StackPanel(QObject* parent = nullptr);

    ui::Orientation Orientation() const { return orientation_; }
    void SetOrientation(ui::Orientation value);
    int OrientationForView() const { return static_cast<int>(orientation_); }

signals:
    void OrientationChanged();

private:
    ui::Orientation orientation_ = ui::Orientation::Vertical;
};

class Canvas : public Panel {
    Q_OBJECT

public:
    explicit Canvas(QObject* parent = nullptr);
};

// A frame around one child: background, border brush and border thickness.
class Border : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QVariant Background READ BackgroundForView NOTIFY BackgroundChanged)
    Q_PROPERTY(QVariant BorderBrush READ BorderBrushForView NOTIFY BorderBrushChanged)
    Q_PROPERTY(QVector4D BorderThickness READ BorderThicknessForView NOTIFY BorderThicknessChanged)

public:
    explicit Border(QObject* parent = nullptr);

    const platform::Brush& Background() const { return background_; }
    void SetBackground(platform::Brush value);
    const platform::Brush& BorderBrush() const { return borderBrush_; }
    void SetBorderBrush(platform::Brush value);
    const platform::Thickness& BorderThickness() const { return borderThickness_; }
    void SetBorderThickness(const platform::Thickness& value);

    QVariant BackgroundForView() const { return ToView(background_); }
    QVariant BorderBrushForView() const { return ToView(borderBrush_); }
    QVector4D BorderThicknessForView() const { return ToView(borderThickness_); }

signals:
    void BackgroundChanged();
    void BorderBrushChanged();
    void BorderThicknessChanged();

private:
    platform::Brush background_;
    platform::Brush borderBrush_;
    platform::Thickness borderThickness_;
};

// A scrolling area. The offsets are the renderer's; ChangeView asks it to scroll.
//
// With focus engagement on, the gamepad reaches the area as one stop and passes it by; its A
// button engages the area (the focus goes to the first control inside it, where the pad then
// acts as the arrow keys do, and it stays inside), B disengages it (the focus goes back to the
// area's stop). The keyboard is not held up by it: Tab reaches the controls inside directly.
class ScrollViewer : public Control {
    Q_OBJECT
    Q_PROPERTY(double VerticalOffset READ VerticalOffset NOTIFY OffsetsChanged)
    Q_PROPERTY(double HorizontalOffset READ HorizontalOffset NOTIFY OffsetsChanged)
    Q_PROPERTY(bool IsFocusEngagementEnabled READ IsFocusEngagementEnabled NOTIFY
                   IsFocusEngagementEnabledChanged)
    Q_PROPERTY(bool IsFocusEngaged READ IsFocusEngaged NOTIFY IsFocusEngagedChanged)

public:
    explicit ScrollViewer(QObject* parent = nullptr);

    double VerticalOffset() const { return verticalOffset_; }
    double HorizontalOffset() const { return horizontalOffset_; }
    // Scrolls to the given offsets; an absent one stays. The zoom factor is not supported and
    // ignored. Returns whether a scroll was requested.
    bool ChangeView(std::optional<double> horizontalOffset, std::optional<double> verticalOffset,
                    std::optional<float> zoomFactor = std::nullopt);

    bool IsFocusEngagementEnabled() const { return isFocusEngagementEnabled_; }
    // Switching it off also ends an engagement.
    void SetIsFocusEngagementEnabled(bool value);
    bool IsFocusEngaged() const { return isFocusEngaged_; }
    // Ends an engagement: the renderer gives the focus back to the area's stop.
    void RemoveFocusEngagement() { ReportFocusEngaged(false); }

    Q_INVOKABLE void ReportOffsets(double horizontal, double vertical);
    // The user engaged the area (dropped while engagement is off), or the focus left it.
    Q_INVOKABLE void ReportFocusEngaged(bool engaged);

signals:
    void OffsetsChanged();
    void IsFocusEngagementEnabledChanged();
    void IsFocusEngagedChanged();
    // To the renderer: scroll to these offsets (NaN: keep that one).
    void ViewChangeRequested(double horizontal, double vertical);

private:
    double verticalOffset_ = 0.0;
    double horizontalOffset_ = 0.0;
    bool isFocusEngagementEnabled_ = false;
    bool isFocusEngaged_ = false;
};

// A side pane over the page. PaneClosed tells every close, by the page or by the user.
class SplitView : public Control {
    Q_OBJECT
    Q_PROPERTY(bool IsPaneOpen READ IsPaneOpen NOTIFY IsPaneOpenChanged)
    Q_PROPERTY(double OpenPaneLength READ OpenPaneLength NOTIFY OpenPaneLengthChanged)
    Q_PROPERTY(QVariant PaneBackground READ PaneBackgroundForView NOTIFY PaneBackgroundChanged)

public:
    explicit SplitView(QObject* parent = nullptr);

    bool IsPaneOpen() const { return isPaneOpen_; }
    void SetIsPaneOpen(bool value);

    double OpenPaneLength() const { return openPaneLength_; }
    void SetOpenPaneLength(double value);

    const platform::Brush& PaneBackground() const { return paneBackground_; }
    void SetPaneBackground(platform::Brush value);

    // The user closed the pane (Escape, a click beside it).
    Q_INVOKABLE void ReportPaneClosed();

    QVariant PaneBackgroundForView() const { return ToView(paneBackground_); }

signals:
    void IsPaneOpenChanged();
    void OpenPaneLengthChanged();
    void PaneBackgroundChanged();
    void PaneClosed();

private:
    bool isPaneOpen_ = false;
    double openPaneLength_ = 320.0;
    platform::Brush paneBackground_;
};

// A column of a grid. Without a width it takes the room the other columns leave.
class ColumnDefinition : public Element {
    Q_OBJECT
    // -1 when no width is set.
    Q_PROPERTY(double Width READ WidthForView NOTIFY WidthChanged)

public:
    explicit ColumnDefinition(QObject* parent = nullptr);

    const std::optional<platform::GridLength>& Width() const { return width_; }
    void SetWidth(platform::GridLength value);

    double WidthForView() const { return width_ ? width_->Value() : -1.0; }

signals:
    void WidthChanged();

private:
    std::optional<platform::GridLength> width_;
};

// The bar of command buttons at the bottom of the page.
class CommandBar : public Control {
    Q_OBJECT
    Q_PROPERTY(int DefaultLabelPosition READ DefaultLabelPositionForView NOTIFY
                   DefaultLabelPositionChanged)

public:
    explicit CommandBar(QObject* parent = nullptr);

    CommandBarDefaultLabelPosition DefaultLabelPosition() const { return labelPosition_; }
    void SetDefaultLabelPosition(CommandBarDefaultLabelPosition value);

    bool IsDynamicOverflowEnabled() const { return isDynamicOverflowEnabled_; }
    void SetIsDynamicOverflowEnabled(bool value) { isDynamicOverflowEnabled_ = value; }

    int DefaultLabelPositionForView() const { return static_cast<int>(labelPosition_); }

signals:
    void DefaultLabelPositionChanged();

private:
    CommandBarDefaultLabelPosition labelPosition_ = CommandBarDefaultLabelPosition::Bottom;
    bool isDynamicOverflowEnabled_ = true;
};

} // namespace platform::ui
