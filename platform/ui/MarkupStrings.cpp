/*
 * Fills element properties with texts from the string resources. ApplyMarkupStrings walks the
 * names in the scope and hands each element found to Apply, which picks the properties by the
 * element's class. For each property an Applier looks up the text, first by element name and then
 * by kind, and calls the setter only when it found one. A later run therefore replaces texts set
 * in the meantime wherever a resource text exists.
 */
#include "platform/ui/MarkupStrings.h"

#include "platform/StringResources.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NameScope.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/Selectors.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace platform::ui {

namespace {

// Keeps a reference to the resources, so it must not outlive them; name and kind are read once and
// reused for each property of the element.
class Applier {
public:
    Applier(const platform::StringResources& strings, const Element& element)
        : strings_(strings), name_(element.Name()), kind_(element.Kind()) {}

    // The element's own text, else the text all elements of its kind share
    // ("ToggleSwitch.OnContent").
    template <typename Setter> void operator()(const char* property, Setter&& set) const {
        // For an AppBarButton named "SettingsButton" and the property "Label", the keys tried are
        // "SettingsButton.Label" and then "AppBarButton.Label".
        const QString suffix = QLatin1Char('.') + QLatin1String(property);
        QString text = strings_.GetString(name_ + suffix);
        if (text.isEmpty()) {
            text = strings_.GetString(kind_ + suffix);
        }
        // An empty text counts as missing, so a resource cannot be used to blank a property.
        if (!text.isEmpty()) {
            set(text);
        }
    }

private:
    const platform::StringResources& strings_;
    QString name_;
    QString kind_;
};

void Apply(const platform::StringResources& strings, Element& element) {
    const Applier apply(strings, element);
    // Stands apart from the chain below because a tooltip comes in addition to the texts of the
    // specific class.
    if (auto* e = qobject_cast<FrameworkElement*>(&element)) {
        apply("ToolTip", [e](const QString& t) { e->SetToolTip(t); });
    }
    // qobject_cast also matches derived classes and the first match ends the chain, so a class
    // must be tested before any base of it that is listed here.
    if (auto* e = qobject_cast<TextBlock*>(&element)) {
        apply("Text", [e](const QString& t) { e->SetText(t); });
    } else if (auto* r = qobject_cast<Run*>(&element)) {
        apply("Text", [r](const QString& t) { r->SetText(t); });
    } else if (auto* b = qobject_cast<AppBarButton*>(&element)) {
        apply("Label", [b](const QString& t) { b->SetLabel(t); });
    } else if (auto* p = qobject_cast<PivotItem*>(&element)) {
        apply("Header", [p](const QString& t) { p->SetHeader(t); });
    } else if (auto* c = qobject_cast<ContentControl*>(&element)) {
        apply("Content", [c](const QString& t) { c->SetContent(t); });
    } else if (auto* s = qobject_cast<ToggleSwitch*>(&element)) {
        apply("Header", [s](const QString& t) { s->SetHeader(t); });
        apply("OnContent", [s](const QString& t) { s->SetOnContent(t); });
        apply("OffContent", [s](const QString& t) { s->SetOffContent(t); });
    } else if (auto* sl = qobject_cast<Slider*>(&element)) {
        apply("Header", [sl](const QString& t) { sl->SetHeader(t); });
    } else if (auto* cb = qobject_cast<ComboBox*>(&element)) {
        apply("Header", [cb](const QString& t) { cb->SetHeader(t); });
    } else if (auto* tb = qobject_cast<TextBox*>(&element)) {
        apply("Text", [tb](const QString& t) { tb->SetText(t); });
        apply("PlaceholderText", [tb](const QString& t) { tb->SetPlaceholderText(t); });
    } else if (auto* pb = qobject_cast<PasswordBox*>(&element)) {
        apply("PlaceholderText", [pb](const QString& t) { pb->SetPlaceholderText(t); });
    } else if (auto* mi = qobject_cast<MenuFlyoutItem*>(&element)) {
        // Also reached by ToggleMenuFlyoutItem, which derives from MenuFlyoutItem; its shared text
        // is still looked up under its own kind, "ToggleMenuFlyoutItem.Text".
        apply("Text", [mi](const QString& t) { mi->SetText(t); });
    } else if (auto* ms = qobject_cast<MenuFlyoutSubItem*>(&element)) {
        apply("Text", [ms](const QString& t) { ms->SetText(t); });
    }
}

} // namespace

void ApplyMarkupStrings(const NameScope& names, const platform::StringResources& strings) {
    for (const QString& name : names.Names()) {
        // A name that yields no element is skipped.
        if (Element* element = names.FindName(name)) {
            Apply(strings, *element);
        }
    }
}

} // namespace platform::ui
