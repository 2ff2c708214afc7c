// The save's fault run: a veteran's save put through every fault that a disk, a file or an outside copy can bring,
// over the real storage service and start-up. scripts/save-faults runs all of it on a small disk of its own; the
// ordinary test run takes a sample.
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/storage/player_prefs.h"
#include "shell/online/cloud_storage.h"
#include "shell/online/heat_leaderboard_obf.h"
#include "shell/online/leaderboard_service.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/bound_socket.h"
#include "support/file_size_limit.h"
#include "support/game_test.h"
#include "support/storage_test.h"
#include "support/unwritable_files.h"

#include <cstdlib>
#include <iostream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace dravelund {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Only the presence of the variable counts, so an empty value also turns the full run on.
bool FullRun() {
    return std::getenv("DRAVELUND_FAULT_RUN") != nullptr;
}

// Compares with "at least" because the tests earn gold and finish games on top of the veteran,
// which must still be recognised. A record of defaults fails, as its gold is 0.
bool HoldsTheVeteran(const StorageData& record) {
    return record.Wallet.Gold >= 20'000 && record.UserData.GamesFinished >= 40 &&
           record.UserData.TutorialProgressionData.DidFinishTutorialGame;
}

// The gold and the games finished are exactly the least that HoldsTheVeteran accepts, so losing
// even one gold piece shows. DamagedCopies also searches the saved text for some of these values,
// so they have to change together.
void MakeVeteran(StorageData& record) {
    record.Wallet.Gold = 20'000;
    record.Wallet.Keys = 12;
    record.Wallet.MindDust = 30;
    record.UserData.GamesFinished = 40;
    record.UserData.TutorialProgressionData.DidFinishTutorialGame = true;
    record.UserData.RewardStockpileData.Stockpiled = 77;
    // Puts progress deep inside the record too: StrangeCopies and WithLaterMembers reach into this
    // hero's mind by its path.
    HeroMindStorageData& mind = *record.MindStorageData.HeroIdToMind["blot"];
    mind.HeroAmbitions.Experience = 0.5f;
    mind.SetSlot(1, ThoughtStorageData{.Color = ThoughtColor::Red, .CurrentEnergy = 3});
}

// All that the record holds, but for the counter and the time of its last save.
std::string Progress(StorageData record) {
    // The record was passed by value, so clearing these two leaves the caller's record alone. They
    // differ between two saves of the same progress and would make the comparison fail.
    record.SaveId = 0;
    record.SaveTime = {};
    return ToJson(record);
}

// No room left on the data folder's disk. On a small disk of its own (DRAVELUND_SMALL_DISK) a ballast file fills
// it, up to a block or to about the room asked for; elsewhere a file-size limit makes every write fail the same way.
class FullDisk {
public:
    // Room is kept free by writing a spare file of that size first, filling the disk around it and
    // removing it at the end. A room of 0 differs from none given: it writes no spare file but
    // still fills in the finer steps.
    explicit FullDisk(const fs::path& folder, std::optional<std::size_t> room = {}) : _ballast(folder / "ballast") {
        if (!std::getenv("DRAVELUND_SMALL_DISK")) {
            // The limit lasts as long as this object, and the room asked for plays no part on this
            // path.
            _limit.emplace(16);
            return;
        }
        const fs::path spare = folder / "spare";
        if (room.value_or(0) > 0) platform::AppendToFile(spare, std::string(*room, 's'));
        // Large blocks fill the disk quickly but can stop with almost 64 KB still free. The second
        // pass with 1 KB blocks closes that gap where the room has to be near the size asked for.
        Fill(1 << 16);
        if (room) Fill(1 << 10);
        fs::remove(spare);
    }
    // A copy would remove the ballast when it ends and so free the disk while the original still
    // counts on it being full.
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { fs::remove(_ballast); }

private:
    void Fill(std::size_t blockSize) const {
        const std::string block(blockSize, 'x');
        // The loop ends with the first append that fails, so it needs a disk or a limit that does
        // run out.
        while (Appended(block)) {
        }
    }
    bool Appended(std::string_view bytes) const {
        try {
            platform::AppendToFile(_ballast, bytes);
            return true;
        } catch (const std::system_error&) { // Full.
            return false;
        }
    }

    fs::path _ballast;
    std::optional<FileSizeLimit> _limit;
};

// Counts the tries of one kind of fault and prints the sum when it goes out of scope, so the line
// also appears if the test leaves early after the tally was made.
struct Tally {
    std::string Fault;
    int Tries = 0, Refused = 0, Accepted = 0, Lost = 0;

    void Count(bool kept) {
        ++Tries;
        // A bool adds 1 when true, so this counts the tries that were not kept.
        Lost += !kept;
    }
    void Count(bool refused, bool kept) {
        Count(kept);
        ++(refused ? Refused : Accepted);
    }
    ~Tally() {
        std::cout << Fault << ": " << Tries << " tries";
        // Shown only if the form of Count that takes a refusal was used. Tests that have no such
        // notion leave both counters at 0.
        if (Refused + Accepted > 0) std::cout << " (" << Refused << " refused, " << Accepted << " taken as they are)";
        std::cout << ", " << Lost << " lost progress that a copy on disk held\n";
    }
};

// Whether any file of the save in the folder, but for those set aside as damaged, holds such a record.
bool AnyCopyHolds(const fs::path& folder, const std::function<bool(const StorageData&)>& holds) {
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::optional<StorageData> record;
        // The checks run from left to right: a folder, FIFO or device is ruled out before anything
        // opens it. The record is tested apart from the load, because a load can succeed and still
        // give no record.
        return name.starts_with("data.sav") && name.find(".bad") == std::string::npos && entry.is_regular_file() &&
               JsonLoader(entry.path()).TryLoad(record) && record && holds(*record);
    });
}

bool AnyCopyHoldsTheVeteran(const fs::path& folder) {
    return AnyCopyHolds(folder, HoldsTheVeteran);
}

// Starts each test from a veteran's save and keeps the bytes of the last two saves, from which the
// tests build their damaged folders.
class SaveFaultRun : public StorageTest {
protected:
    SaveFaultRun() {
        MakeVeteran(Storage().GetStorageData());
        Storage().SaveAll();
        RunSeconds(0.2);
        // The second save moves the first one to data.sav.prev. After a single save the earlier
        // copy would not yet hold the veteran, and the tests that fall back on it would have
        // nothing to find.
        Storage().SaveAll();
        RunSeconds(0.2);
        Veteran = Bytes("data.sav");
        Earlier = Bytes("data.sav.prev");
    }

    // A file that is absent reads as an empty text, so a comparison with "" cannot tell the two
    // apart.
    std::string Bytes(std::string_view name) const { return platform::ReadFile(Data / name).value_or(""); }

