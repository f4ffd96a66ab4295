/*
 * Declares the text elements of the model: a block with size, weight, style and alignment, and a
 * run with just text, brush and weight. Page code writes through the setters, while the Qt
 * properties have no WRITE and let the view only read and follow. Brushes and enums reach the view
 * through the ForView getters, which turn them into a QVariant or an int.
 */
#pragma once

#include "platform/ui/Element.h"

namespace platform::ui {

// A block of text. Texts from outside (network names, vendor and address replies) are shown as
// they are, never interpreted as markup.
class TextBlock : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QVariant Foreground READ ForegroundForView NOTIFY ForegroundChanged)
    Q_PROPERTY(double FontSize READ FontSize NOTIFY FontChanged)
    Q_PROPERTY(int FontWeight READ FontWeight NOTIFY FontChanged)
    Q_PROPERTY(int FontStyle READ FontStyleForView NOTIFY FontChanged)
    Q_PROPERTY(int TextAlignment READ TextAlignmentForView NOTIFY TextAlignmentChanged)

public:
    explicit TextBlock(QObject* parent = nullptr);

    // The reference shows later changes, so copy it to keep the old text across a SetText call.
    const QString& Text() const { return text_; }
    void SetText(const QString& value);

    const platform::Brush& Foreground() const { return foreground_; }
    void SetForeground(platform::Brush value);

    // NaN means the theme's size.
    double FontSize() const { return fontSize_; }
    // Stores NaN for anything but a positive finite number, so FontSize() returns either NaN or a
    // value above 0.
    void SetFontSize(double value);
    int FontWeight() const { return fontWeight_; }
    void SetFontWeight(int value);
    ui::FontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(ui::FontStyle value);

    ui::TextAlignment TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(ui::TextAlignment value);

    QVariant ForegroundForView() const { return ToView(foreground_); }
    // The view sees the bare number, so renumbering the enum changes what it gets: Italic arrives
    // as 2.
    int FontStyleForView() const { return static_cast<int>(fontStyle_); }
    // Zero is Center here, not the default; Left arrives as 1.
    int TextAlignmentForView() const { return static_cast<int>(textAlignment_); }

signals:
    void TextChanged();
    void ForegroundChanged();
    // Shared by size, weight and style, so a change to one makes bindings on all three read again.
    void FontChanged();
    void TextAlignmentChanged();

private:
    QString text_;
    platform::Brush foreground_;
    double fontSize_ = kAutoLength;
    int fontWeight_ = FontWeights::Normal;
    ui::FontStyle fontStyle_ = ui::FontStyle::Normal;
    ui::TextAlignment textAlignment_ = ui::TextAlignment::Left;
};

// A piece of text inside a text block or a link, filled on its own.
class Run : public Element {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QVariant Foreground READ ForegroundForView NOTIFY ForegroundChanged)
    Q_PROPERTY(int FontWeight READ FontWeight NOTIFY FontWeightChanged)

public:
    explicit Run(QObject* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& value);

    const platform::Brush& Foreground() const { return foreground_; }
    void SetForeground(platform::Brush value);

    int FontWeight() const { return fontWeight_; }
    void SetFontWeight(int value);

    QVariant ForegroundForView() const { return ToView(foreground_); }

signals:
    void TextChanged();
    void ForegroundChanged();
    void FontWeightChanged();

private:
    QString text_;
    platform::Brush foreground_;
    // Starts at 400 and not at an unset value, so a run reports Normal until its own weight is
    // set, whatever the block around it uses.
    int fontWeight_ = FontWeights::Normal;
};

} // namespace platform::ui
