import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The command bar: the tab's commands, the panes' close buttons and the pane buttons.
CommandBarRenderer {
    objectName: "CommandBarBottom"

    AppBarButtonRenderer {
        id: help
        objectName: "appBarButtonDashboardHelp"
        onClicked: helpPopup.open()
    }
    // What the dashboard's colours mean. It takes the focus while open, so that Escape closes it,
    // and gives it back to where it was, so that the keyboard goes on from the Help button.
    Popup {
        id: helpPopup
        focus: true
        property Item focusBefore: null
        property int focusReasonBefore: Qt.OtherFocusReason
        onAboutToShow: {
            focusBefore = help.Window.activeFocusItem;
            focusReasonBefore = focusBefore && focusBefore.focusReason !== undefined ? focusBefore.focusReason : Qt.OtherFocusReason;
        }
        onClosed: {
            if (focusBefore)
                focusBefore.forceActiveFocus(focusReasonBefore);
            focusBefore = null;
        }
        parent: help.visible || !help.commandBar ? help : help.commandBar.moreButton
        y: -implicitHeight - 4
        width: 280
        contentItem: RowLayout {
            spacing: 8
            TextBlockRenderer {
                objectName: "DashboardHelpSymbolColor"
                iconFont: true
            }
            TextBlockRenderer {
                objectName: "CommandBarHelpCanBeImprovedTextBlock"
                Layout.fillWidth: true
                wrap: true
            }
        }
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonDashboardMode"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonBuzzer"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonSort"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonConnect"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonShowMoreData"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonFilter"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonBand"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonView"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonNetworkId"
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdSsid"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdBssid"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdNone"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdChannelFrequency"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdShowNetworkCount"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdFadeGraphs"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdColors"
        }
        MenuFlyoutSeparatorRenderer {
            objectName: "appBarButtonNetworkIdMarkBetterChannelSeperator"
        }
        ToggleMenuFlyoutItemRenderer {
            objectName: "appBarButtonNetworkIdMarkBetterChannel"
        }
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseIssuePage"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseRegionPane"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseFilterPane"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseShortcutsPane"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseSettingsPane"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseFaqFeedbackPane"
    }
    AppBarButtonRenderer {
        objectName: "appBarButtonCloseAboutPane"
    }
    AppBarButtonRenderer {
        objectName: "RegionButton"
    }
    AppBarButtonRenderer {
        objectName: "ShortcutsButton"
    }
    AppBarButtonRenderer {
        objectName: "SettingsButton"
    }
    AppBarButtonRenderer {
        objectName: "FeedbackButton"
    }
    AppBarButtonRenderer {
        objectName: "AboutButton"
    }
}
