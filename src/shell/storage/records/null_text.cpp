/*
 * Gives a text field a type of its own that writes an empty string as null.
 */
#include "shell/storage/records/null_text.h"

namespace dravelund {

void NullWhenEmpty(Field& text) {
    // Static, because the field keeps a pointer to it. As a copy, it leaves other string fields
    // unchanged.
    static const FieldType nullable = [] {
        FieldType type = FieldTypeOf<std::string>;
        type.Write = [](const void* value) {
            const auto& written = *static_cast<const std::string*>(value);
            return written.empty() ? Node() : Node::Quoted(written);
        };
        return type;
    }();
    text.Type = &nullable;
}

} // namespace dravelund
