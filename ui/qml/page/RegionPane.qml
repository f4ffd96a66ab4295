import QtQuick
import QtQuick.Layouts
import "../elements"

// The region whose channel plan the page uses.
SplitViewRenderer {
    objectName: "SplitViewLocation"

    GridRenderer {
        objectName: "SplitViewLocationBlur"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 0
            PaneHeader {
                objectName: "RegionHeaderTextBlock"
            }
            RadioButtonRenderer {
                objectName: "radioButtonUS"
            }
            RadioButtonRenderer {
                objectName: "radioButtonCA"
            }
            RadioButtonRenderer {
                objectName: "radioButtonEU"
            }
            RadioButtonRenderer {
                objectName: "radioButtonSW"
            }
            RadioButtonRenderer {
                objectName: "radioButtonRU"
            }
            RadioButtonRenderer {
                objectName: "radioButtonJP"
            }
            RadioButtonRenderer {
                objectName: "radioButtonIN"
            }
            RadioButtonRenderer {
                objectName: "radioButtonSP"
            }
            RadioButtonRenderer {
                objectName: "radioButtonIS"
            }
            RadioButtonRenderer {
                objectName: "radioButtonKO"
            }
            RadioButtonRenderer {
                objectName: "radioButtonTU"
            }
            RadioButtonRenderer {
                objectName: "radioButtonAU"
            }
            RadioButtonRenderer {
                objectName: "radioButtonSA"
            }
            RadioButtonRenderer {
                objectName: "radioButtonBR"
            }
            RadioButtonRenderer {
                objectName: "radioButtonNZ"
            }
            RadioButtonRenderer {
                objectName: "radioButtonBH"
            }
            RadioButtonRenderer {
                objectName: "radioButtonCH"
            }
            RadioButtonRenderer {
                objectName: "radioButtonTW"
            }
            ToggleSwitchRenderer {
                objectName: "toggleSwitchTW"
                Layout.leftMargin: 32
            }
            RadioButtonRenderer {
                objectName: "radioButtonAll"
            }
        }
    }
}
