import QtQuick
import QtQuick.Layouts
import "../elements"

// The settings.
SplitViewRenderer {
    objectName: "SplitViewSettings"

    GridRenderer {
        objectName: "SplitViewSettingsBlur"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 6
            FocusAnchor {
                objectName: "settingsButtonProgrammaticFocus"
                Layout.fillWidth: true
            }

            Row {
                Layout.topMargin: 12
                RunRenderer {
                    objectName: "SettingsDisplayHeaderTextBlock"
                    textStyle: "header"
                    font.weight: Font.DemiBold
                }
            }
            ToggleSwitchRenderer {
                objectName: "AutoDisplayOffToggleSwitch"
                Layout.fillWidth: true
            }
            ToggleSwitchRenderer {
                objectName: "OrientationToPortraitToggleSwitch"
                Layout.fillWidth: true
            }
            ComboBoxRenderer {
                objectName: "RotationComboBox"
                Layout.fillWidth: true
                ComboBoxItemRenderer {
                    objectName: "RotationPortraitComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "RotationLandscapeComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "RotationPortraitFlippedComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LandscapeFlippedComboBoxItem"
                }
            }

            PaneHeader {
                objectName: "SettingsThemeHeaderTextBlock"
            }
            ComboBoxRenderer {
                objectName: "ThemeComboBox"
                Layout.fillWidth: true
                ComboBoxItemRenderer {
                    objectName: "ThemeAutoComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "ThemeLightComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "ThemeDarkComboBoxItem"
                }
            }
            RadioButtonRenderer {
                objectName: "radioButtonAccentColorTheme"
            }
            StackPanelRenderer {
                objectName: "SettingPageAccentColorsUsable"
                Layout.leftMargin: 32
                Row {
                    spacing: 8
                    RectangleRenderer {
                        objectName: "SettingsPrimaryColor"
                        implicitWidth: 32
                        implicitHeight: 16
                    }
                    RectangleRenderer {
                        objectName: "SettingsComplementaryColor"
                        implicitWidth: 32
                        implicitHeight: 16
                    }
                }
            }
            StackPanelRenderer {
                objectName: "SettingPageAccentColorsNotUsable"
                Layout.leftMargin: 32
                StaticText {
                    key: "Settings.AccentNotUsable"
                    textStyle: "caption"
                }
            }
            RadioButtonRenderer {
                objectName: "radioButtonAccessibleColorTheme"
            }
            RectangleRenderer {
                objectName: "SettingsAccessibilityComplementaryColor"
                Layout.leftMargin: 32
                implicitWidth: 32
                implicitHeight: 16
            }
            RadioButtonRenderer {
                objectName: "radioButtonAppColorTheme"
            }
            TextBlockRenderer {
                objectName: "SettingsColorChangeRestartRequired"
                Layout.fillWidth: true
                wrap: true
                textStyle: "caption"
            }

            PaneHeader {
                objectName: "SettingsLanguageHeaderTextBlock"
            }
            ComboBoxRenderer {
                objectName: "LanguageComboBox"
                Layout.fillWidth: true
                ComboBoxItemRenderer {
                    objectName: "LanguageAutoComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageCsComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageDeComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageEnUsComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageEsComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageFiComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageFrComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageItComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageNlComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguagePlComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguagePtComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageRuComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageTrComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageBnComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageZhHansComboBoxItem"
                }
                ComboBoxItemRenderer {
                    objectName: "LanguageJaComboBoxItem"
                }
            }

            PaneHeader {
                objectName: "SettingsAdapterHeaderTextBlock"
            }
            ComboBoxRenderer {
                objectName: "AdapterComboBox"
                Layout.fillWidth: true
            }

            Row {
                Layout.topMargin: 12
                RunRenderer {
                    objectName: "SettingsStartscreenHeaderTextBlock"
                    textStyle: "header"
                    font.weight: Font.DemiBold
                }
            }
            BorderRenderer {
                objectName: "LiveTileBorder"
                Layout.fillWidth: true
                StackPanelRenderer {
                    objectName: "LiveTileStackPanel"
                    width: parent.width
                    spacing: 4
                    ToggleSwitchRenderer {
                        objectName: "EnableLiveTileToggleSwitch"
                        Layout.fillWidth: true
                    }
                    TextBlockRenderer {
                        objectName: "SettingsEnableLiveTileWindowsVersionNoticeTextBlock"
                        Layout.fillWidth: true
                        wrap: true
                        textStyle: "caption"
                    }
                    StackPanelRenderer {
                        objectName: "LiveTileStackPanelWebsiteLink"
                        Layout.fillWidth: true
                        // The address's length follows the folder the app is installed in.
                        RunRenderer {
                            objectName: "SettingsEnableLiveTileWindowsVersionNoticeWebsiteLinkTextBlock"
                            Layout.fillWidth: true
                            wrap: true
                            textStyle: "caption"
                        }
                    }
                    TextBlockRenderer {
                        objectName: "SettingsEnableLiveTileUnspecifiedErrorTextBlock"
                        Layout.fillWidth: true
                        wrap: true
                        textStyle: "caption"
                    }
                }
            }

            Row {
                Layout.topMargin: 12
                RunRenderer {
                    objectName: "SettingsSignalStrengthHeaderTextBlock"
                    textStyle: "header"
                    font.weight: Font.DemiBold
                }
            }
            ToggleSwitchRenderer {
                objectName: "SignalStrengthUpperBorderDbmToZeroToggleSwitch"
                Layout.fillWidth: true
            }
            TextBlockRenderer {
                objectName: "SignalStrengthLowerBorderValueDbmHeader"
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "SignalStrengthLowerBorderTextBlock"
                    textStyle: "caption"
                }
                RunRenderer {
                    objectName: "SignalStrengthLowerBorderValueTextBlock"
                    textStyle: "caption"
                }
            }
            SliderRenderer {
                objectName: "SignalStrengthLowerBorderValueDbmSlider"
                Layout.fillWidth: true
            }

            PaneHeader {
                objectName: "SettingsGraphHeaderTextBlock"
            }
            ToggleSwitchRenderer {
                objectName: "GraphViewToggleSwitch"
                Layout.fillWidth: true
            }
            StackPanelRenderer {
                objectName: "MinGraphOpacitySliderStackPanel"
                Layout.fillWidth: true
                Row {
                    spacing: 6
                    StaticText {
                        key: "Settings.MinGraphOpacity"
                        textStyle: "caption"
                    }
                    RunRenderer {
                        objectName: "MinGraphOpacityValueTextBlock"
                        textStyle: "caption"
                    }
                }
                SliderRenderer {
                    objectName: "MinGraphOpacitySlider"
                    Layout.fillWidth: true
                }
            }
            Row {
                spacing: 6
                StaticText {
                    key: "Settings.History"
                    textStyle: "caption"
                }
                RunRenderer {
                    objectName: "MaxOutOfRangeValueTextBlock"
                    textStyle: "caption"
                }
            }
            SliderRenderer {
                objectName: "MaxOutOfRangeTimeSlider"
                Layout.fillWidth: true
            }

            PaneHeader {
                objectName: "SettingsNetworksHeaderTextBlock"
            }
            ToggleSwitchRenderer {
                objectName: "ListSortingToggleSwitch"
                Layout.fillWidth: true
            }
            ToggleSwitchRenderer {
                objectName: "SimpleEncryptionToggleSwitch"
                Layout.fillWidth: true
            }

            TextBlockRenderer {
                objectName: "BuzzerVolumeHeader"
                textStyle: "header"
                Layout.topMargin: 12
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "BuzzerVolumeSliderTextBlock"
                    textStyle: "caption"
                }
                RunRenderer {
                    objectName: "BuzzerVolumeValueTextBlock"
                    textStyle: "caption"
                }
            }
            SliderRenderer {
                objectName: "BuzzerVolumeSlider"
                Layout.fillWidth: true
            }

            PaneHeader {
                objectName: "SettingsPerformanceHeaderTextBlock"
            }
            Row {
                spacing: 6
                StaticText {
                    key: "Settings.Interval"
                    textStyle: "caption"
                }
                RunRenderer {
                    objectName: "PerformanceIntervalValueTextBlock"
                    textStyle: "caption"
                }
            }
            SliderRenderer {
                objectName: "PerformanceIntervalValueDbmSlider"
                Layout.fillWidth: true
            }
            Row {
                spacing: 6
                StaticText {
                    key: "Settings.ProcessedNetworks"
                    textStyle: "caption"
                }
                TextBlockRenderer {
                    objectName: "PerformanceProcessedNetworksCountTextBlock"
                    textStyle: "caption"
                    RunRenderer {
                        objectName: "PerformanceProcessedNetworksValueTextBlock"
                        textStyle: "caption"
                    }
                }
                TextBlockRenderer {
                    objectName: "PerformanceProcessedNetworksInfinityTextBlock"
                    textStyle: "caption"
                }
            }
            SliderRenderer {
                objectName: "PerformanceProcessedNetworksValueDbmSlider"
                Layout.fillWidth: true
            }
            TextBlockRenderer {
                objectName: "SettingsExplainationWebsiteLinkTextBlock"
                Layout.fillWidth: true
                wrap: true
                textStyle: "caption"
            }

            PaneHeader {
                objectName: "SettingsRestoreDefaultsHeaderTextBlock"
            }
            ButtonRenderer {
                objectName: "ResetButton"
            }
            FocusAnchor {
                objectName: "settingsButtonProgrammaticFocusClose"
                Layout.fillWidth: true
            }
        }
    }
}
