import QtQuick

// One page of a pivot.
ElementBase {
    id: root
    kind: "PivotItem"
}
