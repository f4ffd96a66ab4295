import QtQuick
import QtQuick.Layouts
import "../elements"

// The list of keyboard shortcuts.
SplitViewRenderer {
    objectName: "SplitViewShortcuts"

    GridRenderer {
        objectName: "SplitViewShortcutsBlur"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 4
            FocusAnchor {
                objectName: "ShortcutsButtonProgrammaticFocus"
                Layout.fillWidth: true
            }
            PaneHeader {
                objectName: "ShortcutsTabsHeaderTextBlock"
            }
            ShortcutLine {
                key: "1"
                StaticText {
                    key: "Shortcuts.Analyze"
                }
            }
            ShortcutLine {
                key: "2"
                StaticText {
                    key: "Shortcuts.Channels"
                }
            }
            ShortcutLine {
                key: "3"
                StaticText {
                    key: "Shortcuts.Networks"
                }
            }
            ShortcutLine {
                key: "4"
                TextBlockRenderer {
                    objectName: "ShortcutsTabsLearn"
                }
            }
            PaneHeader {
                objectName: "ShortcutsAnalyzeHeaderTextBlock"
            }
            ShortcutLine {
                key: "L"
                StaticText {
                    key: "Shortcuts.DashboardMode"
                }
            }
            ShortcutLine {
                key: "T"
                StaticText {
                    key: "Shortcuts.Buzzer"
                }
            }
            PaneHeader {
                objectName: "ShortcutsConnectedHeaderTextBlock"
            }
            ShortcutLine {
                key: "B"
                StaticText {
                    key: "Shortcuts.Band"
                }
            }
            ShortcutLine {
                key: "G"
                StaticText {
                    key: "Shortcuts.GraphView"
                }
            }
            ShortcutLine {
                key: "R"
                StaticText {
                    key: "Shortcuts.RatingPane"
                }
            }
            ShortcutLine {
                key: "N / M / J"
                StaticText {
                    key: "Shortcuts.GraphLabels"
                }
            }
            ShortcutLine {
                key: "K"
                StaticText {
                    key: "Shortcuts.Frequencies"
                }
            }
            ShortcutLine {
                key: "I / O / X / V"
                StaticText {
                    key: "Shortcuts.GraphMarks"
                }
            }
            PaneHeader {
                objectName: "ShortcutsNetworksHeaderTextBlock"
            }
            ShortcutLine {
                key: "F"
                StaticText {
                    key: "Shortcuts.Filters"
                }
            }
            ShortcutLine {
                key: "S"
                StaticText {
                    key: "Shortcuts.Sort"
                }
            }
            ShortcutLine {
                key: "D"
                StaticText {
                    key: "Shortcuts.Details"
                }
            }
            ShortcutLine {
                key: "C"
                StaticText {
                    key: "Shortcuts.Connect"
                }
            }
            PaneHeader {
                objectName: "ShortcutsMoreHeaderTextBlock"
            }
            ShortcutLine {
                key: "Q"
                TextBlockRenderer {
                    objectName: "ShortcutsMoreRateFeedback"
                }
            }
            ShortcutLine {
                key: "W"
                TextBlockRenderer {
                    objectName: "ShortcutsMoreChangeRegion"
                }
            }
            ShortcutLine {
                key: "H"
                TextBlockRenderer {
                    objectName: "ShortcutsMoreShortcuts"
                }
            }
            ShortcutLine {
                key: "E"
                TextBlockRenderer {
                    objectName: "ShortcutsMoreSettings"
                }
            }
            ShortcutLine {
                key: "A"
                TextBlockRenderer {
                    objectName: "ShortcutsMoreAbout"
                }
            }
            FocusAnchor {
                objectName: "ShortcutsButtonProgrammaticFocusClose"
                Layout.fillWidth: true
            }
        }
    }
}
