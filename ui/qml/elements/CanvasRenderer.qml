import QtQuick

// A canvas: code draws into it (its shapes); it can be tapped.
PanelBase {
    id: root
    kind: "Canvas"
    default property alias surface: surface.data

    Item {
        id: surface
        width: root.body.width
        height: root.body.height
    }
    TapHandler {
        onTapped: root.element.ReportTapped()
    }
}
