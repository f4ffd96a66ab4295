/*
 * Converts the loosely typed values of D-Bus replies into plain Qt and standard types. The readers
 * first strip variants through Unwrap and then compare the exact type, with no conversion between
 * kinds such as number and text. Containers that Qt hands over undecoded, as a QDBusArgument, pass
 * through ArgumentWithSignature, so extraction starts only when the signature fits the type being
 * read.
 */
#include "platform/linux/DBusValues.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <limits>

namespace platform::dbus {

namespace {

// At most four layers come off. A value wrapped five times is still a variant afterwards, so the
// typed readers give none for it.
QVariant UnwrapValue(QVariant value) {
    // A value may come wrapped in one or more variants.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

// The signature must match exactly: an "a{sv}" isn't accepted where "a{ss}" is asked for, even if
// its values all happen to be strings.
std::optional<QDBusArgument> ArgumentWithSignature(const QVariant& value, const char* signature) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String(signature)) {
        return std::nullopt;
    }
    return argument;
}

} // namespace

QVariant Unwrap(const QVariant& value) {
    return UnwrapValue(value);
}

std::optional<quint32> AsUInt(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    // Lets through only what fits in 32 bits: 4294967295 is kept, while 4294967296 and -1 give
    // none instead of wrapping round to another number.
    const auto bounded = [](auto number) -> std::optional<quint32> {
        if (number < 0 ||
            static_cast<unsigned long long>(number) > std::numeric_limits<quint32>::max()) {
            return std::nullopt;
        }
        return static_cast<quint32>(number);
    };
    switch (value.metaType().id()) {
    // The unsigned types up to 32 bits fit without a check; the wider and the signed ones go
    // through bounded.
    case QMetaType::UChar:
        return value.value<uchar>();
    case QMetaType::UShort:
        return value.value<ushort>();
    case QMetaType::UInt:
        return value.value<uint>();
    case QMetaType::ULongLong:
        return bounded(value.value<qulonglong>());
    case QMetaType::Short:
        return bounded(value.value<short>());
    case QMetaType::Int:
        return bounded(value.value<int>());
    case QMetaType::LongLong:
        return bounded(value.value<qlonglong>());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> AsInt64(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.value<qlonglong>();
    case QMetaType::ULongLong: {
        const qulonglong number = value.value<qulonglong>();
        // A value above 9223372036854775807 would turn negative in the cast, so it gives none.
        if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(number);
    }
    default:
        return std::nullopt;
    }
}

// Only a real boolean is read; the integer 1 gives none, not true.
std::optional<bool> AsBool(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() != QMetaType::Bool) {
        return std::nullopt;
    }
    return value.toBool();
}

// An object path has its own type and gives none here; AsObjectPath reads it.
std::optional<QString> AsString(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

// Byte arrays are accepted both already decoded and as a raw "ay" argument. An empty array gives
// empty bytes, which differs from none.
std::optional<QByteArray> AsBytes(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() == QMetaType::QByteArray) {
        return value.toByteArray();
    }
    if (const auto argument = ArgumentWithSignature(value, "ay")) {
        QByteArray bytes;
        *argument >> bytes;
        return bytes;
    }
    return std::nullopt;
}

std::optional<QString> AsObjectPath(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType() != QMetaType::fromType<QDBusObjectPath>()) {
        return std::nullopt;
    }
    const QString path = value.value<QDBusObjectPath>().path();
    if (path.isEmpty() || path == QLatin1String("/")) {
        return std::nullopt;
    }
    return path;
}

// Empty and "/" entries are dropped and the order of the rest is kept, so the result can be
// shorter than the list received. An empty result may mean a wrong type, an empty list or one with
// no usable path.
std::vector<QString> AsObjectPaths(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    QList<QDBusObjectPath> paths;
    if (value.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) {
        paths = value.value<QList<QDBusObjectPath>>();
    } else if (const auto argument = ArgumentWithSignature(value, "ao")) {
        *argument >> paths;
    }
    std::vector<QString> result;
    for (const QDBusObjectPath& path : paths) {
        if (!path.path().isEmpty() && path.path() != QLatin1String("/")) {
            result.push_back(path.path());
        }
    }
    return result;
}

std::optional<std::pair<quint32, quint32>> AsUIntPair(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "(uu)");
    if (!argument) {
        return std::nullopt;
    }
    quint32 first = 0;
    quint32 second = 0;
    // The two numbers sit inside a D-Bus structure, which has to be entered before they are read
    // and left afterwards. The signature check has already made sure that there are exactly two.
    argument->beginStructure();
    *argument >> first >> second;
    argument->endStructure();
    return std::make_pair(first, second);
}

std::optional<QMap<QString, QString>> AsStringMap(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "a{ss}");
    if (!argument) {
        return std::nullopt;
    }
    QMap<QString, QString> map;
    *argument >> map;
    return map;
}

std::optional<Settings> AsSettings(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "a{sa{sv}}");
    if (!argument) {
        return std::nullopt;
    }
    Settings settings;
    *argument >> settings;
    // The inner values arrive as variants and are unwrapped in place, so callers see the values
    // themselves. A container among them can stay a QDBusArgument, to be read by the matching
    // reader.
    for (auto group = settings.begin(); group != settings.end(); ++group) {
        for (auto it = group.value().begin(); it != group.value().end(); ++it) {
            it.value() = Unwrap(it.value());
        }
    }
    return settings;
}

// Does for one level of keys what AsSettings does for two; a single value of an odd type stays in
// the map and doesn't spoil the others.
std::optional<QVariantMap> AsPropertyMap(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "a{sv}");
    if (!argument) {
        return std::nullopt;
    }
    QVariantMap map;
    *argument >> map;
    for (auto it = map.begin(); it != map.end(); ++it) {
        it.value() = Unwrap(it.value());
    }
    return map;
}

void RegisterTypes() {
    // A function-local static is initialised once, even when several threads arrive together, so
    // later calls skip the registration.
    static const bool registered = [] {
        qDBusRegisterMetaType<Settings>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        return true;
    }();
    (void)registered;
}

} // namespace platform::dbus
