/*
 * Lays a hero's ambitions end to end on one experience scale and keeps the saved progress in step
 * with them. Experience and claims move separately: AddExperience raises the total and notes a
 * reached stage, while UpgradeAmbition moves the current stage on. The save holds only the current
 * position, from which the constructor works out the state of the other ambitions. Ambitions and
 * stages are told apart by address, so callers must pass references into this object's own data,
 * not copies.
 */
#include "meta/hero/hero_ambitions.h"

#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "gameplay/actors/hero_data.h"
#include "shell/storage/records/ambition_records.h"

namespace dravelund {

int Ambition::GetStageIdx(const AmbitionStage& stage) const {
    for (int idx = 0; idx < StagesPerAmbition; ++idx)
        if (&GetStage(idx) == &stage) return idx;
    Log::Error("Missing ambition stage: {0}", stage.TitleKey().GetString());
    return 0;
}

void Ambition::SetCurrentStage(int idx) {
    if (idx < 0 || idx > GetMaxStageIdx()) return Log::Error("Cannot set ambition stage to idx: {0}", idx);
    CurrentStageIdx = idx;
}

// The sum includes the given stage. With an offset of 100 and stages of 10, 20 and 30, the second
// stage needs 100 + 10 + 20 = 130.
float Ambition::GetExperienceRequirement(const AmbitionStage& stage) const {
    float requirement = FlatExperienceOffset;
    for (int idx = 0, last = GetStageIdx(stage); idx <= last; ++idx)
        requirement += GetStage(idx).ExperienceRequirement();
    return requirement;
}

HeroAmbitions::HeroAmbitions(HeroAmbitionsStorageData& progress, const std::vector<AssetRef<AmbitionSo>>& assets,
                             const HeroData& hero)
    : _storageData(progress), _hero(hero) {
    if (assets.empty()) throw Error("The hero {0} has no ambitions", hero.CharacterId());
    // GetMaxAmbitionRequirement() reads the last ambition added so far, which makes it the offset
    // of the next one; the first has none before it and takes 0. Ambitions that take 60, 90 and 50
    // get the offsets 0, 60 and 150.
    for (const AssetRef<AmbitionSo> asset : assets)
        _ambitions.push_back(
            {static_cast<int>(_ambitions.size()), _ambitions.empty() ? 0 : GetMaxAmbitionRequirement(), asset});

    // The saved index may lie past the end of the list: 5 with three ambitions becomes 2.
    // SetCurrentAmbition below writes the corrected position back to the record.
    Ambition& current = _ambitions[Clamp(progress.CurrentAmbitionIdx, 0, _ambitions.back().Idx)];
    for (Ambition& earlier : std::span(_ambitions).first(current.Idx)) {
        earlier.SetStatus(AmbitionStatusEnum::Unlocked);
        earlier.CurrentStageIdx = Ambition::GetMaxStageIdx();
    }
    // A saved stage out of range is logged and leaves the ambition at stage 0.
    current.SetCurrentStage(progress.CurrentAmbitionStageIdx);
    SetCurrentAmbition(current, progress.CurrentAmbitionStatus);
}

float HeroAmbitions::Experience() const {
    return _storageData.Experience;
}

float HeroAmbitions::GetMaxAmbitionRequirement() const {
    const Ambition& last = _ambitions.back();
    return last.GetExperienceRequirement(last.Data->Stages().back());
}

float HeroAmbitions::GetNormalizedAmbitionExperience(const Ambition& ambition) const {
    return (Experience() - ambition.FlatExperienceOffset) / ambition.GetCurrentStage().ExperienceRequirement();
}

void HeroAmbitions::AddExperience(float value) {
    // This must come before NoteReachedStage, which clears the flag again for a newly reached
    // stage. The other way round, the new stage would count as acknowledged at once.
    AcknowledgeAmbition();
    _storageData.Experience = std::min(Experience() + value, GetMaxAmbitionRequirement());
    NoteReachedStage();
    ExperienceChangedEvent.Raise();
}

void HeroAmbitions::SetMaxExperience() {
    // Adding the whole requirement is enough from any starting point of 0 or more, because
    // AddExperience caps the total.
    AddExperience(GetMaxAmbitionRequirement());
}

bool HeroAmbitions::CanUpgradeAmbition(const Ambition& ambition) const {
    return ambition.Status == AmbitionStatusEnum::Current &&
           Experience() >= ambition.GetExperienceRequirement(ambition.GetCurrentStage());
}

bool HeroAmbitions::UpgradeAmbition(const Ambition* ambition) {
    if (!ambition) {
        Log::Error("Ambition is null");
        return false;
    }
    if (ambition != &CurrentAmbition() || ambition->Status != AmbitionStatusEnum::Current) {
        Log::Error("Can upgrade only current ambitions. Actual: {0}", ambition->Status);
        return false;
    }
    // Analytics may be absent, and the claim then goes on without it.
    if (const auto analytics = AnalyticsService::Instance())
        analytics->SendEvent(AmbitionUnlockedAnalyticsEvent(ambition->Idx, _hero.CharacterId()));

    Ambition& current = _ambitions[_currentIdx];
    if (current.CurrentStageIdx < Ambition::GetMaxStageIdx()) {
        ++current.CurrentStageIdx;
        SetCurrentAmbition(current, AmbitionStatusEnum::Current);
        return true;
    }
    // The last stage has no next one, so the ambition itself is unlocked. Its status is stored
    // here because no SetCurrentAmbition follows for the last ambition, and a reload would
    // otherwise offer its final stage again. For the others the changed event comes twice, first
    // for the finished ambition and then for the next.
    current.SetStatus(AmbitionStatusEnum::Unlocked);
    _storageData.CurrentAmbitionStatus = current.Status;
    CurrentAmbitionChangedEvent.Raise(current);
    if (!IsLastAmbition(current)) SetCurrentAmbition(_ambitions[_currentIdx + 1], AmbitionStatusEnum::Current);
    return true;
}

int HeroAmbitions::GetUnlockedAmbitionStagesCount() const {
    int count = 0;
    // The current stage index equals the number of stages claimed before it, and an unlocked
    // ambition adds its last one. With three stages each, one unlocked ambition and a second at
    // index 1 give (2 + 1) + 1 = 4.
    for (const Ambition& ambition : _ambitions)
        count += ambition.CurrentStageIdx + (ambition.Status == AmbitionStatusEnum::Unlocked);
    return count;
}

void HeroAmbitions::SetCurrentAmbition(Ambition& ambition, AmbitionStatusEnum status) {
    // The record and the status are complete before the events go out, so subscribers can read
    // either.
    _storageData.CurrentAmbitionIdx = _currentIdx = ambition.Idx;
    _storageData.CurrentAmbitionStageIdx = ambition.CurrentStageIdx;
    ambition.SetStatus(status);
    _storageData.CurrentAmbitionStatus = status;
    CurrentAmbitionStageChangedEvent.Raise(ambition);
    CurrentAmbitionChangedEvent.Raise(ambition);
}

void HeroAmbitions::NoteReachedStage() {
    const std::pair noted{_storageData.LastAcknowledgedAmbitionIdx, _storageData.LastAcknowledgedAmbitionStageIdx};
    for (const Ambition& ambition : _ambitions)
        for (int stageIdx = 0; stageIdx < StagesPerAmbition; ++stageIdx) {
            // Pairs compare by ambition first and then by stage: with (1, 2) noted, (0, 2) and (1,
            // 1) are skipped and (2, 0) is looked at. The noted pair is in the save, so a stage is
            // not announced again after a reload.
            if (std::pair{ambition.Idx, stageIdx} <= noted) continue;
            const AmbitionStage& stage = ambition.GetStage(stageIdx);
            // Requirements add up along the list, so nothing after the first unreached stage needs
            // a look.
            if (Experience() < ambition.GetExperienceRequirement(stage)) return;
            LastReachedAmbition = &ambition;
            LastReachedAmbitionStage = &stage;
            DidAcknowledgeLastReachedAmbition = false;
            _storageData.LastAcknowledgedAmbitionIdx = ambition.Idx;
            _storageData.LastAcknowledgedAmbitionStageIdx = stageIdx;
            return;
        }
}

} // namespace dravelund
