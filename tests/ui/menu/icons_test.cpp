#include "commerce/shop/product_data.h"
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "meta/roulette/roulette_reward_item.h"
#include "scenario/stage_events/notification_data.h"
#include "support/app_test.h"

#include <map>

namespace dravelund {
namespace {

using Icons = AppTest;

// Who wears each picture, so that a second wearer names the first.
class Wearers {
public:
    void Add(const AssetRef<Sprite>& icon, const std::string& wearer) {
        ASSERT_TRUE(icon) << wearer << " has no icon";
        const auto [first, added] = _byIcon.emplace(icon->Address(), wearer);
        EXPECT_TRUE(added) << wearer << " wears " << icon->Address() << ", the icon of " << first->second;
    }

    size_t Count() const { return _byIcon.size(); }

private:
    std::map<std::string, std::string> _byIcon;
};

// The picture of the control whose path ends so.
AssetRef<Sprite> IconOf(const std::string& layout, const std::string& control) {
    const std::string path = "/" + control + "/Icon";
    for (const Ref<Image>& image : Content::Load<ObjectTemplate>(layout)->Root().GetComponentsInChildren<Image>(true))
        if (image->GetObject().Path().ends_with(path)) return image->GetSprite();
    throw std::runtime_error(layout + " has no " + control + "/Icon");
}

// Every asset of that kind below the folder, by address.
template <class T>
std::map<std::string, const T*> AssetsIn(std::string_view folder) {
    std::map<std::string, const T*> found;
    for (const std::string& address : Content::Addresses())
        if (address.starts_with(folder))
            if (const auto* asset = dynamic_cast<const T*>(&Content::LoadAny(address))) found.emplace(address, asset);
    return found;
}

// A player tells the menu's ways in apart by their pictures: each leads somewhere else, so none wears another's.
TEST_F(Icons, EveryWayIntoAFeatureWearsAPictureOfItsOwn) {
    const std::map<std::string, std::vector<std::string>> waysIn = {
        {"ui/menu/hub",
         {"Buttons/Row/Heroes", "Buttons/Row/Shop", "Buttons/Row/Legend", "Buttons/Row/Events",
          "Buttons/Row/Achievements", "Buttons/Row/Daily"}},
        {"ui/menu/upgrade", {"Bottom/Paintings", "Bottom/Stats"}},
        {"ui/menu/mind/screen", {"Modes/Library"}},
        {"ui/menu/legend/legend",
         {"Hub/Body/Tabs/Artefacts", "Hub/Body/Tabs/Bestiary", "Hub/Body/Tabs/Music", "Hub/Body/Tabs/Items",
          "Hub/Body/Tabs/Comics", "Hub/Body/Tabs/Diseases"}},
    };
    Wearers wearers;
    for (const auto& [layout, paths] : waysIn)
        for (const std::string& path : paths)
            wearers.Add(IconOf(layout, path), Format("{0}: {1}", layout, path));
}

// What the shop sells is told apart at a glance, a hero's diary from the book on the next shelf.
TEST_F(Icons, EveryProductWearsAPictureOfItsOwn) {
    Wearers wearers;
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with("shop/products/")) continue;
        if (const auto* product = dynamic_cast<const ProductData*>(&Content::LoadAny(address)))
            wearers.Add(product->ProductIcon(), address);
    }
    EXPECT_GT(wearers.Count(), 20u);
}

// A toast, a card of the wheel and a tab of the results each say what they are by their picture: none wears another's
// of its kind, nor the kill counter's skull.
TEST_F(Icons, EachToastCardAndTabWearsAPictureOfItsOwn) {
    std::map<std::string, std::map<std::string, AssetRef<Sprite>>> kinds;
    for (const auto& [address, toast] : AssetsIn<EventNotification>("events/toasts/"))
        kinds["toasts"].emplace(address, toast->Icon());
    for (const auto& [address, reward] : AssetsIn<BaseRouletteRewardItem>("rewards/roulette/"))
        kinds["the wheel"].emplace(address, reward->Icon());
    for (const std::string tab : {"Stats", "Abilities", "Artefacts", "Achievements"})
        kinds["the results' tabs"].emplace(tab, IconOf("ui/run/results/details/details", "Tabs/Row/" + tab));
    for (const auto& [kind, icons] : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_GE(icons.size(), 4u);
        Wearers wearers;
        wearers.Add(Content::Load<Sprite>("art/icons/common/skull"), "the kill counter");
        for (const auto& [wearer, icon] : icons)
            wearers.Add(icon, wearer);
    }
}

} // namespace
} // namespace dravelund
