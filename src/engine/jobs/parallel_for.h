#pragma once

#include <functional>
#include <memory>

namespace dravelund::engine {

// A loop that runs on worker threads while the main thread does something else. The body may read what nobody writes
// meanwhile and write only what belongs to its index; it must not touch entities, the scene or the log.
// Keep the object and schedule it again and again: that allocates nothing.
class ParallelFor {
public:
    using Body = std::function<void(int index)>;

    explicit ParallelFor(Body body);
    ~ParallelFor();

    // Starts the body for 0 to count - 1, about `batchSize` indices to a task. Completes an earlier run first.
    void Schedule(int count, int batchSize = 1);

    // Helps with what is left and returns when all is done. Throws what the body threw.
    void Complete();

private:
    struct Tasks;

    Body _body;
    std::unique_ptr<Tasks> _tasks;
};

} // namespace dravelund::engine
