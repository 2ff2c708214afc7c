#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

namespace comics {
class ComicData;
class ComicRegistry;
} // namespace comics
namespace engine {
class AudioListener;
class Canvas;
} // namespace engine
class CharactersPool;
class HeroData;
class IInstantiator;
class IStorageService;
class LocalizedTextWithParameters;
class MainMenuAudioController;
class ShowComicButton;

// How the comics tab shows one comic.
struct ComicScreenShowComicData {
    void Describe(Fields& fields);

    AssetRef<Sprite> PreviewComic;
    float UnlockFirstPartProgress = 0.5f;
};

// One hero's comic: its preview, covered until the hero's story reward is taken, and a button that plays it over the
// menu, which goes dark and quiet until the comic's scene unloads.
class ComicScreenListElement : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(const HeroData& hero, const comics::ComicData& comic, Ref<Canvas> canvas,
               Ref<engine::AudioListener> listener, Ref<MainMenuAudioController> music);
    void UpdateElement();
    void SetupComicView(AssetRef<Sprite> sprite) const { _previewImage->SetSprite(sprite); }
    void SetupUnlockProgress(float progress) const { _unlockProgressImage->SetFillAmount(progress); }
    float UnlockProgress() const { return _unlockProgressImage->FillAmount(); }

    bool IsUnlocked = false;

private:
    void Awake() override;
    void Start() override;
    void SetTitle() const;
    bool IsRewardReceived() const;
    void OnShowButtonClickHandler() const;
    void OnSceneLoaded(const std::string& sceneId) const;
    void OnSceneUnloaded(const std::string& sceneId) const;
    bool IsOwnScene(const std::string& sceneId) const;

    Ref<Image> _previewImage, _unlockProgressImage;
    Ref<ShowComicButton> _showButton;
    Ref<Label> _title;
    Ref<GameObject> _untoldHint; // Why the comic can't be read yet: the hero's story is not over.
    SerializedDictionary<AssetRef<comics::ComicData>, ComicScreenShowComicData> _comics;

    const HeroData* _hero = nullptr;
    const comics::ComicData* _comic = nullptr;
    Ref<Canvas> _canvas;
    Ref<engine::AudioListener> _listener;
    Ref<MainMenuAudioController> _music;
    Ref<IStorageService> _storage;
};

// One comic for each hero, in the heroes' order; the counter counts the unlocked heroes.
class ComicsScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(Canvas& canvas, Ref<engine::AudioListener> listener, Ref<MainMenuAudioController> music,
               const CharactersPool& heroes);

private:
    // Its rows and counter follow the heroes' saves anew each time it opens.
    void OnOpening() override;

    Ref<RectTransform> _listContainer;
    Ref<LocalizedTextWithParameters> _counter; // {0} unlocked of {1}
    AssetRef<comics::ComicRegistry> _comicRegistry;
    Ref<ComicScreenListElement> _rowTemplate;
    std::vector<Ref<ComicScreenListElement>> _rows;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
