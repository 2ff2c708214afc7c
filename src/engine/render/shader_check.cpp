/*
 * Gathers shader names from the engine's own list, the shader files and the materials' text into
 * one set, which drops duplicates, and then checks them one after another. Each source is first
 * examined as text, which finds files that are missing, empty or cut short, and then compiled
 * through Display unless its name starts with an underscore. The first shader that fails ends the
 * whole check with an error that names its file.
 */
#include "engine/render/shader_check.h"

#include "engine/base/error.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/jobs/parallel_for.h"
#include "engine/render/display.h"
#include "engine/render/material.h"

#include <array>
#include <cctype>
#include <set>

namespace dravelund::engine {
namespace {

// The painter joins every shader to these two, and draws sprites, masks and copies with the rest.
constexpr std::array<std::string_view, 5> EngineShaders{"_vertex", "_fragment", "standard", "masked", "copy"};

// The source with its comments blanked out, or nothing when one never ends.
std::optional<std::string> WithoutComments(std::string_view source) {
    std::string code(source);
    for (std::size_t at = 0; (at = code.find('/', at)) != std::string::npos;) {
        const char next = at + 1 < code.size() ? code[at + 1] : '\0';
        if (next != '/' && next != '*') {
            ++at;
            continue;
        }
        const std::size_t end = next == '/' ? code.find('\n', at) : code.find("*/", at + 2);
        if (end == std::string::npos && next == '*') return std::nullopt;
        // A line comment stops short of its newline, which EndsWhole needs to find the last line.
        // Without a newline it runs to the end of the source.
        const std::size_t stop = end == std::string::npos ? code.size() : end + (next == '*' ? 2 : 0);
        std::fill(code.begin() + static_cast<std::ptrdiff_t>(at), code.begin() + static_cast<std::ptrdiff_t>(stop),
                  ' ');
        at = stop;
    }
    return code;
}

// Keeps the open brackets as a stack. A closer must match the innermost one, so in "(]" it is the
// ] that is reported; of several left open, the innermost is named.
std::optional<std::string> BracketFault(std::string_view code) {
    std::string open;
    for (const char letter : code) {
        if (letter == '(' || letter == '{' || letter == '[') open += letter;
        if (letter != ')' && letter != '}' && letter != ']') continue;
        const char opener = letter == ')' ? '(' : letter == '}' ? '{' : '[';
        if (open.empty() || open.back() != opener) return Format("a {0} closes nothing", letter);
        open.pop_back();
    }
    if (!open.empty()) return Format("a {0} is never closed: it is cut short", open.back());
    return std::nullopt;
}

// `vec4 Shade() {`, however it is spaced.
bool DefinesShade(std::string_view code) {
    // Answers the code's size instead of npos, so the bounds tests below hold and adding 1 cannot
    // wrap round to the start.
    const auto skipSpace = [&](std::size_t at) { return std::min(code.find_first_not_of(" \t\r\n", at), code.size()); };
    for (std::size_t at = 0; (at = code.find("Shade", at)) != std::string_view::npos; ++at) {
        const std::size_t before = code.find_last_not_of(" \t\r\n", at - 1);
        // With at == 0 the search above wrapped round and its result means nothing. before + 1 ==
        // at means that Shade is the tail of a longer word, as in MyShade, and before < 3 leaves
        // no room for vec4. In "vec4 Shade() {", at is 5 and before is 3, so the four letters from
        // 0 are compared.
        if (at == 0 || before == std::string_view::npos || before + 1 == at || before < 3 ||
            code.substr(before - 3, 4) != "vec4")
            continue;
        std::size_t after = skipSpace(at + 5);
        if (after >= code.size() || code[after] != '(') continue;
        after = skipSpace(after + 1);
        if (after >= code.size() || code[after] != ')') continue;
        after = skipSpace(after + 1);
        // A mere declaration, with a semicolon here, does not count, and the search goes on to the
        // next Shade.
        if (after < code.size() && code[after] == '{') return true;
    }
    return false;
}

// The last line with code on it ends a statement or a block, or is a directive.
bool EndsWhole(std::string_view code) {
    const std::size_t last = code.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos) return false;
    const std::size_t lineStart = code.rfind('\n', last);
    const std::string_view line = code.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
    const std::size_t first = line.find_first_not_of(" \t");
    // A directive such as #endif may end a file without a semicolon or brace.
    return code[last] == ';' || code[last] == '}' || (first != std::string_view::npos && line[first] == '#');
}

bool IsNameLetter(char letter) {
    // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII can
    // be.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// The shaders that the materials in the content name, read from the text alone: parsing all of it would cost the
// launch far more. A mark of a comment earlier on the line hides the key.
void AddNamedShaders(std::string_view yaml, std::set<std::string>& shaders) {
    constexpr std::string_view Key = "shader:";
    for (std::size_t at = 0; (at = yaml.find(Key, at)) != std::string_view::npos; at += Key.size()) {
        // On the first line rfind finds nothing, and npos + 1 wraps to 0, the line's true start.
        const std::size_t lineStart = yaml.rfind('\n', at) + 1;
        // Here the key is the tail of a longer one, such as subshader:.
        if (at > 0 && IsNameLetter(yaml[at - 1])) continue;
        if (yaml.substr(lineStart, at - lineStart).find('#') != std::string_view::npos) continue;
        // Quotes are skipped but newlines are not, so a key without a value yields no name instead
        // of taking one from the next line.
        std::size_t name = yaml.find_first_not_of(" \t\"'", at + Key.size());
        std::size_t end = name;
        while (end < yaml.size() && IsNameLetter(yaml[end]))
            ++end;
        if (name != std::string_view::npos && end > name) shaders.emplace(yaml.substr(name, end - name));
    }
}

void Check(const std::string& shader) {
    const std::string file = Format("shaders/{0}.glsl", shader);
    try {
        std::string source;
        try {
            source = Material::ShaderSource(shader);
        } catch (const Error&) {
            throw Error("there is no such file");
        }
        // Names with a leading underscore are the parts that other shaders are joined to. They
        // need no Shade() and are not compiled by themselves.
        if (const auto fault = ShaderFault(source, !shader.starts_with('_'))) throw Error("{0}", *fault);
        if (!shader.starts_with('_')) Display::Compile(shader);
    } catch (const Error& error) {
        throw Error("The shader {0} cannot be used: {1}", file, error.what());
    }
}

} // namespace

// Answers the first fault found, or nothing. Brackets come before the last line, as their message
// says more about where a file was cut. With `drawn` false a missing Shade() is accepted.
std::optional<std::string> ShaderFault(std::string_view source, bool drawn) {
    const std::optional<std::string> code = WithoutComments(source);
    if (!code) return "a comment is never closed: it is cut short";
    if (code->find_first_not_of(" \t\r\n") == std::string::npos) return "it is empty";
    if (auto fault = BracketFault(*code)) return fault;
    if (!EndsWhole(*code)) return "its last line ends no statement: it is cut short";
    if (drawn && !DefinesShade(*code)) return "it defines no vec4 Shade()";
    return std::nullopt;
}

void CheckShaders() {
    std::set<std::string> shaders(EngineShaders.begin(), EngineShaders.end());
    for (const std::string& file : Content::ListFiles("shaders", ".glsl"))
        shaders.insert(file.substr(file.find('/') + 1));
    // Read on all cores: there are hundreds of files.
    const Documents& documents = Library::Get().Files;
    const std::vector<std::string> files = documents.ListFiles("", ".yaml");
    // One set per file, so each index writes to a slot of its own and needs no lock. They are
    // merged after Complete, when no reader is still writing.
    std::vector<std::set<std::string>> named(files.size());
    ParallelFor read(
        [&](int index) { AddNamedShaders(documents.ReadFile(files[index] + ".yaml").value_or(""), named[index]); });
    read.Schedule(static_cast<int>(files.size()), 16);
    read.Complete();
    for (const std::set<std::string>& some : named)
        shaders.insert(some.begin(), some.end());
    // The set is sorted, so among several broken shaders the same one is reported each time,
    // whatever order the files were read in.
    for (const std::string& shader : shaders)
        Check(shader);
}

} // namespace dravelund::engine
