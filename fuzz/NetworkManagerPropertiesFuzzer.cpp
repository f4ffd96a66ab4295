// Feeds property maps of any shape to the readers of NetworkManager's replies: the access-point
// and device properties the backend reads, with values of every type D-Bus can carry (wrapped
// in variants or not), missing keys, and SSIDs of any length and content. The input is a
// little program: each step picks a map, a key and a value kind, and the bytes after it make
// the value.
#include "platform/linux/NetworkManagerDevice.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using platform::NetworkManagerWiFi;
namespace dbus = platform::dbus;

const char* const kKeys[] = {
    // access point
    "Ssid", "HwAddress", "Frequency", "Strength", "Mode", "Flags", "WpaFlags", "RsnFlags",
    "LastSeen", "MaxBitrate",
    // device and wireless device
    "DeviceType", "Interface", "Driver", "Managed", "State", "PermHwAddress", "LastScan",
    "AccessPoints", "ActiveConnection", "Ip4Connectivity", "StateReason"};

QByteArray Bytes(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString Text(FuzzedDataProvider& input) {
    return QString::fromUtf8(Bytes(input));
}

QDBusObjectPath Path(FuzzedDataProvider& input) {
    // An invalid object path is refused by Qt itself; both kinds come out of a reply.
    return input.ConsumeBool() ? QDBusObjectPath(QStringLiteral("/org/freedesktop/NM/") +
                                                 QString::number(input.ConsumeIntegral<int>()))
                               : QDBusObjectPath(Text(input));
}

QVariant Value(FuzzedDataProvider& input, int depth) {
    switch (input.ConsumeIntegralInRange(0, 19)) {
    case 0:
        return QVariant(input.ConsumeBool());
    case 1:
        return QVariant::fromValue(input.ConsumeIntegral<uchar>());
    case 2:
        return QVariant::fromValue(input.ConsumeIntegral<ushort>());
    case 3:
        return QVariant::fromValue(input.ConsumeIntegral<short>());
    case 4:
        return QVariant::fromValue(input.ConsumeIntegral<uint>());
    case 5:
        return QVariant::fromValue(input.ConsumeIntegral<int>());
    case 6:
        return QVariant::fromValue(input.ConsumeIntegral<qulonglong>());
    case 7:
        return QVariant::fromValue(input.ConsumeIntegral<qlonglong>());
    case 8:
        return QVariant(input.ConsumeFloatingPoint<double>());
    case 9:
        return QVariant(Text(input));
    case 10:
        return QVariant(Bytes(input));
    case 11:
        return QVariant::fromValue(Path(input));
    case 12: {
        QList<QDBusObjectPath> paths;
        for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n) {
            paths.push_back(Path(input));
        }
        return QVariant::fromValue(paths);
    }
    case 13:
        return depth < 6 ? QVariant::fromValue(QDBusVariant(Value(input, depth + 1))) : QVariant();
    case 14: {
        QVariantList list;
        for (int n = input.ConsumeIntegralInRange(0, 4); n > 0 && depth < 6; --n) {
            list.push_back(Value(input, depth + 1));
        }
        return list;
    }
    case 15: {
        QVariantMap map;
        for (int n = input.ConsumeIntegralInRange(0, 4); n > 0 && depth < 6; --n) {
            map.insert(Text(input), Value(input, depth + 1));
        }
        return map;
    }
    case 16:
        return QVariant(QStringList{Text(input), Text(input)});
    case 17: {
        // An argument still being written, as a caller could hand one in: its signature is
        // right, but it cannot be read.
        QDBusArgument argument;
        argument << Bytes(input);
        return QVariant::fromValue(argument);
    }
    case 18:
        return QVariant(); // present but empty
    default:
        return QVariant(input.ConsumeIntegral<qint8>() * 1.5f);
    }
}

void ReadEverything(const QVariant& value) {
    (void)dbus::AsUInt(value);
    (void)dbus::AsInt64(value);
    (void)dbus::AsBool(value);
    (void)dbus::AsString(value);
    (void)dbus::AsBytes(value);
    (void)dbus::AsObjectPath(value);
    (void)dbus::AsObjectPaths(value);
    (void)dbus::AsUIntPair(value);
    (void)dbus::AsStringMap(value);
    (void)dbus::AsSettings(value);
    (void)dbus::AsPropertyMap(value);
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool setUp = [] {
        qInstallMessageHandler(Quiet);
        dbus::RegisterTypes();
        return true;
    }();
    (void)setUp;

    FuzzedDataProvider input(data, size);
    QVariantMap maps[3]; // access point, device, wireless device
    while (input.remaining_bytes() > 0) {
        QVariantMap& map = maps[input.ConsumeIntegralInRange(0, 2)];
        const std::size_t known = std::size(kKeys);
        const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, known);
        const QString key = pick < known ? QString::fromLatin1(kKeys[pick]) : Text(input);
        map.insert(key, Value(input, 0));
    }

    (void)platform::NetworkFromAccessPoint(maps[0]);
    std::vector<NetworkManagerWiFi::Device> devices;
    for (int i = 0; i < 3; ++i) {
        if (auto device =
                platform::DeviceFromProperties(QStringLiteral("/d"), maps[i], maps[(i + 1) % 3])) {
            devices.push_back(std::move(*device));
        }
    }
    platform::AssignDeviceIds(devices);
    for (const QVariantMap& map : maps) {
        for (const QVariant& value : map) {
            ReadEverything(value);
        }
    }
    return 0;
}
