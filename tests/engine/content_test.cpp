/*
 * Writes small YAML files, loads them as assets and checks the values, references and error texts
 * that come out; the last test reads and writes JSON records instead. Describe names a type's
 * fields and their marks, and both loading and Content::Validate go by it. They differ in what
 * they refuse: loading stops at a value out of range, while Validate also reports blank ids and
 * empty spares, and goes on to further problems. ContentTest registers the types first, since
 * files name them in `type`.
 */
#include "engine/content/asset_reference.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

enum class Metal { Iron, Silver = 5 };

struct Edge : Asset {
    void Describe(Fields& fields) override {
        fields("length", Length).Positive();
        fields("tint", Tint);
    }
    float Length = 1;
    Color Tint;
};

// Read with a library of its own, which throws what it likes.
struct Dial {
    int Turns = 0;
};

} // namespace

// The anonymous namespace is closed around this because a specialization has to stand in a
// namespace that encloses its template. Text that is no number makes std::stoi throw a standard
// exception, and the case `dial: x` expects its message behind the file, line and field.
template <>
struct engine::Codec<Dial> {
    static void Read(Dial& dial, const Node& node, const Reader&) { dial.Turns = std::stoi(node.AsText()); }
};

namespace {

struct Blade : Asset {
    void Describe(Fields& fields) override {
        fields("id", Id).Unique("blades");
        fields("weight", Weight).Between(1, 9);
        fields("metal", Kind);
        fields("edge", Cutting).Required();
        fields("next", Next);
        fields("spares", Spares).NotEmpty();
        fields("later", Later);
        fields("dial", Turning);
        // Judges two fields together, so it belongs to no single one: silver passes at weight 4
        // and fails from 5 on.
        fields.Check([this] { return Kind == Metal::Iron || Weight < 5; }, "Silver is light.");
    }
    std::string Id;
    int Weight = 1;
    Metal Kind = Metal::Iron;
    AssetRef<Edge> Cutting;
    AssetRef<Blade> Next;
    std::vector<AssetRef<Edge>> Spares;
    AssetReference Later;
    Dial Turning;
};

class ContentTest : public AppTest {
protected:
    ContentTest() { Types::Add<Blade, Edge>(); }
};

TEST_F(ContentTest, LikeChangesOnlyWhatIsGivenAndReferencesKeepTheirFile) {
    // `second` takes weight 3 and silver from `first`, and its edge changes only the length: 2
    // becomes 4 while the tint stays.
    WriteContent("blades", R"(
first: {type: Blade, weight: 3, metal: silver, edge: {length: 2, tint: blood/0.5}, next: second, later: second}
second: {like: first, edge: {length: 4}, next: first}
)");
    WriteContent("other", "{like: blades/first, weight: 4}");

    const auto other = Content::Load<Blade>("other");
    const auto second = Content::Load<Blade>("blades/second");
    // `other` inherits `next: second` from another file, and the name is still looked up in
    // blades, where it was written.
    EXPECT_EQ(other->Next, second);
    EXPECT_EQ(second->Next->Next, second);
    EXPECT_EQ(second->Name(), "second");
    EXPECT_EQ(second->Kind, Metal::Silver);
    EXPECT_EQ(second->Cutting->Length, 4);
    EXPECT_EQ(second->Cutting->Tint, Color::Parse("#d92b3f")->WithAlpha(0.5f));
    EXPECT_EQ(Clone(*other)->Weight, 4);

    const AssetHandle handle = other->Later.LoadAsync();
    EXPECT_FALSE(handle.IsDone());
    RunFrames();
    EXPECT_EQ(handle.Result<Blade>(), second);
}

TEST_F(ContentTest, ABadFileGivesItsNameLineAndField) {
    WriteContent("fine", "{type: Blade}");
    // The path climbs out of the content and comes back to a file that exists, so the refusal is
    // about the way there and not about an absent file.
    const std::string outside = "../" + ExtraContent.Path().filename().string() + "/fine";
    // Each text goes below `type: Blade`, hence the :2: in what is expected. The order matters:
    // `like: bad11` is the twelfth case and so is written to bad11, which makes the file lean on
    // itself. A case put in ahead of it shifts that number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wieght: 2", ":2: wieght: Blade has no such field"},
        {"weight: heavy", ":2: weight: expected a whole number"},
        {"weight: 99999999999", ":2: weight: 99999999999 is out of range"},
        {"weight: [2]", ":2: weight: expected a single value"},
        {"metal: Tin", ":2: metal: expected one of Iron, Silver"},
        {"spares: 3", ":2: spares: expected a list"},
        {"next: nowhere", ":2: next: there is no nowhere"},
        {"next: palette", ":2: next: palette is a Palette, not a Blade"},
        {"edge: {type: Rim}", ":2: type: there is no type Rim"},
        {"edge: {tint: puce}", ":2: tint: expected a colour"},
        {"dial: x", ":2: dial: stoi"},
        {"like: bad11", "`like` leads back"},
        {"type: Blade", ":2: type: given twice"},
        {"spares: [a, {", ".yaml:"},
        // Out of the ranges that validation judges: the game refuses them as well.
        {"weight: 10", ":2: weight: Field \"weight\" of Blade must be from 1 to 9."},
        {"edge: {length: -1}", ":2: length: Field \"length\" of Edge must be above 0."},
        // References that no file can answer, or that would lead out of the content.
        {"next: " + std::string(300, 'a'), ":2: next: there is no aaaa"},
        {"like: " + std::string(300, 'a') + "/b", ":2: like: there is no aaaa"},
        {"next: " + outside, ":2: next: there is no ../"},
        // Odd text.
        {"weight: &w 2\nid: *w", ":3: use `like` in place of an alias"},
        {"{weight: 2}: 3", ":2: a key must be a name"},
        {"next: " + std::string(150, '[') + std::string(150, ']'), ":2: nested too deeply"},
        {"\tweight: 2", ".yaml:"}};
    for (int i = 0; const auto& [line, expected] : cases) {
        const std::string file = Format("bad{0}", i++);
        WriteContent(file, Format("type: Blade\n{0}\n", line));
        // Loading twice shows that a failed load leaves nothing behind that would let the second
        // one pass or change its error.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(ErrorOf([&] { Content::LoadAny(file); }),
                        testing::AllOf(testing::StartsWith(file + ".yaml:"), HasSubstr(expected)))
                << line.substr(0, 60);
    }

    // An entry's name is one part of an address.
    for (int i = 0; const char* name : {"..", "a/b", "\"\""}) {
        const std::string file = Format("names{0}", i++);
        WriteContent(file, "fine: {type: Blade}\n" + std::string(name) + ": {type: Blade}\n");
        EXPECT_THAT(ErrorOf([&] { Content::LoadAny(file + "/fine"); }), testing::StartsWith(file + ".yaml:2: "));
    }
}

