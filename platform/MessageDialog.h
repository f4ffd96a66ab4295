#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace platform {

struct UICommand {
    QString Label;
    QString Id;
};

// A question or an error for the user: text, title and its buttons. Texts are shown as plain
// text, never as markup, since they may quote an SSID or a web reply.
struct MessageDialog {
    QString Content;
    QString Title;
    std::vector<UICommand> Commands;
    std::optional<int> DefaultCommandIndex; // Enter
    std::optional<int> CancelCommandIndex;  // Escape, and any other way of closing
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows the dialog without blocking the event loop and completes when it closes: with the
    // command pressed, with the cancel command when it was closed any other way, or with no
    // command when it has none to fall back on.
    virtual QCoro::Task<std::optional<UICommand>> ShowAsync(MessageDialog dialog) = 0;
};

} // namespace platform
