/*
 * Keeps the state of the text and password fields. Page code uses the setters, the view hands in
 * edits through the Report methods, and both end in the same setter. As that setter ignores an
 * equal value, a view that echoes back the text it was given causes no further signal.
 */
#include "platform/ui/TextInput.h"

namespace platform::ui {

TextBox::TextBox(QObject* parent) : Control(parent) {}

void TextBox::SetText(const QString& value) {
    if (text_ == value) {
        return;
    }
    text_ = value;
    emit TextChanged();
}

void TextBox::SetPlaceholderText(const QString& value) {
    if (placeholderText_ == value) {
        return;
    }
    placeholderText_ = value;
    emit PlaceholderTextChanged();
}

void TextBox::SetFontStyle(ui::FontStyle value) {
    if (fontStyle_ == value) {
        return;
    }
    fontStyle_ = value;
    emit FontStyleChanged();
}

void TextBox::SetIsReadOnly(bool value) {
    if (isReadOnly_ == value) {
        return;
    }
    isReadOnly_ = value;
    emit IsReadOnlyChanged();
}

void TextBox::ReportText(const QString& text) {
    // Edits to a disabled or read-only field are dropped without a signal; SetText called directly
    // still works then.
    if (IsEnabled() && !isReadOnly_) {
        SetText(text);
    }
}

PasswordBox::PasswordBox(QObject* parent) : Control(parent) {}

void PasswordBox::SetPassword(const QString& value) {
    if (password_ == value) {
        return;
    }
    password_ = value;
    emit PasswordChanged();
}

void PasswordBox::SetPlaceholderText(const QString& value) {
    if (placeholderText_ == value) {
        return;
    }
    placeholderText_ = value;
    emit PlaceholderTextChanged();
}

void PasswordBox::ReportPassword(const QString& password) {
    // There is no read-only state here, so being disabled is the one reason to drop an edit.
    if (IsEnabled()) {
        SetPassword(password);
    }
}

} // namespace platform::ui
