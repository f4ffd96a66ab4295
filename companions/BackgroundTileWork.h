#pragma once

#include <qcoro/qcorotask.h>

namespace Tolvane {

// What a background activation does to the live tile: refresh it, or take it away together with
// the tile's background tasks. The live tile plugs in here; without it an activation only reads
// the setting and completes.
class BackgroundTileWork {
public:
    virtual ~BackgroundTileWork() = default;
    virtual QCoro::Task<> SetLiveTile(bool isConnectivityTrigger) = 0;
    virtual QCoro::Task<> RemoveLiveTile() = 0;
};

} // namespace Tolvane
