import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Tolvane.Elements
import "../elements"

// A rating row: one channel with its frequency, its stars (the filled ones over the empty ones)
// and, in the recommended row, the connected channel's stars.
ListRow {
    id: row
    required property var model
    property bool recommended: false

    RowLayout {
        width: parent.width
        spacing: 8
        Text {
            Layout.preferredWidth: 32
            text: row.model.ChannelNumber
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Universal.foreground
        }
        Text {
            visible: row.model.IsFrequencyView === 0
            text: row.model.FrequencyInfo
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            color: Universal.foreground
            opacity: 0.7
        }
        Item {
            implicitWidth: emptyStars.implicitWidth
            implicitHeight: emptyStars.implicitHeight
            Text {
                id: emptyStars
                text: IconFont.glyphs(row.model.RatingEmpty)
                textFormat: Text.PlainText
                font.family: IconFont.family
                font.pixelSize: 16
                color: Universal.foreground
                opacity: 0.3
            }
            Text {
                text: IconFont.glyphs(row.model.Rating)
                textFormat: Text.PlainText
                font.family: IconFont.family
                font.pixelSize: 16
                color: row.model.StarColor !== undefined ? row.model.StarColor : Universal.accent
            }
        }
        Text {
            visible: row.recommended
            text: row.recommended ? IconFont.glyphs(row.model.RatingConnected) : ""
            textFormat: Text.PlainText
            font.family: IconFont.family
            font.pixelSize: 16
            color: row.recommended && row.model.PrimaryColor !== undefined ? row.model.PrimaryColor : Universal.accent
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
