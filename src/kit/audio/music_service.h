#pragma once

#include "engine/content/asset.h"

#include <deque>
#include <functional>
#include <vector>

namespace dravelund {

class IStorageService;
class MusicClipSo;
class MusicStorageProvider;

// Every track of the game, in the order the composer listed them, and those of them that the stages deal.
class MusicServiceConfiguration : public Asset {
public:
    void Describe(Fields& fields) override;
    // A stage track that is not among every track would be missing from the legend's list.
    void OnLoaded() override;
    const std::vector<AssetRef<MusicClipSo>>& Clips() const { return _musicClips; }
    // The tracks of the rotation: every track unless the list names some.
    const std::vector<AssetRef<MusicClipSo>>& StageClips() const;

private:
    std::vector<AssetRef<MusicClipSo>> _musicClips;
    std::vector<AssetRef<MusicClipSo>> _stageClips;
};

class IMusicService {
public:
    virtual ~IMusicService() = default;
    virtual const std::vector<AssetRef<MusicClipSo>>& GetAllClips() const = 0;
    // The next of a shuffled rotation, which the save then counts as found.
    virtual MusicClipSo& GetNextStageClip() = 0;
    // A stage's own track in place of the rotation's next, counted as found all the same.
    virtual MusicClipSo& GetStageClip(MusicClipSo& own) = 0;
    // A track heard outside the rotation, such as a boss's.
    virtual void AddFoundClip(const MusicClipSo& clip) = 0;
    virtual bool DidFindClip(const MusicClipSo& clip) const = 0;
};

// Deals the stage tracks in a rotation that is shuffled once for the application. The start-up makes it.
class MusicService : public IMusicService {
public:
    MusicService(const MusicServiceConfiguration& configuration, IStorageService& storage);
    ~MusicService() override;

    // Null until the start-up has made it, and again once it is gone.
    static MusicService* Instance();

    const std::vector<AssetRef<MusicClipSo>>& GetAllClips() const override { return _configuration.Clips(); }
    MusicClipSo& GetNextStageClip() override;
    MusicClipSo& GetStageClip(MusicClipSo& own) override;
    void AddFoundClip(const MusicClipSo& clip) override;
    bool DidFindClip(const MusicClipSo& clip) const override;

private:
    const MusicServiceConfiguration& _configuration;
    // Asked for at each use: a save that the cloud replaces brings a provider of its own.
    std::function<MusicStorageProvider&()> _musicStorageProvider;
    std::deque<AssetRef<MusicClipSo>> _stagesMusicClips;
};

} // namespace dravelund
