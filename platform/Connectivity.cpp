#include "platform/Connectivity.h"

namespace platform {

QUuid NetworkAdapterIdFor(const QString& interfaceName) {
    // a fixed namespace of our own, so that the ids are equal wherever they are made
    static const QUuid kNamespace("{6a2f6b1e-3c1d-5e8a-9b7f-4d2c1a0e9f31}");
    return QUuid::createUuidV5(kNamespace, interfaceName.toUtf8());
}

} // namespace platform
