#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// Careful reading of D-Bus values. A reply comes from another process and may lack a property
// or carry another type than documented: every reader here gives none (or an empty list) for a
// value of the wrong type, never a guess and never a crash. Values may come wrapped in variants.
namespace platform::dbus {

// The value inside any variants wrapped around it (up to a few levels).
QVariant Unwrap(const QVariant& value);

std::optional<quint32> AsUInt(const QVariant& value);
std::optional<qint64> AsInt64(const QVariant& value);
std::optional<bool> AsBool(const QVariant& value);
std::optional<QString> AsString(const QVariant& value);
std::optional<QByteArray> AsBytes(const QVariant& value);
std::optional<QString> AsObjectPath(const QVariant& value); // "/" counts as none
std::vector<QString> AsObjectPaths(const QVariant& value);
std::optional<std::pair<quint32, quint32>> AsUIntPair(const QVariant& value);
std::optional<QMap<QString, QString>> AsStringMap(const QVariant& value);

// Connection settings (a{sa{sv}}).
using Settings = QMap<QString, QVariantMap>;
std::optional<Settings> AsSettings(const QVariant& value);
// The properties of a GetAll reply (a{sv}), each unwrapped.
std::optional<QVariantMap> AsPropertyMap(const QVariant& value);
// Makes the types above known to Qt's D-Bus marshalling; safe to call more than once.
void RegisterTypes();

} // namespace platform::dbus
