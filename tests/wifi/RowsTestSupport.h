/*
 * Builds a NetworkData model for row tests whose texts and number formats do not depend on the
 * machine. A table of English texts is wrapped as the string resources of a Platform, and the
 * model is constructed on that platform with fixed settings. A test can replace the table or the
 * locale and keep the other defaults.
 */
#pragma once

#include "fakes/MapStringResources.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "wifi/NetworkData.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <memory>
#include <utility>

namespace rows_test {

using fakes::MapStringResources;

// Returns a new table on each call, so a test can change or remove entries in its own copy without
// affecting others.
inline QHash<QString, QString> EnglishTexts() {
    return {
        {"NetworkAuthenticationNone", "None"},
        {"NetworkAuthenticationUnknown", "Unknown"},
        {"NetworkTypeUnspecified", "Unspecified"},
        {"NetworkKindAny", "Any"},
        {"NetworkKindInfrastructure", "Infrastructure"},
        {"NetworkKindAdhoc", "Ad hoc"},
        {"NetworksConnectivityLevelLocalAccess", "Local access"},
        {"NetworksConnectivityLevelConstrainedInternetAccess", "Limited internet access"},
        {"NetworksConnectivityLevelInternetAccess", "Internet access"},
        {"NetworksConnectivityLevelNoAccess", "No access"},
        {"NetworkInterfaceEthernetInterface", "Ethernet interface"},
        {"NetworkInterfaceTokenRingInterface", "Token Ring interface"},
        {"NetworkInterfaceNetworkInterface", "network interface"},
        {"NetworkInterfaceSoftwareLoopbackInterface", "Software loopback interface"},
        {"NetworkInterfaceWirelessNetworkInterface", "wireless network interface"},
        {"NetworkInterfaceTunnelEncapsulationInterface", "Tunnel encapsulation interface"},
        {"NetworkInterfaceHighPerformance", "high-performance serial bus"},
        {"NetworkInterfaceOtherInterface", "Other interface"},
        {"TimeDateSingleLetterDay", "d"},
        {"TimeDateSingleLetterHour", "h"},
        {"TimeDateSingleLetterMinute", "m"},
        {"TimeDateSingleLetterSecond", "s"},
        {"NetworksOutOfRangeLabel", "out of range"},
        {"NetworksHiddenLabel", "hidden"},
    };
}

// Only the string resources are set; the other services stay as a default-constructed Platform
// leaves them.
inline platform::Platform PlatformWithTexts(QHash<QString, QString> texts = EnglishTexts()) {
    platform::Platform platform;
    platform.strings = std::make_shared<MapStringResources>(std::move(texts));
    return platform;
}

// The locale is passed explicitly because a default QLocale may follow the system, which could
// turn 2.4 into 2,4 in expected texts. The caller owns the returned model.
inline std::unique_ptr<Connectivity::WiFi::NetworkData>
MakeNetworkData(QHash<QString, QString> texts = EnglishTexts(),
                const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
    return std::make_unique<Connectivity::WiFi::NetworkData>(
        PlatformWithTexts(std::move(texts)), false, false, QStringLiteral("EU"), true, 1, locale);
}

} // namespace rows_test