// A value that validation finds out of range is refused as it loads, in the same words; one within is kept.
TEST_F(ContentTest, TheGameRefusesWhatValidationFindsOutOfRange) {
    WriteContent("ranges", R"(
heavy: {type: Blade, id: heavy, weight: 10, edge: {}, spares: [{}]}
blunt: {type: Edge, length: 0}
light: {type: Blade, id: light, weight: 9, edge: {length: 0.1}, spares: [{}]}
)");
    std::vector<std::string> problems = Content::Validate();
    // Validate goes through the rest of the content too, so only this file's problems are kept.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("ranges"); });
    ASSERT_THAT(problems, testing::ElementsAre(HasSubstr(":2: weight: "), HasSubstr(":3: length: ")));

    Restart();
    Types::Add<Blade, Edge>();
    EXPECT_EQ(ErrorOf([] { Content::LoadAny("ranges/heavy"); }), problems[0]);
    EXPECT_EQ(ErrorOf([] { Content::LoadAny("ranges/blunt"); }), problems[1]);
    EXPECT_EQ(Content::Load<Blade>("ranges/light")->Weight, 9);
}

TEST_F(ContentTest, ValidationJudgesEveryMark) {
    WriteContent("blades", R"(_base: {type: Blade}
a: {like: _base, id: a, edge: {}, spares: [{}]}
b: {like: a, weight: 10, metal: Silver}
c: {like: _base, id: " ", spares: [~], later: nowhere}
d: {like: _base, id: d, edge: {length: 0}}
e: {like: _base, id: " ", spares: [~]}
)");
    std::vector<std::string> problems = Content::Validate();
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("blades"); });
    EXPECT_THAT(problems,
                UnorderedElementsAre(
                    "blades.yaml:2: id: ID a is already taken in group blades.\nBlade id.",
                    "blades.yaml:3: weight: Field \"weight\" of Blade must be from 1 to 9.",
                    "blades.yaml:3: b: Silver is light.", "blades.yaml:4: later: there is no nowhere",
                    "blades.yaml:5: length: Field \"length\" of Edge must be above 0.",
                    "blades.yaml:5: spares: Collection spares on Blade must not be empty.",
                    "blades.yaml:6: id: ID is null or empty. Group blades.\nBlade id.",
                    "blades.yaml:6: edge: Field \"edge\" of Blade is missing.",
                    testing::ContainsRegex("6: spares: Element of collection of type vector.* on Blade is missing.")));
}

