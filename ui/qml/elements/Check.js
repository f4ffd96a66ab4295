.pragma library

// Tells (as a QML warning) when a renderer shows no element or an element of another kind, the
// way loading markup fails when an element is declared with the wrong kind.
function verify(view, kind) {
    if (!view.element) {
        console.warn("no element for the renderer", kind, "named", "'" + view.objectName + "'");
    } else if (view.element.kind !== kind) {
        console.warn("'" + view.objectName + "' is a", view.element.kind, "but is shown as a", kind);
    }
}

// The pixel size of a text style of the markup.
function fontSize(style) {
    switch (style) {
    case "caption": return 12;
    case "subtitle": return 18;
    case "title": return 24;
    case "header": return 13;
    case "icon": return 20;
    default: return 14;
    }
}

// The size a container of overlapping children asks for: the largest of its shown children's
// (children placed by anchors or layouts have no say over their own size here).
function largestImplicit(children, horizontal) {
    let size = 0
    for (let i = 0; i < children.length; ++i) {
        const child = children[i]
        if (!child.visible)
            continue
        size = Math.max(size, horizontal ? child.implicitWidth : child.implicitHeight)
    }
    return size
}
