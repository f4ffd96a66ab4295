import QtQuick

// One page of a pivot. It is cut at its own edges: a drawing that reaches past them (a curve's
// stroke on the graph's last pixel, a name over the graph's border) would otherwise show on the
// page beside it, which lies next to this one while the pages swipe.
ElementBase {
    id: root
    kind: "PivotItem"
    clip: true
}
