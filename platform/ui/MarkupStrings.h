#pragma once

namespace platform {
class StringResources;
}

namespace platform::ui {

class NameScope;

// Gives the named elements the static texts of the markup from the string resources. The key
// of a text is the element's name and the property, joined by a dot: "SettingsButton.Label",
// "AboutAboutMeHeaderTextBlock.Text", "EnableLiveTileToggleSwitch.Header"; when the element has
// none, the kind's text is used ("ToggleSwitch.OnContent"). A property without a text is left as
// it is (the page code fills those texts itself).
void ApplyMarkupStrings(const NameScope& names, const platform::StringResources& strings);

} // namespace platform::ui