// A mark that only the place where a template is used can satisfy, so templates themselves are not judged by it.
struct JudgedInPlace : FieldValidationAttribute {
    JudgedInPlace() : FieldValidationAttribute(false) {}
    // Fails whatever the value, so a problem appears wherever the mark is judged.
    ValidationResult ValidateField(const Field& field, const std::type_info& target) const override {
        return FailResult(Format("{0} was judged", field.Name), target);
    }
};

struct Latch : Component {
    void Describe(Fields& fields) override { fields("bolt", Bolt).Mark(std::make_shared<JudgedInPlace>()); }
    int Bolt = 0;
};

TEST_F(ContentTest, AMarkMayLeaveTemplatesToTheScenesThatUseThem) {
    Types::Add<Latch>();
    WriteContent("door", "{components: [Latch]}");
    WriteContent("scenes/hall", "{components: [Latch]}");
    std::vector<std::string> problems = Content::Validate();
    std::erase_if(problems,
                  [](const std::string& problem) { return problem.find("bolt was judged") == std::string::npos; });
    EXPECT_THAT(problems, testing::ElementsAre(testing::StartsWith("scenes/hall.yaml:1:")));
}

struct Record {
    void Describe(Fields& fields) {
        fields("Power", Power).AtLeast(0);
        fields("Name", Name);
        fields("Counts", Counts);
        fields("Flags", Flags);
        fields("Inner", Inner);
        fields("When", When);
    }
    float Power = 1;
    std::optional<std::string> Name;
    // A key read from JSON joins this default instead of replacing it: reading Iron as 5 gives
    // Silver 5, then Iron 5. Keys are written by name and values by number, 5 being Silver.
    OrderedMap<Metal, Metal> Counts{{Metal::Silver, Metal::Silver}};
    std::vector<bool> Flags;
    std::shared_ptr<Record> Inner;
    DateTime When;
};

TEST(Json, RecordsKeepTheirDefaultsAndIgnoreUnknownKeysAndRanges) {
    const auto record = FromJson<Record>(R"({"Old":[1],"Counts":{"Iron":5},"Flags":[true],"Name":"a\n"})");
    EXPECT_EQ(ToJson(record), R"({"Power":1.0,"Name":"a\n","Counts":{"Silver":5,"Iron":5},"Flags":[true],"Inner":null,)"
                              R"("When":"0001-01-01T00:00:00"})");
    // A range is for authored content: a save keeps what it holds.
    EXPECT_EQ(FromJson<Record>(R"({"Power":-2})").Power, -2);
    // The last text nests 100,000 lists deep and has to end in an Error too, not in an exhausted
    // stack.
    for (const std::string& bad : {std::string(R"({"Power":[]})"), std::string("{"), std::string(100'000, '[')})
        EXPECT_THROW(FromJson<Record>(bad), Error);
}

} // namespace
} // namespace dravelund
