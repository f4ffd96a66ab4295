import QtQml
import "Check.js" as Check

// An item of a combo box. The box shows its element's items; this declares the named item in
// the markup and checks that it is one.
QtObject {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "ComboBoxItem"

    Component.onCompleted: Check.verify(root, kind)
}
