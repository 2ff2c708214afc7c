#pragma once

#include "engine/base/namespaces.h"

#include <memory>
#include <vector>

namespace dravelund::engine {

template <class T = void>
class Task;
using Routine = Task<>;
class RoutineHandle;

// Tells whether an owner is still there, and is safe to ask after it has gone.
class Lifetime {
public:
    Lifetime() = default;
    explicit operator bool() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

// Whatever has subscriptions and routines, and whatever others hold a Ref to: they all end when it does.
// Derive from it, or keep one as a member and Reset it to drop a group of subscriptions and routines early.
// A copy is a new owner with nothing of the original's.
class Owner {
public:
    Owner();
    Owner(const Owner&);
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it keeps what it has, so it is safe on itself.
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner();

    Lifetime GetLifetime() const;

    // Runs the routine's first step now, and the rest frame by frame.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Ends the subscriptions and routines and turns every Ref false. The owner can then be used anew.
    void Reset();
    // Like Reset, but for good: it takes nothing new afterwards.
    void End();

protected:
    // May log why not.
    virtual bool AcceptsRoutines() const { return true; }

private:
    mutable std::shared_ptr<bool> _alive;
    std::vector<std::shared_ptr<struct Strand>> _routines;
};

} // namespace dravelund::engine
