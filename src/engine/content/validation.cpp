/*
 * Judges single fields against the marks put on them, mostly from what Field::Inspect tells of the
 * value. Uniqueness alone needs memory across fields, which it keeps in ValidationSession, so its
 * verdict depends on the fields judged before.
 */
#include "engine/content/validation.h"

#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"

#include <set>

namespace dravelund::engine {
namespace {

ValidationResult MissingElement(const Field& field, const std::string& targetName, const std::type_info& target) {
    return FailResult(
        Format("Element of collection of type {0} on {1} is missing.", TypeName(field.Type->Id), targetName), target);
}

} // namespace

std::map<std::string, std::any>& ValidationSession::Data() {
    return PerApplication<std::map<std::string, std::any>, ValidationSession>();
}

ValidationResult FieldValidationAttribute::ValidateField(const Field&, const std::type_info& target) const {
    return PassResult(target);
}

ValidationResult NotNullValidationAttribute::ValidateField(const Field& field, const std::type_info& target) const {
    const FieldValue value = field.Inspect();
    // Tested first, so that a collection with a gap is reported as such, and not as a missing
    // field, when both flags are set.
    if (value.HasMissingElement) return MissingElement(field, FullTypeName(target), target);
    if (value.IsMissing)
        return FailResult(Format("Field \"{0}\" of {1} is missing.", field.Name, TypeName(target)), target);
    return PassResult(target);
}

ValidationResult NotEmptyCollectionAttribute::ValidateField(const Field& field, const std::type_info& target) const {
    const FieldValue value = field.Inspect();
    // No count means that the value is not a collection, which is different from the count of 0
    // below.
    if (!value.Count)
        return FailResult(
            Format("Incorrect [NotNullCollection] attribute usage on {0} at {1}. Field must derive from ICollection",
                   field.Name, FullTypeName(target)),
            target);
    if (*value.Count == 0)
        return FailResult(Format("Collection {0} on {1} must not be empty.", field.Name, TypeName(target)), target);
    if (value.HasMissingElement && !_allowNullElements) return MissingElement(field, TypeName(target), target);
    return PassResult(target);
}

ValidationResult UniqueValidationAttribute::ValidateField(const Field& field, const std::type_info& target) const {
    using Groups = std::map<std::string, std::set<std::string>>;
    // try_emplace stores the empty groups only when the entry is absent; later calls get the
    // existing map with the ids taken so far.
    std::any& groups = ValidationSession::Data().try_emplace("IdValidationTypeToIdMap", Groups()).first->second;

    const FieldValue value = field.Inspect();
    const std::string id = value.Number ? ToText(*value.Number) : value.Text.value_or("");
    // Trimming serves this test only: the id is stored as written, so "a" and "a " count as two
    // ids.
    if (Trim(id).empty())
        return FailResult(Format("ID is null or empty. Group {0}.\n{1} {2}.", _groupName, TypeName(target), field.Name),
                          target);
    // Judging the same field twice over the same data fails too: the first time inserts 7, the
    // second finds it taken.
    if (!std::any_cast<Groups&>(groups)[_groupName].insert(id).second)
        return FailResult(
            Format("ID {0} is already taken in group {1}.\n{2} {3}.", id, _groupName, TypeName(target), field.Name),
            target);
    return PassResult(target);
}

} // namespace dravelund::engine