    // Launches on these files alone.
    void LaunchOn(std::string_view save, std::string_view earlier) {
        Relaunch([&] {
            // Clears everything whose name begins with data.sav, including copies set aside or
            // replaced in the round before. One left over could supply the progress that a test
            // means to be lost.
            for (const auto& entry : fs::directory_iterator(Data.Path()))
                if (entry.path().filename().string().starts_with("data.sav")) fs::remove_all(entry.path());
            Data.Write("data.sav", save);
            Data.Write("data.sav.prev", earlier);
        });
    }

    std::string Veteran, Earlier;
};

// Builds copies of four kinds: cut short, with one bit flipped, with a value of the wrong type or
// range, and with another count in front of the JSON.
std::vector<std::string> DamagedCopies(const std::string& whole) {
    const int stride = FullRun() ? 1 : 20;
    std::vector<std::string> copies;
    // Cuts at about 60 evenly spaced lengths from 0, the empty file, or at every twentieth of them
    // in a sample. For 6000 bytes the step is 100 in the full run and 2000 otherwise. A text under
    // 60 bytes would give a step of 0 and a loop without end.
    for (std::size_t length = 0; length < whole.size(); length += whole.size() / 60 * stride)
        copies.push_back(whole.substr(0, length));
    // A fixed seed gives the same flips in each run, so a failure can be repeated.
    RandomGenerator random(23);
    for (int flip = 0; flip < 200; flip += stride) {
        std::string flipped = whole;
        // Flips one bit of one byte. This relies on Range leaving out its upper bound: an index
        // equal to the size lies past the last byte, and bit 8 would vanish in the cast and change
        // nothing.
        flipped[random.Range(0, int(whole.size()))] ^= char(1 << random.Range(0, 8));
        copies.push_back(flipped);
    }
    const auto changed = [&](std::string_view from, std::string_view to) {
        // Skips the four bytes in front of the JSON and lets SaveFileOf build them anew, so the
        // changed value is the only damage. If the text searched for is not there, replace throws,
        // and a renamed member cannot pass unnoticed.
        std::string json = whole.substr(4);
        return SaveFileOf(json.replace(json.find(from), from.size(), to));
    };
    // The numbers sit at and past the edges of a 32-bit int: 2147483648 is one too many, and
    // 4294967296 would wrap round to 0.
    for (const std::string_view gold : {R"("lots")", "[]", "null", "2147483648", "4294967296", "1e10", "-1e300"})
        copies.push_back(changed(R"("Gold":20000)", Format(R"("Gold":{0})", gold)));
    copies.push_back(changed(R"("GamesFinished":40)", R"("GamesFinished":{})"));
    copies.push_back(changed(R"("DidFinishTutorialGame":true)", R"("DidFinishTutorialGame":"yes")"));
    copies.push_back(changed(R"("PlayerHighScoreTime":0.0)", R"("PlayerHighScoreTime":NaN)"));
    // The JSON stays whole while the four bytes before it change. The sv suffix is needed for the
    // last of them, which begins with a zero byte: read as a plain C string it would be empty.
    for (const std::string_view count : {"\xff\xff\xff\x7f"sv, "\xff\xff\xff\xff"sv, "\x00\x00\x00\x80"sv})
        copies.push_back(std::string(count) + whole.substr(4));
    return copies;
}

std::string AroundTheChange(const std::string& whole, const std::string& changed) {
    // Gives up to 40 characters of the changed text, starting 20 before the first difference. A
    // difference at 100 shows 80 to 119, and one at 5 shows the text from its start.
    const auto first = std::ranges::mismatch(whole, changed).in1 - whole.begin();
    return changed.substr(std::max<std::ptrdiff_t>(first - 20, 0), 40);
}

// A damaged copy may be refused or taken, since a flipped bit can still leave a readable record.
// Either way the veteran's progress has to be there after the launch.
TEST_F(SaveFaultRun, ADamagedSaveCostsNothingThatTheEarlierCopyHeld) {
    Tally tally{"damaged copies"};
    for (const std::string& damaged : DamagedCopies(Veteran)) {
        LaunchOn(damaged, Earlier);
        const bool refused = !TakeErrors().empty();
        const bool kept = HoldsTheVeteran(Storage().GetStorageData());
        tally.Count(refused, kept);
        EXPECT_TRUE(kept) << (refused ? "refused: " : "read as a record: ") << AroundTheChange(Veteran, damaged);
        // What was refused is set aside byte for byte, so nothing that might still be recovered
        // from it is lost.
        if (refused) EXPECT_EQ(Bytes("data.sav.bad"), damaged);
    }
}

// Each name in the JSON text, in the order written, with where it starts.
std::vector<std::pair<std::size_t, std::string>> NamesIn(const std::string& json) {
    std::vector<std::pair<std::size_t, std::string>> names;
    // The search for each name goes on from the last one found, so a name that occurs in several
    // records is found at its own place. That works only while the tree is walked in the order of
    // the text.
    std::size_t from = 0;
    // The lambda is handed itself as an argument, because it has no name of its own by which to
    // recurse.
    const auto walk = [&](const auto& self, const Node& node) -> void {
        for (const Node& item : node.Items) {
            // Items of a list have no name to record but may contain records, so they are walked
            // all the same.
            if (node.IsMap()) {
                from = json.find('"' + item.Key + "\":", from);
                names.emplace_back(from + 1, item.Key);
            }
            self(self, item);
        }
    };
    walk(walk, ParseJson(json));
    return names;
}

// The tree with its name of that number, in the order written, given again right after it, with a value of the same
// kind that differs where it can.
Node WithNameTwice(Node root, std::size_t number) {
    // Counts names in the same order as NamesIn, parents before their children, so the same number
    // means the same name in both.
    std::size_t seen = 0;
    const auto walk = [&](const auto& self, Node& node) -> bool {
        for (std::size_t i = 0; i < node.Items.size(); ++i) {
            if (node.IsMap() && seen++ == number) {
                const Node& first = node.Items[i];
                // The second value keeps the kind of the first: an emptied map or list, the same
                // quoted text, and for plain values false in place of true and 1 in place of
                // anything else.
                Node again = first.IsMap() ? Node::Map() : first.IsList() ? Node::List() : first;
                if (first.Kind == Node::Kinds::Plain) again.Text = first.Text == "true" ? "false" : "1";
                again.Key = first.Key;
                // The key is copied before this line because the insertion may move the items,
                // after which the reference to the first one can no longer be used.
                node.Items.insert(node.Items.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(again));
                return true;
            }
            if (self(self, node.Items[i])) return true;
        }
        return false;
    };
    // A number past the last name leaves the tree as it was. The tree came by value, so the
    // caller's root is unchanged in either case.
    walk(walk, root);
    return root;
}

