#pragma once

#include "platform/ui/Element.h"

namespace platform::ui {

// A one-line text field. TextChanged tells each real change of the text, typed or set by the
// page.
class TextBox : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QString PlaceholderText READ PlaceholderText NOTIFY PlaceholderTextChanged)
    Q_PROPERTY(int FontStyle READ FontStyleForView NOTIFY FontStyleChanged)
    Q_PROPERTY(bool IsReadOnly READ IsReadOnly NOTIFY IsReadOnlyChanged)

public:
    explicit TextBox(QObject* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& value);

    const QString& PlaceholderText() const { return placeholderText_; }
    void SetPlaceholderText(const QString& value);

    ui::FontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(ui::FontStyle value);

    bool IsReadOnly() const { return isReadOnly_; }
    void SetIsReadOnly(bool value);

    // The user edited the text.
    Q_INVOKABLE void ReportText(const QString& text);

    int FontStyleForView() const { return static_cast<int>(fontStyle_); }

signals:
    void TextChanged();
    void PlaceholderTextChanged();
    void FontStyleChanged();
    void IsReadOnlyChanged();

private:
    QString text_;
    QString placeholderText_;
    ui::FontStyle fontStyle_ = ui::FontStyle::Normal;
    bool isReadOnly_ = false;
};

// A field whose text is hidden while typed. The password is kept only here, for the page to
// read; nothing of this layer logs or stores it.
class PasswordBox : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Password READ Password NOTIFY PasswordChanged)
    Q_PROPERTY(QString PlaceholderText READ PlaceholderText NOTIFY PlaceholderTextChanged)

public:
    explicit PasswordBox(QObject* parent = nullptr);

    const QString& Password() const { return password_; }
    void SetPassword(const QString& value);

    const QString& PlaceholderText() const { return placeholderText_; }
    void SetPlaceholderText(const QString& value);

    Q_INVOKABLE void ReportPassword(const QString& password);

signals:
    void PasswordChanged();
    void PlaceholderTextChanged();

private:
    QString password_;
    QString placeholderText_;
};

} // namespace platform::ui
