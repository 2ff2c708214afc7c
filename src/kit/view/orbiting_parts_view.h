#pragma once

#include "engine/base/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

namespace engine {
class ParticleSystem;
}

// Shows a count as parts that circle a character, evenly spaced and always facing the camera. The root turns about its
// own up axis, so tilting it makes the circle an ellipse. It stands still while the run is paused.
class OrbitingPartsView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // The oldest parts go first, new ones start at the centre, and all glide to their new places.
    void SetCount(int count);
    int Count() const { return static_cast<int>(_activeParts.size()); }

private:
    // A part's routines belong on the part, so that they end with it.
    virtual void Greet(GameObject& part) = 0;
    // Returns the seconds that the part, no longer in orbit, needs to leave.
    virtual float Dismiss(GameObject& part) = 0;
    virtual float SpinFactor() const { return 1; }
    // Whether each step of a glide counts its frame before it places the part, so that a part is under way from the
    // step that sets it off, or after, so that the first step leaves it where it was.
    virtual bool CountsFrameFirst() const { return true; }

    void Update() override;
    void RemoveOldestPart();
    static Routine Glide(Ref<Transform> part, Vec3 target, bool countFrameFirst);

    float _radius = 0.5f;
    float _rotationSpeed = 30; // Degrees a second.
    Ref<Transform> _rotationRoot;
    Template<GameObject> _partTemplate;
    std::vector<Ref<GameObject>> _activeParts;
    std::vector<RoutineHandle> _moves;
};

// The shards of an ice shield. A part has a SheetAnimator with "in", "IDLE" and "out".
class ColdEmbraceShieldView : public OrbitingPartsView {
public:
    void HandleShieldChargesChange(int shieldCharges) { SetCount(shieldCharges); }

private:
    void Greet(GameObject& part) override;
    float Dismiss(GameObject& part) override;
};

// The embers of rage, which circle faster the more they are.
class RageChargesView : public OrbitingPartsView {
public:
    void HandleChargesCountChange(int chargesCount) { SetCount(chargesCount); }

private:
    void Greet(GameObject& part) override;
    float Dismiss(GameObject& part) override;
    float SpinFactor() const override { return static_cast<float>(Count()); }
};

// The dark plates of the dark matrix. Broken plates shrink away; a break as a whole also bursts into particles.
class DarkMatrixShieldView : public OrbitingPartsView {
public:
    void Describe(Fields& fields) override;
    void HandleShieldChargesChange(int shieldCharges) { SetCount(shieldCharges); }
    // The burst outlives the view: it leaves it, and goes five seconds later.
    void PlayAndDetachParticle();

private:
    void Greet(GameObject& part) override;
    float Dismiss(GameObject& part) override;
    bool CountsFrameFirst() const override { return false; }

    Ref<engine::ParticleSystem> _particle;
};

} // namespace dravelund
