/*
 * Moves the members of a described object between memory and nodes. Describe lists names,
 * addresses and limits in a Fields, and Read, Write and CopyFrom go through that list by way of
 * each member's FieldType. The Reader decides how strict reading is: content refuses unknown keys
 * and values out of range, a save lets both through unless a key looks like a damaged name, and
 * validation collects range problems and judges the marks last. The list holds raw addresses, so
 * it must not outlive the object.
 */
#include "engine/content/fields.h"

#include "engine/base/strings.h"

namespace dravelund::engine {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

void Reader::Report(const Node& node, std::string_view problem) const {
    if (Problems) Problems->push_back(Format("{0}: {1}", node.Place(), problem));
}

// Where the earlier copy has no map under that name, Earlier becomes null and nothing further down
// is checked for missing members.
Reader Reader::Within(std::string_view name) const {
    Reader within = *this;
    const Node* earlier = Earlier ? Earlier->Find(name) : nullptr;
    within.Earlier = earlier && earlier->IsMap() ? earlier : nullptr;
    return within;
}

void FailUnsavable(const std::type_info& type) {
    throw Error("A {0} cannot be saved", TypeName(type));
}

// A list made without keepMarks builds no attributes, as only Judge looks at them. Limits are
// stored either way, because Read checks them on content too.
Field& Field::Required() {
    return KeepsMarks ? Mark(std::make_shared<NotNullValidationAttribute>()) : *this;
}

Field& Field::NotEmpty(bool allowNullElements) {
    return KeepsMarks ? Mark(std::make_shared<NotEmptyCollectionAttribute>(allowNullElements)) : *this;
}

Field& Field::Unique(std::string_view group) {
    return KeepsMarks ? Mark(std::make_shared<UniqueValidationAttribute>(std::string(group))) : *this;
}

Field& Field::AtLeast(double least) {
    return Between(least, Unbounded);
}
Field& Field::AtMost(double most) {
    return Between(-Unbounded, most);
}

// Limits only narrow, whatever the order of calls. After Positive, AtLeast(0) still keeps 0 out,
// while AtLeast(1) moves the lower end to 1 and lets 1 itself in.
Field& Field::Between(double least, double most) {
    if (least > Least || (least == Least && !AboveLeast)) {
        Least = least;
        AboveLeast = false;
    }
    Most = std::min(Most, most);
    return *this;
}

Field& Field::Positive() {
    if (Least <= 0) {
        Least = 0;
        AboveLeast = true;
    }
    return *this;
}

// A value without a number passes. NaN fails every comparison, so it lies outside any range that
// was set.
std::optional<std::string> Field::RangeProblem(const std::type_info& target) const {
    if (Least == -Unbounded && Most == Unbounded) return std::nullopt;
    const FieldValue value = Inspect();
    if (!value.Number) return std::nullopt;
    // The field may be a float, which holds a limit such as 0.1 only roughly.
    const auto widened = [&](double limit) { return Type->Id == typeid(float) ? static_cast<float>(limit) : limit; };
    const double least = *value.Number, most = value.GreatestNumber.value_or(least);
    // A float given as 0.1 reads back as about 0.1000000015, which AtMost(0.1) would refuse if the
    // limit were not rounded to the same float first.
    if ((AboveLeast ? least > widened(Least) : least >= widened(Least)) && most <= widened(Most)) return std::nullopt;

    const std::string lower = Format(AboveLeast ? "above {0}" : "at least {0}", Least);
    const std::string wording = Most == Unbounded     ? lower
                                : Least == -Unbounded ? Format("at most {0}", Most)
                                : AboveLeast          ? Format("{0} and at most {1}", lower, Most)
                                                      : Format("from {0} to {1}", Least, Most);
    return Format("Field \"{0}\" of {1} must be {2}.", Name, TypeName(target), wording);
}

Field& Field::Mark(std::shared_ptr<FieldValidationAttribute> mark) {
    Marks.push_back(std::move(mark));
    return *this;
}

void Fields::Check(std::function<bool()> holds, std::string_view message) {
    if (_keepMarks) _checks.emplace_back(std::move(holds), message);
}

void Fields::Operation(std::string_view name, std::function<void()> operation) {
    _operations.emplace_back(name, std::move(operation));
}

namespace {

// Whether the two differ in one bit of one character, as a name does that the disk or a copy has damaged.
bool OneBitApart(std::string_view name, std::string_view other) {
    if (name.size() != other.size()) return false;
    int differences = 0;
    // The XOR leaves the bits that differ, and bits & (bits - 1) is zero only for a single one.
    // 'a' and 'c' give 2, one bit; 'a' and 'b' give 3, two bits, and are refused.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (const auto bits = static_cast<unsigned char>(name[i] ^ other[i]); bits != 0)
            if (++differences > 1 || (bits & (bits - 1)) != 0) return false;
    return differences == 1;
}

} // namespace

// With a field `rate`, a record holding only `rave` is damaged, since 't' and 'v' differ in one
// bit. If it holds `rate` as well, `rave` is just an unknown member.
const Field* Fields::DamagedFieldOf(const Node& node, std::string_view name) const {
    const auto damaged = std::ranges::find_if(
        _fields, [&](const Field& field) { return OneBitApart(name, field.Name) && !node.Find(field.Name); });
    return damaged == _fields.end() ? nullptr : &*damaged;
}

void Fields::RequireEarlierFields(const Node& node, const Node& earlier) const {
    for (const Field& field : _fields)
        if (earlier.Find(field.Name) && !node.Find(field.Name))
            node.Fail("{0} lacks {1}, which the last good copy holds", TypeName(*_target), field.Name);
}

void Fields::Read(const Node& node, const Reader& reader) const {
    for (const Node& item : node.AsMap()) {
        if (const Field* field = Find(item.Key)) {
            const auto read = [&] {
                if (reader.Earlier)
                    field->Type->Read(field->Value, item, reader.Within(field->Name));
                else
                    field->Type->Read(field->Value, item, reader);
            };
            if (reader.IsSave)
                read();
            else
                item.Reading(read);
            // Validation goes on to list every problem; anything else refuses the value.
            if (!reader.IsSave && !reader.Problems)
                if (std::optional<std::string> problem = field->RangeProblem(*_target)) item.Fail("{0}", *problem);
        } else if (reader.IsSave) {
            // A save may hold what a later version added, but not one of its own members under a damaged name.
            if (const Field* damaged = DamagedFieldOf(node, item.Key))
                item.Fail("{0} is {1}, damaged", item.Key, damaged->Name);
            // The list points into the node tree, so it is good only while that tree lives.
            // Without a list the member is dropped silently.
            if (reader.Unknown) reader.Unknown->push_back(&item);
        } else {
            std::vector<std::string_view> names;
            names.reserve(_fields.size());
            for (const Field& known : _fields)
                names.push_back(known.Name);
            item.Fail("{0} has no such field; it has: {1}", TypeName(*_target), Join(names, ", "));
        }
    }
    // Comes after the keys, so that a damaged name is reported as damage and not as a missing
    // field.
    if (reader.Earlier) RequireEarlierFields(node, *reader.Earlier);
    if (reader.Problems) Judge(node, reader);
}

// Writes every field, even one at its default; RequireEarlierFields relies on this.
Node Fields::Write() const {
    Node node = Node::Map();
    for (const Field& field : _fields)
        node.Add(std::string(field.Name), field.Type->Write(field.Value));
    return node;
}

// Pairs the two lists by position, so Describe must list the same fields in the same order
// whatever state the object is in. Types are compared by the address of their FieldTypeOf, which
// is one per type.
void Fields::CopyFrom(const Fields& original, const Copies& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        const Field& field = _fields[i];
        if (i >= original._fields.size() || original._fields[i].Type != field.Type)
            throw Error("{0} does not always list the same fields", TypeName(*_target));
        field.Type->Copy(field.Value, original._fields[i].Value, copies);
    }
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

// An unknown name gives an empty function, which must be tested before it is called.
std::function<void()> Fields::FindOperation(std::string_view name) const {
    for (const auto& [known, operation] : _operations)
        if (known == name) return operation;
    return nullptr;
}

// The next Add may move the vector's elements, so use the returned reference at once and do not
// keep it.
Field& Fields::Add(std::string_view name, void* value, const FieldType& type) {
    return _fields.emplace_back(name, value, &type, _keepMarks);
}

bool Fields::Judged(const BaseValidationAttribute& mark, const Reader& reader) {
    return !reader.InTemplate || mark.ValidateInTemplate();
}

void Fields::Judge(const Node& node, const Reader& reader) const {
    for (const Field& field : _fields) {
        const Node* given = node.Find(field.Name);
        const Node absent{.Key = std::string(field.Name), .From = node.From, .Line = node.Line};
        const Node& place = given ? *given : absent;
        // Reading nothing into a struct changes nothing, and judges its fields.
        const bool recursive = std::ranges::all_of(field.Marks, &FieldValidationAttribute::RecursiveValidation);
        // An unmarked record is entered too, since all_of is true of an empty list. One mark
        // without RecursiveValidation is enough to keep it from being read.
        if (!given && field.Type->IsRecord && recursive) field.Type->Read(field.Value, absent, reader);
        if (std::optional<std::string> problem = field.RangeProblem(*_target)) reader.Report(place, *problem);
        for (const auto& mark : field.Marks)
            if (Judged(*mark, reader))
                if (const ValidationResult result = mark->ValidateField(field, *_target); !result.Result)
                    reader.Report(place, result.Message);
    }
    for (const ValidationMethodAttribute& check : _checks)
        if (Judged(check, reader) && !check.Holds()) reader.Report(node, check.Message());
}

} // namespace dravelund::engine
