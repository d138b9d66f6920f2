#include "vintrel/net/transfer.h"

#include "engine/engine.h"
#include "vintrel/runtime.h"

namespace vintrel {
namespace {

engine::Routine WatchRoutine(const Runtime* runtime, engine::WebRequestPtr request, TransferHandler onEnd,
                             ProgressHandler onProgress) {
    Transfer transfer;
    float lastProgress = request->progress;
    do {
        co_await engine::NextFrame();
        transfer.secondsWithoutProgress += runtime->GetEngine().DeltaTime();
        if (request->progress != lastProgress) transfer.secondsWithoutProgress = 0;
        lastProgress = request->progress;
        const float limit = runtime->REQUEST_TIME_OUT;
        transfer.timedOut = !request->done && limit > 0 && transfer.secondsWithoutProgress >= limit;
        if (onProgress && !request->done && !transfer.timedOut) onProgress(request->progress);
    } while (!request->done && !transfer.timedOut);
    transfer.response = *request;
    request.reset();
    onEnd(transfer);
}

}  // namespace

void Watch(Runtime& runtime, engine::WebRequestPtr request, TransferHandler onEnd,
           ProgressHandler onProgress) {
    runtime.StartRoutine(WatchRoutine(&runtime, std::move(request), std::move(onEnd), std::move(onProgress)));
}

}  // namespace vintrel
