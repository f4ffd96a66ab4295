#pragma once

#include "platform/DeviceInfo.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace Tolvane {

// The store's feedback tool, with the device's facts. No such tool exists on this desktop: the
// feedback goes by the feedback mail instead.
class StoreFeedbackPrompt {
public:
    using Facts = std::vector<std::pair<QString, QString>>;

    // "System", "Version", "Architecture", then "Manufacturer", "Name" and "Model" where known,
    // in this order.
    static Facts GatherFacts(const platform::DeviceInfo& device);
    static bool IsSupported() { return false; }
    // Opens the feedback tool, or, where there is none, runs feedbackMail (the help pane's
    // feedback mail). Never throws.
    static void Show(const std::function<void()>& feedbackMail);
};

} // namespace Tolvane
