#include "engine/content/fields.h"

#include "engine/base/strings.h"

namespace dravelund::engine {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

void Reader::Report(const Node& node, std::string_view problem) const {
    if (Problems) Problems->push_back(Format("{0}: {1}", node.Place(), problem));
}

void FailUnsavable(const std::type_info& type) {
    throw Error("A {0} cannot be saved", TypeName(type));
}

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

Field& Field::Between(double least, double most) {
    if (!KeepsMarks) return *this;
    const char* wording = most == Unbounded ? "at least {0}" : least == -Unbounded ? "at most {1}" : "from {0} to {1}";
    // The field may be a float, which holds a limit such as 0.1 only roughly.
    const auto widened = [&](double limit) { return Type->Id == typeid(float) ? static_cast<float>(limit) : limit; };
    return Mark(
        std::make_shared<RangeValidationAttribute>(widened(least), widened(most), Format(wording, least, most)));
}

Field& Field::Positive() {
    if (!KeepsMarks) return *this;
    return Mark(std::make_shared<RangeValidationAttribute>(std::numeric_limits<double>::min(), Unbounded, "above 0"));
}

Field& Field::Mark(std::shared_ptr<FieldValidationAttribute> mark) {
    Marks.push_back(std::move(mark));
    return *this;
}

Field& Field::NotInTemplate() {
    ValidateInTemplate = false;
    return *this;
}

Field& Field::Optional() {
    RecursiveValidation = false;
    return *this;
}

void Fields::Check(std::function<bool()> holds, std::string_view message) {
    if (_keepMarks) _checks.push_back({std::move(holds), message});
}

void Fields::Operation(std::string_view name, std::function<void()> operation) {
    _operations.emplace_back(name, std::move(operation));
}

void Fields::Read(const Node& node, const Reader& reader) const {
    for (const Node& item : node.AsMap()) {
        if (const Field* field = Find(item.Key)) {
            field->Type->Read(field->Value, item, reader);
        } else if (!reader.IsSave) {
            std::vector<std::string_view> names;
            names.reserve(_fields.size());
            for (const Field& known : _fields)
                names.push_back(known.Name);
            item.Fail("{0} has no such field; it has: {1}", TypeName(*_target), Join(names, ", "));
        }
    }
    if (reader.Problems) Judge(node, reader);
}

Node Fields::Write() const {
    Node node = Node::Map();
    for (const Field& field : _fields)
        node.Add(std::string(field.Name), field.Type->Write(field.Value));
    return node;
}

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

std::function<void()> Fields::FindOperation(std::string_view name) const {
    for (const auto& [known, operation] : _operations)
        if (known == name) return operation;
    return nullptr;
}

Field& Fields::Add(std::string_view name, void* value, const FieldType& type) {
    return _fields.emplace_back(name, value, &type, _keepMarks);
}

void Fields::Judge(const Node& node, const Reader& reader) const {
    for (const Field& field : _fields) {
        if (reader.InTemplate && !field.ValidateInTemplate) continue;
        const Node* given = node.Find(field.Name);
        const Node absent{.Key = std::string(field.Name), .From = node.From, .Line = node.Line};
        // Reading nothing into a struct changes nothing, and judges its fields.
        if (!given && field.Type->IsRecord && field.RecursiveValidation) field.Type->Read(field.Value, absent, reader);
        for (const auto& mark : field.Marks)
            if (const ValidationResult result = mark->ValidateField(field, *_target); !result.Result)
                reader.Report(given ? *given : absent, result.Message);
    }
    for (const ValidationMethodAttribute& check : _checks)
        if (!check.Holds()) reader.Report(node, check.Message);
}

} // namespace dravelund::engine
