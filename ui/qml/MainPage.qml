import QtQuick
import QtQuick.Window
import QtQuick.Controls.Universal
import "elements"
import "page"

// The page. Every named element of the page is shown by exactly one renderer here (or in the
// parts under page/), found by its objectName; the element objects come from the page's logic
// through the context property `nameScope`, the markup's own texts through `strings`.
Item {
    id: page
    implicitWidth: 800
    implicitHeight: 760
    // The theme chosen at start-up; every control and pane below follows it.
    Universal.theme: darkTheme ? Universal.Dark : Universal.Light
    // The controls take the colour scheme's primary colour as their accent.
    Universal.accent: pageColors.SystemAccentColor
    // Pop-ups (menus, tool tips, the dashboard's help) take their theme from the window they
    // open in, not from the item they open from, and would stay light in the dark theme: the
    // window takes the page's theme (chosen at start-up, fixed for the run).
    readonly property var hostWindow: Window.window
    onHostWindowChanged: {
        if (hostWindow)
            hostWindow.Universal.theme = page.Universal.theme;
    }

    Rectangle {
        anchors.fill: parent
        color: Universal.background
    }

    GridRenderer {
        objectName: "mainGrid"
        anchors.fill: parent

        BackendNotice {
            id: notice
            width: parent.width
        }
        Item {
            id: content
            // Below the notice while it shows: it pushes the tabs down rather than covering them.
            y: notice.visible ? notice.height : 0
            width: parent.width
            height: parent.height - commandBar.height - y

            PivotRenderer {
                objectName: "MainPivot"
                anchors.fill: parent
                Item {
                    AnalyzeTab {
                        width: parent.width
                        height: parent.height
                    }
                }
                ChannelTab {
                }
                Item {
                    NetworkTab {
                        width: parent.width
                        height: parent.height
                    }
                }
            }
            ChannelLines {
                width: parent.width
                height: parent.height
            }
            // However tall the page makes it, the open rating pane ends below the tab strip.
            RatingPane {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.min(implicitHeight, Math.max(0, parent.height - tabStrip.height))
                fitToRoom: true
            }
            PageTabs {
                id: tabStrip
                width: parent.width
            }
            Overlays {
                width: parent.width
                height: parent.height
            }
        }
        CommandBar {
            id: commandBar
            y: parent.height - height
            width: parent.width
        }
    }

    // The keyboard focus, framed as the style frames it in its own application windows (this
    // page is not one): a person using the keyboard sees where Space and Enter act.
    Rectangle {
        readonly property Item control: page.Window.activeFocusItem
        readonly property bool shown: !!control && !!control.visualFocus && control.useSystemFocusVisuals !== false
        parent: shown ? control : page
        visible: shown
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        z: 1000
        color: "transparent"
        border.width: 2
        border.color: Universal.baseHighColor
    }

    // The side panes lie over the page but never over the command bar: it holds their Close
    // buttons.
    Item {
        objectName: "paneLayer"
        width: parent.width
        height: parent.height - commandBar.height

        ShortcutsPane {
        }
        AboutPane {
        }
        FeedbackPane {
        }
        SettingsPane {
        }
        FiltersPane {
        }
        RegionPane {
        }
    }
}