// Records that read as JSON and are not what the game writes, by kind.
std::vector<std::pair<std::string, std::vector<std::string>>> StrangeCopies(const std::string& whole) {
    const std::size_t stride = FullRun() ? 1 : 15;
    const std::string json = whole.substr(4);
    const auto names = NamesIn(json);
    std::vector<std::string> flips, leftOut;
    std::size_t member = 0;
    for (std::size_t i = 0; i < names.size(); i += stride) {
        const auto& [at, name] = names[i];
        std::string flipped = whole;
        // Flips the top bit of the middle letter of the name. The 4 accounts for the bytes before
        // the JSON, which the positions do not include. Quotes and braces stay, so the structure
        // is intact and only the name is strange.
        flipped[4 + at + name.size() / 2] ^= char(0x80);
        flips.push_back(flipped);
    }
    // Each member of these records, left out with its value.
    const Node root = ParseJson(json);
    // An empty path stands for the record at the top.
    for (const std::string_view path :
         {"", "Wallet", "UserData", "UserData.RewardStockpileData", "UserData.TutorialProgressionData",
          "MindStorageData", "MindStorageData.HeroIdToMind.blot", "MindStorageData.HeroIdToMind.blot.HeroAmbitions"}) {
        // Finds the record by its path in whichever tree it is given, since the names are read
        // from one tree and removed from another.
        const auto record = [&](Node& top) {
            Node* node = &top;
            for (const std::string_view name : Split(path, '.'))
                if (!name.empty()) node = node->Find(name);
            return node;
        };
        Node copy = root;
        for (const Node& item : record(copy)->Items) {
            // The counter runs on through all the records. With a stride of 15 every sixth member
            // is tried, and with a stride of 1 the divisor is 1 and all are.
            if (member++ % (stride / 3 + 1) != 0) continue;
            // Starts from the whole tree each time, so that exactly one member is left out of each
            // copy.
            Node without = root;
            record(without)->Remove(item.Key);
            leftOut.push_back(SaveFileOf(WriteJson(without)));
        }
    }
    // Each name given a second time right after the first, with another value, which a reader would take.
    std::vector<std::string> doubled;
    for (std::size_t i = 0; i < names.size(); i += stride)
        doubled.push_back(SaveFileOf(WriteJson(WithNameTwice(root, i))));
    // Several of the last two kinds contain the veteran's full record, only wrapped or followed by
    // more. Finding it inside is not enough: they have to be refused as well.
    return {
        {"bit-7 flips in member names", flips},
        {"names written twice", doubled},
        {"members left out", leftOut},
        {"JSON of another shape",
         {SaveFileOf("{}"), SaveFileOf(R"({"foo":1})"), SaveFileOf(R"({"Wallet":{"Gold":20000}})"),
          SaveFileOf(R"({"SaveMethodVersion":3})"), SaveFileOf(R"({"Saved":)" + json + "}"),
          SaveFileOf("[" + json + "]"), SaveFileOf(R"({"SaveMethodVersion":3,"Saved":)" + json + "}")}},
        {"trailing bytes", {whole + "x", whole + "\n", whole + whole, whole + std::string(1 << 20, '\0')}},
    };
}

// Stricter than the test of damaged copies: here each copy must be refused, and the whole progress
// must match, not just the few values that HoldsTheVeteran checks.
TEST_F(SaveFaultRun, ARecordThatIsNotAsTheGameWritesItCostsNothing) {
    std::optional<StorageData> veteran;
    ASSERT_TRUE(JsonLoader(Data / "data.sav").TryLoad(veteran));
    for (const auto& [kind, copies] : StrangeCopies(Veteran)) {
        Tally tally{kind};
        for (const std::string& strange : copies) {
            LaunchOn(strange, Earlier);
            const bool refused = !TakeErrors().empty();
            // The launch falls back on the earlier copy, whose progress equals the veteran's
            // because the fixture saved twice without changing anything in between.
            bool kept = Progress(Storage().GetStorageData()) == Progress(*veteran);
            // And it is still there once this launch has saved.
            Storage().SaveAll();
            RunSeconds(0.2);
            Relaunch();
            // The second launch must also log no error, which shows that the save just written is
            // sound and the strange copy is no longer read.
            kept = kept && Progress(Storage().GetStorageData()) == Progress(*veteran) && TakeErrors().empty();
            tally.Count(refused, kept);
            EXPECT_TRUE(refused && kept) << kind << ": " << AroundTheChange(Veteran, strange);
        }
    }
}

// Covers a save whose text is a bare null, which is valid JSON but holds no record, and then the
// opposite case, where everything was deleted and an old copy must not bring it back.
TEST_F(SaveFaultRun, AStrayNullCostsNothingThatAGenerationHeldAndDeletingEverythingLeavesNoSave) {
    std::optional<StorageData> veteran;
    ASSERT_TRUE(JsonLoader(Data / "data.sav").TryLoad(veteran));
    const int launches = FullRun() ? 6 : 3;
    Tally tally{"stray nulls beside a generation"};
    // Files of data.sav, data.sav.prev and data.sav.prev.2, where "" is none.
    using Files = std::array<std::string, 3>;
    std::vector<Files> cases;
    // JSON allows white space around a value, so all of these are null and have to be treated
    // alike.
    for (const std::string_view null : {"null", " null", "null\n", "\t null \r\n"}) {
        cases.push_back({SaveFileOf(null), Earlier, ""});
        cases.push_back({SaveFileOf(null), "", Earlier});
        cases.push_back({SaveFileOf(null), SaveFileOf(null), Earlier});
        // Here the newest file is intact and the null stands one generation back. The veteran
        // opens as usual, and the null still has to be reported at some launch.
        cases.push_back({Veteran, SaveFileOf(null), Earlier});
        cases.push_back({"damaged", SaveFileOf(null), Earlier});
    }
    for (const Files& files : cases) {
        Relaunch([&] {
            for (const auto& entry : fs::directory_iterator(Data.Path()))
                if (entry.path().filename().string().starts_with("data.sav")) fs::remove_all(entry.path());
            // An empty text means that the file is not written at all, not that an empty file is
            // written.
            for (std::size_t i = 0; i < files.size(); ++i)
                if (!files[i].empty())
                    Data.Write(std::array{"data.sav", "data.sav.prev", "data.sav.prev.2"}[i], files[i]);
        });
        bool refused = !TakeErrors().empty(), kept = HoldsTheVeteran(Storage().GetStorageData());
        for (int launch = 0; launch < launches; ++launch) {
            Storage().SaveAll();
            RunSeconds(0.2);
            Relaunch();
            // An error in any of the launches is enough, because a null further back may not be
            // met at the first.
            refused = refused || !TakeErrors().empty();
            kept = kept && HoldsTheVeteran(Storage().GetStorageData());
        }
        tally.Count(refused, kept);
        EXPECT_TRUE(refused && kept) << Excerpt(files[0], 12) << " | " << Excerpt(files[1], 12);
    }

    Tally deleted{"deleting everything"};
    // Between 0 and 2 launches with play come first, so that the deletion also meets folders with
    // more generations in them.
    for (int earlierLaunches = 0; earlierLaunches < 3; ++earlierLaunches) {
        LaunchOn(Veteran, Earlier);
        for (int launch = 0; launch < earlierLaunches; ++launch) {
            Storage().Wallet().Add(CurrencyEnum::Gold, 1);
            RunSeconds(0.2);
            Relaunch();
        }
        Storage().DeleteAll();
        bool gone = true;
        for (int launch = 0; launch < launches; ++launch) {
            Relaunch();
            // Looks at the open record and at the files too, since a copy left on disk could come
            // back at a later launch.
            gone = gone && Storage().GetStorageData().Wallet.Gold == 0 && !AnyCopyHoldsTheVeteran(Data.Path());
            // Adds a key and not gold, so that there is something to save while the gold checked
            // above must stay 0.
            Storage().Wallet().Add(CurrencyEnum::Key, 1);
            RunSeconds(0.2);
        }
        gone = gone && TakeErrors().empty();
        deleted.Count(gone);
        EXPECT_TRUE(gone) << "after " << earlierLaunches << " launches";
    }
}

