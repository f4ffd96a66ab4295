#pragma once

#include <QByteArray>
#include <QHash>
#include <span>
#include <string_view>

namespace Tolvane {

// A list model's role and the name a row template reads it by (the row property it shows).
struct RoleName {
    int role;
    std::string_view name;
};

inline QHash<int, QByteArray> RoleNames(std::span<const RoleName> roles) {
    QHash<int, QByteArray> names;
    for (const RoleName& entry : roles) {
        names.insert(entry.role,
                     QByteArray(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    }
    return names;
}

} // namespace Tolvane
