/*
 * Runs a body over a range of indices on TBB's workers. Scheduling hands the whole loop to a task
 * group and returns at once; completing waits for that group.
 */
#include "engine/jobs/parallel_for.h"

#include "engine/base/log.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

namespace dravelund::engine {

struct ParallelFor::Tasks {
    tbb::task_group Group;
};

ParallelFor::ParallelFor(Body body) : _body(std::move(body)), _tasks(std::make_unique<Tasks>()) {}

ParallelFor::~ParallelFor() {
    // Cancelling first lets batches not yet started be skipped. The wait is still needed, as
    // running ones use this object's body.
    _tasks->Group.cancel();
    // Nobody is left to want the result, so a failure is only logged.
    Guarded([this] { Complete(); });
}

void ParallelFor::Schedule(int count, int batchSize) {
    Complete();
    if (count <= 0) return;
    const tbb::blocked_range<int> all(0, count, std::max(batchSize, 1));
    _tasks->Group.run([this, all] {
        tbb::parallel_for(all, [this](const tbb::blocked_range<int>& batch) {
            for (int index = batch.begin(); index != batch.end(); ++index)
                _body(index);
        });
    });
}

void ParallelFor::Complete() {
    _tasks->Group.wait();
}

} // namespace dravelund::engine
