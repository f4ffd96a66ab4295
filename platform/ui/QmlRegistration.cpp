/*
 * Registers one creatable QML type and two singletons, then loads the icon font.
 */
#include "platform/ui/QmlRegistration.h"

#include "platform/ui/Contrast.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/ShapePainter.h"

#include <QQmlEngine>

namespace platform::ui {

void RegisterQmlTypes() {
    // The static's initialiser runs once, even when threads race, so repeated calls register
    // nothing twice.
    static const bool registered = [] {
        qmlRegisterType<ShapePainter>("Tolvane.Elements", 1, 0, "ShapePainter");
        // Each QML engine runs this factory on first use and owns the result: two engines, two
        // instances.
        qmlRegisterSingletonType<IconFont>(
            "Tolvane.Elements", 1, 0, "IconFont",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new IconFont(); });
        qmlRegisterSingletonType<Contrast>(
            "Tolvane.Elements", 1, 0, "Contrast",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new Contrast(); });
        IconFont::Load();
        return true;
    }();
    (void)registered;
}

} // namespace platform::ui
