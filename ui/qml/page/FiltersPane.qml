import QtQuick
import QtQuick.Layouts
import "../elements"

// Which networks the list and the graph show.
SplitViewRenderer {
    objectName: "SplitViewFilters"

    GridRenderer {
        objectName: "SplitViewFiltersBlur"
        Layout.fillWidth: true
        ScrollViewerRenderer {
            objectName: "SplitViewMainScrollViewer"
            width: parent.width
            spacing: 4
            FocusAnchor {
                objectName: "filtersButtonProgrammaticFocus"
                Layout.fillWidth: true
            }
            PaneHeader {
                objectName: "FiltersHeaderTextBlock"
            }
            RowLayout {
                Layout.fillWidth: true
                TextBoxRenderer {
                    objectName: "FilterSsidTextBox"
                    Layout.fillWidth: true
                }
                ButtonRenderer {
                    objectName: "FilterSsidClearButton"
                }
            }
            CheckBoxRenderer {
                objectName: "FilterLowBandCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterHighBandCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterSecureNetworksCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterOpenNetworksCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterHiddenNetworksCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterHideOutOfRangeNetworksCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterOverlappingOnlyCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterWifiDirectOnlyCheckBox"
            }
            CheckBoxRenderer {
                objectName: "FilterAdHocOnlyCheckBox"
            }
            Row {
                spacing: 6
                StaticText {
                    key: "Filters.Bars"
                }
                RunRenderer {
                    objectName: "FilterBarsValueTextBlock"
                }
            }
            SliderRenderer {
                objectName: "FilterBarsSlider"
                Layout.fillWidth: true
            }
            ToggleSwitchRenderer {
                objectName: "SaveSettingsToggleSwitch"
                Layout.fillWidth: true
            }
            ButtonRenderer {
                objectName: "ResetFilterButton"
            }
            FocusAnchor {
                objectName: "filtersButtonProgrammaticFocusClose"
                Layout.fillWidth: true
            }
        }
    }
}