// A member that a later version added, and where it stands: in the record at that path, after that member.
struct LaterMember {
    // An empty After means that the member stands first in its record.
    std::string Path, After;
    Node Value;
};

// The record or item at a path of names, and of places in a list.
Node* At(Node& root, std::string_view path) {
    Node* node = &root;
    for (const std::string_view name : Split(path, '.'))
        if (node && !name.empty())
            node = node->IsList() ? &node->Items.at(ParseNumber<std::size_t>(name).value()) : node->Find(name);
    return node;
}

// The veteran as a later version writes it, with members of its own in these records and items.
std::pair<std::string, std::vector<LaterMember>> WithLaterMembers(const std::string& whole) {
    Node root = ParseJson(whole.substr(4));
    // Raises the version as well as adding members, so the launch sees a save newer than the
    // game's own version 3.
    root.Find("SaveMethodVersion")->Text = "4";
    std::vector<LaterMember> members;
    for (const std::string_view path :
         {"", "Wallet", "UserData", "UserData.RewardStockpileData", "UserData.TutorialProgressionData",
          "UserData.DailyRewardData", "StatUpgradeLevels", "MindStorageData", "MindStorageData.HeroIdToMind.blot",
          "MindStorageData.HeroIdToMind.blot.HeroAmbitions", "MindStorageData.HeroIdToMind.blot.Slots.1",
          "GameEventsStorageData.InfinityGameEventStorageData"}) {
        Node& record = *At(root, path);
        // Goes round 0, 1, 2 with the number of members made so far, so a record may need two
        // members of its own for its place to exist.
        const std::size_t at = members.size() % 3; // First, second or third.
        Node value = Node::Map();
        // The running number makes each value different, so a member that ended up in the wrong
        // record would not compare equal.
        value.Add("n", Node::Plain(std::to_string(members.size())));
        value.Add("list", Node::List()).Items = {Node::Quoted("x"), Node()};
        value.Key = path.empty() ? "FutureMember" : path == "Wallet" ? "Crystals" : Format("Later{0}", members.size());
        // The name of the member before it is taken here, ahead of the insertion that shifts the
        // items, and the value is copied before it is moved into the record.
        members.push_back({std::string(path), at == 0 ? "" : record.Items[at - 1].Key, value});
        record.Items.insert(record.Items.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
    }
    return {SaveFileOf(WriteJson(root)), members};
}

// Whether the file holds the member where it stood, with its value.
bool HoldsWhereItStood(const std::string& bytes, const LaterMember& member) {
    Node root = ParseJson(SaveFileText(bytes));
    const Node* record = At(root, member.Path);
    if (!record || !record->IsMap()) return false;
    const auto found = std::ranges::find(record->Items, member.Value.Key, &Node::Key);
    // Compares the values as written text, so the order of the members inside counts as well.
    if (found == record->Items.end() || WriteJson(*found) != WriteJson(member.Value)) return false;
    // The member must stand first, or directly after the one it followed. The check against begin
    // comes before std::prev, which may not step back from the first item.
    return member.After.empty() ? found == record->Items.begin()
                                : found != record->Items.begin() && std::prev(found)->Key == member.After;
}

// The record is played on and saved by a game that does not know these members, and they have to
// come through unchanged and in place.
TEST_F(SaveFaultRun, ALaterVersionsMembersAreKeptThroughEveryLaunchThatPlays) {
    Tally tally{"a later version's members, through launches that play"};
    const int launches = FullRun() ? 8 : 3;
    const auto [later, members] = WithLaterMembers(Veteran);
    // Beside an earlier generation of this version, and beside one of the later version too.
    for (const std::string& earlier : {Earlier, later}) {
        LaunchOn(later, earlier);
        for (int launch = 1; launch <= launches; ++launch) {
            // Changes the record in each launch, so that each save has something new to write and
            // the old bytes cannot simply stay.
            Storage().Wallet().Add(CurrencyEnum::Gold, 1);
            ++Storage().GetStorageData().UserData.GamesFinished;
            Storage().SaveAll();
            RunSeconds(0.2);
            Relaunch();
        }
        // Each launch earned one gold, so three of them give 20003. The version must still read 4:
        // writing 3 would mark the later version's record as an older one.
        const bool played = Storage().GetStorageData().Wallet.Gold == 20'000 + launches && TakeErrors().empty() &&
                            Storage().GetStorageData().SaveMethodVersion == 4;
        for (const LaterMember& member : members) {
            // The copy before the last is checked too. By then it also comes from a launch that
            // played, even in the round whose earlier file had none of these members.
            const bool kept =
                HoldsWhereItStood(Bytes("data.sav"), member) && HoldsWhereItStood(Bytes("data.sav.prev"), member);
            tally.Count(played && kept);
            EXPECT_TRUE(played && kept) << member.Path << "." << member.Value.Key;
        }
    }
}

TEST_F(SaveFaultRun, AFileThatCannotBeReadIsKeptAndTheGameRuns) {
    Tally tally{"unreadable files"};
    const fs::path save = Data / "data.sav";
    // Whether what stands there is moved aside, so that play is saved again: a FIFO, a device or a socket is no
    // save, while a folder or a file that may not be read may still be one.
    std::vector<std::pair<std::function<void()>, bool>> plants = {
        {[&] { fs::remove(save), fs::create_directory(save); }, false},
        {[&] { fs::remove(save), fs::create_symlink("data.sav", save); }, false},
        {[&] { fs::remove(save), mkfifo(save.c_str(), 0600); }, true},
        {[&] { fs::remove(save), fs::create_symlink("/dev/zero", save); }, true},
        {[&] { fs::remove(save), BindSocket(save); }, true},
    };
    if (geteuid() == 0) // The null device, which only the administrator may make.
        plants.emplace_back([&] { fs::remove(save), mknod(save.c_str(), S_IFCHR | 0600, makedev(1, 3)); }, true);
    else // Permissions do not hold for the administrator.
        plants.emplace_back([&] { fs::permissions(Data / "data.sav", fs::perms::none); }, false);
    for (const auto& [plant, movedAside] : plants) {
        LaunchOn(Veteran, Earlier);
        Relaunch([&] {
            // Removes what the round before set aside, so that a data.sav.bad found later belongs
            // to this plant.
            fs::remove(Data / "data.sav.bad");
            plant();
        });
        const bool refused = !TakeErrors().empty();
        const bool playing = HoldsTheVeteran(Storage().GetStorageData());
        const int gold = Storage().GetStorageData().Wallet.Gold;
        Storage().Wallet().Add(CurrencyEnum::Gold, 1);
        RunSeconds(6);
        Relaunch();
        TakeErrors();
        // Looks at the entry itself without following it, so a link that leads nowhere still
        // counts as being there. The earlier copy must be the same bytes as before: it is what the
        // game fell back on.
        const bool kept = fs::exists(fs::symlink_status(Data / "data.sav")) && Bytes("data.sav.prev") == Earlier;
        // Only where the obstacle was moved aside can the gold earned in between be saved. Where
        // it stays, it is enough that nothing was lost.
        const bool saved = !movedAside || (Storage().GetStorageData().Wallet.Gold == gold + 1 &&
                                           fs::exists(fs::symlink_status(Data / "data.sav.bad")));
        tally.Count(refused, playing && kept && saved);
        EXPECT_TRUE(refused && playing && kept && saved) << (movedAside ? "moved aside" : "left as it is");
        std::error_code ignored;
        // One of the plants takes the file's permissions away, and they are given back before the
        // next round. Errors are ignored, as a link to itself has no file to change.
        fs::permissions(Data / "data.sav", fs::perms::owner_all, ignored);
    }
}

TEST_F(SaveFaultRun, AFullDiskLosesNothingThatALaterWriteCanKeep) {
    Tally tally{std::getenv("DRAVELUND_SMALL_DISK") ? "a full disk (a small tmpfs)"
                                                    : "a full disk (a file-size limit)"};
    // Reads data.sav alone and not its copies. An unreadable file gives a record of defaults,
    // whose gold of 0 fails the checks below.
    const auto onDisk = [&] {
        std::optional<StorageData> record;
        JsonLoader(Data / "data.sav").TryLoad(record);
        return record.value_or(StorageData());
    };
    const auto tryOnce = [&](bool roomBeforeQuit) {
        LaunchOn(Veteran, Earlier);
        // Built in place because a FullDisk cannot be copied, and held in an optional so that the
        // disk can be freed at a chosen moment.
        std::optional<FullDisk> full(std::in_place, Data.Path());
        Storage().Wallet().Add(CurrencyEnum::Gold, 5);
        RunSeconds(6);
        // The gold is earned while nothing can be written. If room returns before the game quits,
        // that quit has to save it and the file shows 20005.
        if (roomBeforeQuit) full.reset();
        Relaunch();
        full.reset();
        TakeErrors();
        // Without room the quit keeps at least the old save; whatever the game frees as it quits may let it write.
        const int gold = onDisk().Wallet.Gold;
        const bool kept =
            (roomBeforeQuit ? gold == 20'005 : gold >= 20'000) && HoldsTheVeteran(Storage().GetStorageData());
        tally.Count(kept);
        EXPECT_TRUE(kept) << gold;
    };
    tryOnce(true);
    tryOnce(false);

    Relaunch([&] {
        for (const char* name : {"data.sav", "data.sav.prev"})
            fs::remove(Data / name);
    });
    // The third case has no save on disk to fall back on: the veteran exists in memory alone when
    // the disk is full.
    MakeVeteran(Storage().GetStorageData());
    {
        const FullDisk full(Data.Path());
        Storage().SaveAll();
        RunSeconds(0.2);
    }
    // Nothing asks for a save again after the room returns, so the file can appear only if the
    // failed one is tried again by itself.
    RunSeconds(6);
    TakeErrors();
    tally.Count(HoldsTheVeteran(onDisk()));
    EXPECT_TRUE(HoldsTheVeteran(onDisk())) << "written once there is room";
}

// Puts a folder at each name that a save writes on its way and expects the play of each launch to
// be kept.
TEST_F(SaveFaultRun, AFolderInTheWayOfAWriteStopsNoSave) {
    Tally tally{"folders in the way"};
    const int launches = FullRun() ? 8 : 2;
    for (const char* name : {"data.sav.tmp", "data.sav.prev.tmp", "data.sav.prev"}) {
        LaunchOn(Veteran, Earlier);
        // The folder is not empty, so neither a plain remove nor a rename over it can clear the
        // way.
        Relaunch([&] { fs::remove(Data / name), fs::create_directories(Data / name / "in_the_way"); });
        bool kept = true;
        for (int launch = 1; launch <= launches; ++launch) {
            Storage().Wallet().Add(CurrencyEnum::Gold, 1);
            RunSeconds(0.2);
            Relaunch();
            kept = kept && Storage().GetStorageData().Wallet.Gold == 20'000 + launch;
        }
        TakeErrors(); // A folder at data.sav.prev keeps the earlier generation out, and each write says so.
        fs::remove_all(Data / name);
        Storage().Wallet().Add(CurrencyEnum::Gold, 1);
        RunSeconds(0.2);
        std::optional<StorageData> earlier;
        JsonLoader(Data / "data.sav.prev").TryLoad(earlier);
        // With the folder gone, one more save must move the last one to data.sav.prev. That one
        // holds the gold of the launches, 20002 after two, and not the piece just added.
        kept = kept && earlier && earlier->Wallet.Gold == 20'000 + launches;
        tally.Count(kept);
        EXPECT_TRUE(kept) << name;
    }
}

TEST_F(SaveFaultRun, ALinkPlantedAtTheTemporaryFilesIsNotFollowed) {
    Tally tally{"planted links"};
    const TempFolder outside;
    platform::WriteFileSafely(outside / "target", "theirs");
    for (const char* name : {"data.sav.tmp", "data.sav.prev.tmp"}) {
        LaunchOn(Veteran, Earlier);
        // Planted while the game is running, after the launch has done its own tidying, so the
        // next save is the first to meet it.
        fs::create_symlink(outside / "target", Data / name);
        Storage().Wallet().Add(CurrencyEnum::Gold, 5);
        RunSeconds(0.2);
        Relaunch();
        // Two things could go wrong with a link followed: the save written into the file outside,
        // or the link itself renamed to data.sav. Both are checked.
        const bool kept = HoldsTheVeteran(Storage().GetStorageData()) && !fs::is_symlink(Data / "data.sav") &&
                          platform::ReadFile(outside / "target") == "theirs";
        tally.Count(kept);
        EXPECT_TRUE(kept) << name;
    }
}

// A cloud copy with a higher counter, through the real start-up.
class HostileCloudRun : public GameTest {
protected:
    static StorageData Veteran() {
        StorageData veteran;
        veteran.SaveMethodVersion = StorageData::CurrentVersion;
        // Low enough that the records which the tests put in the cloud with a counter of 900 or
        // 99999 look newer.
        veteran.SaveId = 10;
        veteran.UserData.TutorialProgressionData.DidUnlockAllFeatures = true;
        MakeVeteran(veteran);
        return veteran;
    }

    // Quits, and leaves the veteran's save in the folder without any of its copies.
    void QuitToTheVeteran() {
        // The game has to quit before the files are removed, or its last save would put some of
        // them back.
        Restart();
        for (const auto& entry : fs::directory_iterator(Data.Path()))
            if (entry.path().filename().string().starts_with("data.sav")) fs::remove_all(entry.path());
        platform::WriteFileSafely(Data / "data.sav", SaveFileBytes(Veteran()));
    }

    // Launches with this record in the cloud, which is gone again afterwards.
    void LaunchWithCloudRecord(const std::string& json) {
        fs::create_directories(Data / "cloud");
        platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", json);
        Launch();
        RunSeconds(1);
        // Without this, each later launch would meet the cloud's record again, and the tests could
        // not tell what one replacement leaves behind.
        fs::remove(Data / "cloud/GAME_DATA.json");
    }

    // Launches again and again, with play each time. Answers whether a copy on disk held the veteran after each.
    bool PlayLaunches(int launches) {
        bool kept = true;
        for (int launch = 0; launch < launches; ++launch) {
            Restart();
            Launch();
            auto& storage = Resolve<IStorageService>();
            storage.Wallet().Add(CurrencyEnum::Gold, 1);
            ++storage.GetStorageData().UserData.GamesFinished;
            storage.SaveAll();
            RunSeconds(1);
            // Checked after every launch, so a copy that was lost and later turned up again would
            // still count as lost.
            kept = kept && AnyCopyHoldsTheVeteran(Data.Path());
        }
        return kept;
    }
};

// A first launch's record, with more saves counted than the veteran's.
std::string CloudRecordOfDefaults(int saveId = 99999) {
    return ToJson(StorageData{.SaveId = saveId, .SaveMethodVersion = StorageData::CurrentVersion});
}

TEST_F(HostileCloudRun, AHostileCopyIsRefusedOrLeavesTheReplacedSaveAsTheEarlierOne) {
    const StorageData veteran = Veteran();
    const std::string whole = ToJson(veteran);
    std::string flipped = ToJson(StorageData{.SaveId = 99999, .SaveMethodVersion = 3});
    // Flips the top bit of the second character of the name, so the text still has the shape of a
    // record but Gold goes by a name the game does not know.
    flipped[flipped.find(R"("Gold")") + 2] ^= char(0x80);
    const std::pair<std::string, std::vector<std::string>> kinds[] = {
        {"hostile cloud copies",
         {
             R"({"SaveId":2147483647})",
             R"({"SaveId":900,"Wallet":{"Gold":"lots"}})",
             R"({"SaveId":900,"Wallet":{"Gold":2147483648}})",
             R"({"SaveId":900,"GameEventsStorageData":{"InfinityGameEventStorageData":{"PlayerHighScoreTime":NaN}}})",
             R"({"SaveId":900,"UserData":[]})",
             R"({"SaveId":900,"HeroesData":{"Heroes":{"nobody":{}}},"Wallet":{"Gold":-5}})",
             "null",
             std::string(100'000, '['),
         }},
        {"cloud records of defaults",
         {R"({"SaveId":99999})", R"({"SaveId":99999,"Future":1})", R"({"SaveId":99999,"SaveMethodVersion":3})",
          ToJson(StorageData{.SaveId = 99999, .SaveMethodVersion = 3}), ToJson(StorageData{.SaveId = 99999}), flipped}},
        {"cloud records of another shape",
         {"{}", R"({"foo":1})", R"({"Wallet":{"Gold":4321}})", R"({"Saved":)" + whole + "}", "[" + whole + "]",
          R"({"SaveMethodVersion":3,"SaveId":99999,"Saved":)" + whole + "}", whole + whole}},
    };
    for (const auto& [kind, copies] : kinds) {
        Tally tally{kind};
        for (const std::string& json : copies) {
            Restart();
            platform::WriteFileSafely(Data / "data.sav", SaveFileBytes(veteran));
            // Removes the copies that an earlier record left, so that the veteran found afterwards
            // was kept in this round.
            for (const char* name : {"data.sav.prev", "data.sav.prev.2", "data.sav.replaced"})
                fs::remove(Data / name);
            fs::create_directories(Data / "cloud");
            platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", json);
            Launch();
            RunSeconds(1);
            TakeErrors();
            // The cloud's record counts as taken if the open one is no longer the veteran. Being
            // taken is allowed here, provided that the veteran then stands in data.sav.prev.
            const bool replaced = !HoldsTheVeteran(Resolve<IStorageService>().GetStorageData());
            std::optional<StorageData> earlier;
            JsonLoader(Data / "data.sav.prev").TryLoad(earlier);
            bool kept = !replaced || (earlier && HoldsTheVeteran(*earlier));
            // And the replaced save is still on disk after later launches, each of which saves.
            fs::remove(Data / "cloud/GAME_DATA.json");
            for (int launch = 0; launch < 2; ++launch) {
                Restart();
                Launch();
                RunSeconds(1);
                TakeErrors();
                kept = kept && AnyCopyHoldsTheVeteran(Data.Path());
            }
            tally.Count(!replaced, kept);
            EXPECT_TRUE(kept) << kind << ": " << json.substr(0, 60);
        }
    }
}

// Launches that play nothing still save, so each could push the veteran one generation further
// back until no copy holds it.
TEST_F(HostileCloudRun, ACloudRecordOfDefaultsLeavesTheVeteranOnDiskThroughLaunchesThatPlayNothing) {
    Tally tally{"launches that play nothing after a cloud record of defaults"};
    NewPlayer = true; // The launch changes the record only as the game itself does.
    const StorageData veteran = Veteran();
    const int launches = FullRun() ? 10 : 4;
    // Of this version, of none, and of the first, which migrates as it is taken.
    for (const int version : {StorageData::CurrentVersion, 0, 1}) {
        const std::string json = ToJson(StorageData{.SaveId = 99999, .SaveMethodVersion = version});
        Restart();
        for (const auto& entry : fs::directory_iterator(Data.Path()))
            if (entry.path().filename().string().starts_with("data.sav")) fs::remove(entry.path());
        platform::WriteFileSafely(Data / "data.sav", SaveFileBytes(veteran));
        fs::create_directories(Data / "cloud");
        platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", json);
        Launch();
        RunSeconds(1);
        fs::remove(Data / "cloud/GAME_DATA.json");
        // The rest means something only if the veteran was really replaced. Had the record been
        // refused, the copies would hold it in any case.
        EXPECT_FALSE(HoldsTheVeteran(Resolve<IStorageService>().GetStorageData())) << "the cloud's record is taken";
        bool kept = true;
        // Each start-up counts the session and saves, and nothing else happens.
        for (int launch = 1; launch <= launches; ++launch) {
            Restart();
            Launch();
            RunSeconds(1);
            kept = kept && AnyCopyHoldsTheVeteran(Data.Path());
        }
        TakeErrors();
        tally.Count(kept);
        EXPECT_TRUE(kept) << "of version " << version;
    }
}

TEST_F(HostileCloudRun, ACloudRecordOfDefaultsLeavesTheVeteranOnDiskThroughARunAndTheLaunchesAfterIt) {
    Tally tally{"a run and launches after a cloud record of defaults"};
    NewPlayer = true;
    const StorageData veteran = Veteran();
    const int launches = FullRun() ? 10 : 4;
    for (const int version : {StorageData::CurrentVersion, 0}) {
        Restart();
        for (const auto& entry : fs::directory_iterator(Data.Path()))
            if (entry.path().filename().string().starts_with("data.sav")) fs::remove(entry.path());
        platform::WriteFileSafely(Data / "data.sav", SaveFileBytes(veteran));
        fs::create_directories(Data / "cloud");
        platform::WriteFileSafely(Data / "cloud/GAME_DATA.json",
                                  ToJson(StorageData{.SaveId = 99999, .SaveMethodVersion = version}));
        Launch();
        RunSeconds(1);
        fs::remove(Data / "cloud/GAME_DATA.json");
        EXPECT_FALSE(HoldsTheVeteran(Resolve<IStorageService>().GetStorageData())) << "the cloud's record is taken";
        // At the next launch one run is played on the cloud's record, and the game is started again and again, with
        // play each time.
        Restart();
        Launch();
        // A run is played on the replacing record, which makes it more than a record of defaults.
        // The veteran has to be kept even then.
        StartRun();
        RunSeconds(2);
        bool kept = true;
        for (int launch = 1; launch <= launches; ++launch) {
            Restart();
            Launch();
            auto& storage = Resolve<IStorageService>();
            storage.Wallet().Add(CurrencyEnum::Gold, 1);
            ++storage.GetStorageData().UserData.GamesFinished;
            storage.SaveAll();
            RunSeconds(1);
            // Asks for data.sav.replaced itself, where AnyCopyHoldsTheVeteran would be content
            // with any generation.
            std::optional<StorageData> replaced;
            kept = kept && JsonLoader(Data / "data.sav.replaced").TryLoad(replaced) && replaced &&
                   HoldsTheVeteran(*replaced);
        }
        TakeErrors();
        tally.Count(kept);
        EXPECT_TRUE(kept) << "of version " << version;
    }
}

TEST_F(HostileCloudRun, ACloudRecordIsRefusedWhereTheSaveThatItWouldReplaceCannotBeKept) {
    Tally tally{"a cloud record of defaults where data.sav.replaced cannot be written"};
    const fs::path replaced = Data / "data.sav.replaced";
    // What an earlier record replaced, kept as the game keeps it.
    const std::string earlier =
        SaveFileBytes(StorageData{.SaveId = 50, .SaveMethodVersion = 3, .Wallet = {.Gold = 777}});
    // The amount 777 marks the save that an earlier cloud record replaced, to tell it from the
    // veteran and from the defaults.
    const auto holdsTheEarlier = [](const StorageData& record) { return record.Wallet.Gold == 777; };
    // Lives outside the table so that the file stays immutable after the function that plants it
    // has returned.
    std::optional<ImmutableFile> immutable;
    const std::pair<const char*, std::function<bool()>> obstacles[] = {
        {"a folder at data.sav.replaced", [&] { return fs::create_directories(replaced / "in_the_way"); }},
        {"an immutable data.sav.replaced",
         [&] {
             // The content has to be written first, since an immutable file takes no more writes.
             // Answers false where the mark cannot be set, and the case is then skipped.
             platform::WriteFileSafely(replaced, earlier);
             return immutable.emplace(replaced).Holds();
         }},
        {"a folder at data.sav.replaced.3 behind two kept saves",
         [&] {
             // The first two places are taken by saves that must not be given up, and the third,
             // where one would have to move, is blocked by a folder that is not empty.
             platform::WriteFileSafely(replaced, earlier);
             platform::WriteFileSafely(Data / "data.sav.replaced.2", earlier);
             return fs::create_directories(Data / "data.sav.replaced.3/in_the_way");
         }},
    };
    for (const auto& [obstacle, plant] : obstacles) {
        QuitToTheVeteran();
        if (!plant()) {
            std::cout << obstacle << ": not tried, as this file system or user cannot make it\n";
            continue;
        }
        // Noted before the launch, because the first obstacle has no such save and nothing can be
        // asked of it there.
        const bool earlierKept = AnyCopyHolds(Data.Path(), holdsTheEarlier);
        LaunchWithCloudRecord(CloudRecordOfDefaults());
        const std::vector<std::string> errors = TakeErrors();
        // Both are needed: the veteran is still open, and the log says that the record was
        // refused. An unrelated error would not do.
        const bool refused = HoldsTheVeteran(Resolve<IStorageService>().GetStorageData()) &&
                             std::ranges::any_of(errors, [](const std::string& error) {
                                 return error.find("is refused") != std::string::npos;
                             });
        const bool kept =
            PlayLaunches(FullRun() ? 4 : 2) && (!earlierKept || AnyCopyHolds(Data.Path(), holdsTheEarlier));
        TakeErrors();
        // Has to come before the next round, which clears the folder and could not remove the file
        // while it is immutable.
        immutable.reset();
        tally.Count(refused, kept);
        EXPECT_TRUE(refused && kept) << obstacle;
    }
}

TEST_F(HostileCloudRun, AFullDiskAsACloudRecordReplacesTheSaveLosesNothing) {
    const bool smallDisk = std::getenv("DRAVELUND_SMALL_DISK") != nullptr;
    Tally tally{smallDisk ? "a full disk (a small tmpfs) as a cloud record replaces the save"
                          : "a full disk (a file-size limit) as a cloud record replaces the save"};
    // The room left in kilobytes, from none to room for the save and its copies, around where the launch's other
    // files leave room for the replaced save and not for the rest; a file-size limit leaves none.
    std::vector<std::size_t> rooms = {0};
    if (smallDisk && FullRun())
        rooms = {0, 32, 64, 72, 80, 88, 96, 104, 112, 128, 192, 256};
    else if (smallDisk)
        rooms = {0, 88};
    for (const std::size_t kilobytes : rooms) {
        // Kilobytes to bytes, so 88 gives 90112.
        const std::size_t room = kilobytes << 10;
        QuitToTheVeteran();
        // Signed in, and the game's other files made, so that the disk keeps none of them from the launch.
        Launch();
        RunSeconds(1);
        Restart();
        fs::create_directories(Data / "cloud");
        platform::WriteFileSafely(Data / "cloud/GAME_DATA.json", CloudRecordOfDefaults());
        {
            // The disk is full only for the launch and a moment after it. The six seconds that
            // follow have room, for whatever was put off.
            const FullDisk full(Data.Path(), room);
            Launch();
            RunSeconds(0.3);
        }
        RunSeconds(6);
        fs::remove(Data / "cloud/GAME_DATA.json");
        TakeErrors();
        // Refused where the replaced save found no room; taken where it did, and the rest waited for room.
        const bool refused = HoldsTheVeteran(Resolve<IStorageService>().GetStorageData());
        const bool kept = PlayLaunches(FullRun() ? 4 : 2);
        TakeErrors();
        // Whether the record was refused is counted but not demanded, since it depends on the
        // room. That the veteran is kept is demanded for each size.
        tally.Count(refused, kept);
        EXPECT_TRUE(kept) << kilobytes << " KB free";
    }
}

TEST_F(HostileCloudRun, CloudRecordsOfDefaultsInARowKeepEverySaveThatTheyReplaced) {
    Tally tally{"cloud records of defaults, two and three in a row"};
    for (const int inARow : {2, 3}) {
        QuitToTheVeteran();
        for (int record = 0; record < inARow; ++record) {
            // The first round needs no restart, because QuitToTheVeteran has already ended the
            // game.
            if (record > 0) Restart();
            // The counters are 99999, 299999 and 499999, so each record looks newer than the save
            // that the one before it left.
            LaunchWithCloudRecord(CloudRecordOfDefaults(99'999 + 200'000 * record));
        }
        TakeErrors();
        bool kept = PlayLaunches(FullRun() ? 4 : 2);
        // The veteran is the oldest of the saves that the records replaced.
        std::optional<StorageData> oldest;
        // The highest number is the oldest replaced save, so after two records the veteran is the
        // second and after three the third.
        kept = kept && JsonLoader(ReplacedSaveOf(Data / "data.sav", inARow)).TryLoad(oldest) && oldest &&
               HoldsTheVeteran(*oldest);
        TakeErrors();
        tally.Count(kept);
        EXPECT_TRUE(kept) << inARow << " in a row";
    }
}

// Whether anything opened the file, by any name, since this began to watch it.
class OpenWatch {
public:
    // Watches the file itself and not its path, so an opening through a link is seen as well. If
    // the watch cannot be set the test fails, as it would otherwise report that nothing was
    // opened.
    explicit OpenWatch(const fs::path& file) : _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (inotify_add_watch(_descriptor, file.c_str(), IN_OPEN | IN_ACCESS | IN_MODIFY) < 0) ADD_FAILURE() << file;
    }
    OpenWatch(const OpenWatch&) = delete;
    ~OpenWatch() { close(_descriptor); }

    // The descriptor does not block, so without events the read fails at once and the answer is
    // false. Reading also uses the events up: a second call tells only of what came after the
    // first.
    bool Opened() const {
        std::array<char, 4096> events{};
        return read(_descriptor, events.data(), events.size()) > 0;
    }

private:
    int _descriptor;
};

// Something planted at the other files of the data folder, through the real start-up and a session that uses each.
class PlantedLinkRun : public GameTest {
protected:
    static constexpr std::array OtherFiles = {"account.txt",       "preferences.json", "cloud/GAME_DATA.json",
                                              "leaderboards.json", "reminders.json",   "analytics.jsonl"};

    // Launches and uses every file of the folder, earns gold and launches again. Answers whether the gold is kept.
    bool PlayAWhile() {
        // What was planted is already there, so both the quitting game and the next start-up meet
        // it.
        Restart();
        Launch();
        // Without an account (what stands at account.txt may keep the player from signing in) these fail, logged.
        auto& cloud = Resolve<ICloudStorage>();
        Await(cloud.DownloadData());
        Await(cloud.UploadData());
        Guarded([this] {
            Await(LeaderboardService::Instance().LeaderboardController().ReportHeatScore(HeatLeaderboardObf::To(12)));
        });
        engine::PlayerPrefs::SetInt("planted", 1);
        // Looks the service up on each call, because the relaunch below replaces it and a kept
        // reference would point to the old one.
        const auto gold = [] { return Resolve<IStorageService>().Wallet().Gold().Value(); };
        const int earned = gold() + 5;
        Resolve<IStorageService>().Wallet().Add(CurrencyEnum::Gold, 5);
        RunSeconds(1);
        Relaunch();
        TakeErrors();
        return gold() == earned;
    }
};

TEST_F(PlantedLinkRun, NoFileOfTheFolderIsReadOrWrittenThroughALinkAndTheGameReplacesIt) {
    Tally tally{"links at the other files of the folder"};
    const TempFolder outside;
    for (const char* name : OtherFiles) {
        platform::WriteFileSafely(outside / "target", R"({"theirs":1})");
        fs::create_directories((Data / name).parent_path());
        fs::remove(Data / name);
        fs::create_symlink(outside / "target", Data / name);
        // Set after the target has been written, so that the test's own write is not taken for the
        // game's.
        const OpenWatch watch(outside / "target");
        const bool earned = PlayAWhile();
        // The watch is asked before the test reads the target, since that reading would itself
        // count as an opening. The last part wants an ordinary file where the link stood, so the
        // game replaced the link and did not just avoid it.
        const bool kept = !watch.Opened() && platform::ReadFile(outside / "target") == R"({"theirs":1})" &&
                          fs::is_regular_file(fs::symlink_status(Data / name)) && earned;
        tally.Count(kept);
        EXPECT_TRUE(kept) << name;
    }
}

// Opening a FIFO that nobody writes to can wait forever, so finishing at all is part of what is
// tested.
TEST_F(PlantedLinkRun, AFifoOrASocketAtAnotherFileOfTheFolderIsLeftAloneAndBlocksNothing) {
    Tally tally{"FIFOs, sockets and devices at the other files of the folder"};
    std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> plants = {
        {"a FIFO", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }},
    };
    if (FullRun()) plants.emplace_back("a socket", [](const fs::path& at) { BindSocket(at); });
    if (FullRun() && geteuid() == 0) // The null device, which only the administrator may make.
        plants.emplace_back("a device", [](const fs::path& at) { mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)); });
    for (const auto& [kind, plant] : plants) {
        for (const char* name : OtherFiles) {
            fs::create_directories((Data / name).parent_path());
            fs::remove(Data / name);
            plant(Data / name);
            // Taken without following links and compared after the session, to show that the same
            // kind of thing still stands there.
            const fs::file_type planted = fs::symlink_status(Data / name).type();
            const bool earned = PlayAWhile();
            // Unlike a FIFO at data.sav, which is moved aside, one at these files has to stay, so
            // a .bad beside it is a failure. The gold is saved all the same.
            const bool kept = earned && fs::symlink_status(Data / name).type() == planted &&
                              !fs::exists(Data / (std::string(name) + ".bad"));
            tally.Count(kept);
            EXPECT_TRUE(kept) << kind << " at " << name;
            // Clears the way for the next name, so that a single obstacle stands in the folder at
            // a time.
            fs::remove(Data / name);
        }
    }
}

} // namespace
} // namespace dravelund
