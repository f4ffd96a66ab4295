import QtQuick
import "../elements"

// The Learn menu, shown from the tab bar.
MenuFlyoutRenderer {
    MenuFlyoutItemRenderer {
        objectName: "LearnTabMenuFlyoutItemTutorials"
    }
    MenuFlyoutItemRenderer {
        objectName: "LearnTabMenuFlyoutItemFaq"
    }
    MenuFlyoutItemRenderer {
        objectName: "LearnTabMenuFlyoutItemYoutube"
    }
    MenuFlyoutSubItemRenderer {
        objectName: "LearnTabMenuFlyoutSubItemResources"
        MenuFlyoutItemRenderer {
            objectName: "LearnTabMenuFlyoutSubItemResourcesConnect"
        }
        MenuFlyoutItemRenderer {
            objectName: "LearnTabMenuFlyoutSubItemResourcesErrmsg"
        }
        MenuFlyoutItemRenderer {
            objectName: "LearnTabMenuFlyoutSubItemResourcesLimitations"
        }
        MenuFlyoutItemRenderer {
            objectName: "LearnTabMenuFlyoutSubItemResourcesLiveTile"
        }
        MenuFlyoutItemRenderer {
            objectName: "LearnTabMenuFlyoutSubItemResourcesSettings"
        }
    }
}
