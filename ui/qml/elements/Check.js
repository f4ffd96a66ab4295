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

// Where the signal text stands on a signal bar `filled` pixels of `barWidth` filled: inside the
// filled part at its end while it fits there (with 4 pixels to spare on each side), else just
// past it on the empty part, never past the bar's end.
function signalTextOnFill(filled, textWidth) {
    return textWidth + 8 <= filled
}
function signalTextX(filled, textWidth, barWidth) {
    if (signalTextOnFill(filled, textWidth))
        return filled - 4 - textWidth
    return Math.max(0, Math.min(filled + 4, barWidth - textWidth))
}
