import QtQuick

MenuFlyoutItemRenderer {
    kind: "ToggleMenuFlyoutItem"
}
