#pragma once

#include "engine/base/event.h"
#include "meta/hero/ambition_data.h"

namespace dravelund {

struct HeroAmbitionsStorageData;

// How far a hero has come with one ambition.
struct Ambition {
    const AmbitionStage& GetStage(int idx) const { return Data->Stages().at(idx); }
    const AmbitionStage& GetCurrentStage() const { return GetStage(CurrentStageIdx); }
    // Logs a stage of another ambition, and gives 0.
    int GetStageIdx(const AmbitionStage& stage) const;
    static constexpr int GetMaxStageIdx() { return StagesPerAmbition - 1; }
    // Logs an index out of range, and changes nothing.
    void SetCurrentStage(int idx);
    // Counted from the very first stage of the hero's first ambition.
    float GetExperienceRequirement(const AmbitionStage& stage) const;
    void SetStatus(AmbitionStatusEnum status) { Status = status; }

    int Idx = 0;
    float FlatExperienceOffset = 0; // What all earlier ambitions take.
    AssetRef<AmbitionSo> Data;
    AmbitionStatusEnum Status = AmbitionStatusEnum::Locked;
    int CurrentStageIdx = 0; // The next to claim; the last, once unlocked.
};

// A hero's ambitions over the saved progress. Experience reaches stages, and the player then claims them in order.
// It changes the record in memory: the caller saves.
class HeroAmbitions {
public:
    // Throws for a hero without ambitions.
    HeroAmbitions(HeroAmbitionsStorageData& progress, const std::vector<AssetRef<AmbitionSo>>& assets,
                  const HeroData& hero);

    const std::vector<Ambition>& Ambitions() const { return _ambitions; }
    // Stays on the last one when all are unlocked.
    const Ambition& CurrentAmbition() const { return _ambitions[_currentIdx]; }
    bool IsLastAmbition(const Ambition& ambition) const { return &ambition == &_ambitions.back(); }

    float Experience() const;
    float GetMaxAmbitionRequirement() const;
    // Above 1 at later stages: all the ambition's experience over its present stage's share.
    float GetNormalizedAmbitionExperience(const Ambition& ambition) const;
    // Notes one newly reached stage at most.
    void AddExperience(float value);
    void SetMaxExperience();

    bool CanUpgradeAmbition(const Ambition& ambition) const;
    // Claims its present stage without testing the experience. The caller grants that stage's reward.
    bool UpgradeAmbition(const Ambition* ambition);
    int GetUnlockedAmbitionStagesCount() const;
    int GetTotalAmbitionStagesCount() const { return static_cast<int>(_ambitions.size()) * StagesPerAmbition; }
    bool DidUnlockAllAmbitions() const { return GetUnlockedAmbitionStagesCount() == GetTotalAmbitionStagesCount(); }

    void AcknowledgeAmbition() { DidAcknowledgeLastReachedAmbition = true; }

    // Null until a stage is reached. None of the three is saved.
    const Ambition* LastReachedAmbition = nullptr;
    const AmbitionStage* LastReachedAmbitionStage = nullptr;
    bool DidAcknowledgeLastReachedAmbition = true;

    Event<const Ambition&> CurrentAmbitionStageChangedEvent;
    Event<const Ambition&> CurrentAmbitionChangedEvent; // Also when only its status has.
    Event<> ExperienceChangedEvent;

private:
    void SetCurrentAmbition(Ambition& ambition, AmbitionStatusEnum status);
    void NoteReachedStage();

    HeroAmbitionsStorageData& _storageData;
    const HeroData& _hero;
    std::vector<Ambition> _ambitions;
    int _currentIdx = 0;
};

} // namespace dravelund
