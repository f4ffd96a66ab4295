#include "companions/StoreFeedbackPrompt.h"
#include "companions/Logging.h"

namespace Tolvane {

StoreFeedbackPrompt::Facts StoreFeedbackPrompt::GatherFacts(const platform::DeviceInfo& device) {
    Facts facts;
    facts.emplace_back(QStringLiteral("System"), device.DeviceFamily());
    facts.emplace_back(QStringLiteral("Version"), device.OperatingSystemVersion());
    facts.emplace_back(QStringLiteral("Architecture"), device.Architecture().toUpper());
    const QString manufacturer = device.SystemManufacturer();
    const QString product = device.SystemProductName();
    if (!manufacturer.isEmpty()) {
        facts.emplace_back(QStringLiteral("Manufacturer"), manufacturer);
    }
    // The marketing name of a model is only known where a phone-name resolver exists; here the
    // product name is its own name, so "Name" never differs from "Model" and is left out.
    if (!product.isEmpty()) {
        facts.emplace_back(QStringLiteral("Model"), product);
    }
    return facts;
}

void StoreFeedbackPrompt::Show(const std::function<void()>& feedbackMail) {
    try {
        if (!IsSupported() && feedbackMail) {
            feedbackMail();
        }
    } catch (...) {
        // The feedback simply does not open.
        platform::LogFailure(lcStore(), QtWarningMsg, "the feedback could not be opened",
                             platform::CurrentFailure());
    }
}

} // namespace Tolvane
