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
    // What the dashboard's colours mean.
    Popup {
        id: helpPopup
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
