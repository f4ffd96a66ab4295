import QtQuick
import QtQuick.Controls.Universal

// A small label of the markup in front of a value.
StaticText {
    textStyle: "caption"
    color: Universal.baseMediumColor
}
