#include "vintrel/storage/copy_weighing.h"

namespace vintrel {

namespace {

template <typename Number>
NewerCopy ByMore(Number server, Number device) {
    if (server == device) return NewerCopy::Neither;
    return server > device ? NewerCopy::Server : NewerCopy::Device;
}

}  // namespace

// The copy saved more often wins, as both count their saves; when they do not, or have as many, the games
// played tell, so that a copy that played on is never taken for as new as one that did not. One with no
// game is older than any. Copies alike in both are neither: whichever stays, the other is kept aside.
NewerCopy WhichCopyIsNewer(const CopyMeasure& server, const CopyMeasure& device) {
    if (!server.played || !device.played)
        return device.played ? NewerCopy::Device : server.played ? NewerCopy::Server : NewerCopy::Neither;
    const NewerCopy bySaves =
        server.saves && device.saves ? ByMore(*server.saves, *device.saves) : NewerCopy::Neither;
    return bySaves != NewerCopy::Neither ? bySaves : ByMore(*server.played, *device.played);
}

}  // namespace vintrel
