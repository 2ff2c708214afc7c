/*
 * Builds a graph from authored names to the names written in them, and reports the names that no
 * use reaches. Content files fill the graph, while the code's literals and the roots go into a
 * queue; these may be read in either order, since a name is looked up only when the walk takes it
 * from the queue. The walk marks what it finds, queues what that names, and then tries the
 * patterns again, since a newly reached thing may supply a word that a pattern lacked. So the walk
 * must follow the reading, and the report must follow the walk.
 */
#include "content_use.h"

#include "engine/base/strings.h"
#include "engine/content/node.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <regex>
#include <unordered_set>

namespace dravelund {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// A name and the names written in it. A thing without files is only a way to others, and is never reported.
struct Thing {
    // A text key written for two languages has two files here, and gives two lines in the report
    // when unused.
    std::vector<std::string> Files;
    std::vector<std::string> Names;
    std::string Folder; // The YAML file whose entries its names may give by their last part.
    bool Used = false;
};

// A name that the code builds: the fixed pieces, with a blank between each two.
using Pattern = std::vector<std::string>;

// Digits alone: a sign or a decimal point makes it no number, and neither is an empty text.
bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

// A pattern with no letter, such as "{0}/{1}", would fit any two known words with a slash between
// them, and so hide unused things.
bool HasLetter(const Pattern& pattern) {
    return std::ranges::any_of(pattern, [](const std::string& piece) {
        return std::ranges::any_of(piece, [](unsigned char c) { return std::isalpha(c); });
    });
}

class Graph {
public:
    // Makes the thing on first mention and returns the same one afterwards. The reference stays
    // good while more things are added, since a std::map does not move its elements; AddEntries
    // relies on this.
    Thing& Add(const std::string& name, const std::string& file = {}) {
        Thing& thing = _things[name];
        if (!file.empty()) thing.Files.push_back(file);
        return thing;
    }

    // Queues the name without asking whether it exists: most literals of the code name nothing
    // here, and Visit drops those.
    void Use(const std::string& name) {
        _queue.push_back(name);
        // A part of a drawing uses the drawing: art/man#head also queues art/man.
        if (const std::size_t part = name.find('#'); part != name.npos) _queue.push_back(name.substr(0, part));
        // A clip of a figure (art/ui/chest/Open) or a frame (art/ui/chest/Open/0) uses the figure.
        std::string figure = name;
        // erase shortens the figure in place and push_back copies the result, so
        // art/ui/chest/Open/0 queues art/ui/chest/Open and then art/ui/chest.
        for (int level = 0; level < 2 && name.starts_with("art/") && figure.rfind('/') != figure.npos; ++level)
            _queue.push_back(figure.erase(figure.rfind('/')));
    }
    void Know(std::string word) { _words.insert(std::move(word)); }
    void Know(Pattern pattern) {
        // A pattern of one piece has no blank. It is a plain name, which Use handles.
        if (pattern.size() > 1 && HasLetter(pattern)) _patterns.push_back(std::move(pattern));
    }

    // Follows the names from what is used until nothing new is reached, by name or by pattern.
    void Walk() {
        // Each further round needs a thing not yet used, which Visit then marks, so the rounds
        // come to an end.
        do {
            while (!_queue.empty()) {
                // Visit holds a reference to the front while it queues more. Adding at the end of
                // a deque leaves that reference good, but popping first would not.
                Visit(_queue.front());
                _queue.pop_front();
            }
            for (auto& [name, thing] : _things)
                if (!thing.Used && std::ranges::any_of(_patterns, [&](const Pattern& p) { return Fits(name, p, 0); }))
                    Use(name);
        } while (!_queue.empty());
    }

    std::vector<std::string> Unused() const {
        std::vector<std::string> unused;
        for (const auto& [name, thing] : _things)
            if (!thing.Used)
                for (const std::string& file : thing.Files)
                    unused.emplace_back(file).append(": ").append(name);
        // The map is in order of name, but a line begins with its file, so the lines need an order
        // of their own.
        std::ranges::sort(unused);
        return unused;
    }

private:
    void Visit(const std::string& name) {
        const auto found = _things.find(name);
        // Stopping at a used thing is what ends the walk when entries name each other in a circle.
        if (found == _things.end() || found->second.Used) return;
        Thing& thing = found->second;
        thing.Used = true;
        // The names of a thing become words only now that it is used, so unused content cannot
        // fill a blank and keep other content alive.
        for (const std::string& written : thing.Names) {
            for (const std::string_view word : engine::Split(written, '/')) // The page of a link, say.
                _words.emplace(word);
            _words.insert(written);
            Use(written);
            // In the folder abilities/lance, level2 is tried both as it stands and as
            // abilities/lance/level2.
            if (!thing.Folder.empty()) Use(thing.Folder + '/' + written);
        }
    }

    // Whether the name is the pattern from piece `index` on, each blank a word or a number.
    bool Fits(std::string_view name, const Pattern& pattern, std::size_t index) const {
        // Tries each length for the blank, shortest first, and goes back to a longer one when the
        // rest does not fit. With the pieces "story.", "." and "", the name story.orphan.1 fits if
        // orphan is a known word: the first blank takes orphan, the second takes 1.
        const std::string& piece = pattern[index];
        if (!name.starts_with(piece)) return false;
        name.remove_prefix(piece.size());
        // The last piece must use up the name. When it is empty, the blank before it has to reach
        // the end.
        if (index + 1 == pattern.size()) return name.empty();
        for (std::size_t length = 1; length <= name.size(); ++length) {
            const std::string_view blank = name.substr(0, length);
            if ((IsNumber(blank) || _words.contains(std::string(blank))) &&
                Fits(name.substr(length), pattern, index + 1))
                return true;
        }
        return false;
    }

    std::map<std::string, Thing> _things;
    std::deque<std::string> _queue;
    std::unordered_set<std::string> _words;
    std::vector<Pattern> _patterns;
};

// Every scalar and every key within the node.
void Collect(const Node& node, std::vector<std::string>& names) {
    if (node.IsScalar()) names.push_back(node.Text);
    for (const Node& item : node.Items) {
        if (node.IsMap()) names.push_back(item.Key);
        Collect(item, names);
    }
}

// A file that cannot be read counts as an empty one.
Node ReadYaml(const fs::path& path, const engine::Source& source) {
    const std::optional<std::string> text = platform::ReadFile(path);
    return text ? engine::ParseYaml(*text, source) : Node();
}

// Whether the file's top level describes a single thing. One with components is an entry under the
// file's own address, while one with just level1 and level2 holds two entries, each with an
// address below it.
bool IsOneEntry(const Node& file) {
    return std::ranges::any_of(std::array{"type", "like", "components", "children"},
                               [&](const char* key) { return file.Find(key); });
}

void AddEntries(Graph& graph, const fs::path& path, const std::string& file) {
    const engine::Source source{file, file};
    const Node root = ReadYaml(path, source);
    const std::string where = file + ".yaml";
    const auto add = [&](const std::string& address, const Node& value) {
        Thing& entry = graph.Add(address, where);
        entry.Folder = file;
        Collect(value, entry.Names);
    };
    if (IsOneEntry(root)) return add(file, root);
    // Whoever reads the whole file uses all its entries.
    Thing& whole = graph.Add(file);
    // It has no file, so it is not reported itself. Its names are bare keys, which the folder
    // turns into full addresses.
    whole.Folder = file;
    for (const Node& entry : root.Items) {
        add(file + '/' + entry.Key, entry);
        whole.Names.push_back(entry.Key);
    }
}

// A text is known by its key and not by its file's address, so one use of menu.play covers every
// language that has it. The wording is not searched for names.
void AddTexts(Graph& graph, const fs::path& path, const std::string& file) {
    const engine::Source source{file, file};
    for (const Node& text : ReadYaml(path, source).Items)
        graph.Add(text.Key, file + ".yaml");
}

// What `href` and `like` name, leaving out a drawing's own parts.
std::vector<std::string> ReferencesIn(std::string_view svg) {
    static const std::regex referenceAttribute(R"re(\b(?:href|like)=["']([^"'#][^"']*))re");
    std::vector<std::string> names;
    for (std::cregex_iterator match(svg.data(), svg.data() + svg.size(), referenceAttribute), end; match != end;
         ++match)
        names.push_back((*match)[1]);
    return names;
}

// A sheet's top-level symbols are drawings of their own. Each uses what it names, and the sheet's definitions and
// attributes: the rest of the file.
void AddDrawing(Graph& graph, const fs::path& path, const std::string& address) {
    // The run before the last group is lazy so that the group gets the closing slash. A greedy run
    // would swallow it, and an empty symbol would seem to have a body.
    static const std::regex symbolTag(R"re(<symbol\b[^>]*\bid=["']([^"']+)["'][^>]*?(/?)>)re");
    const std::string where = address + ".svg";
    std::string rest = platform::ReadFile(path).value_or("");
    bool isSheet = false;
    // Each round cuts one symbol out and searches again from the start. The match points into the
    // text being cut, so the id has to be taken before the erase.
    for (std::smatch match; std::regex_search(rest, match, symbolTag); isSheet = true) {
        const std::size_t start = match.position(), inside = start + match.length();
        const bool isEmpty = match[2].length() > 0;
        // Without a closing tag, the symbol runs to the end of the file.
        const std::size_t close = isEmpty ? inside : std::min(rest.find("</symbol>", inside), rest.size());
        Thing& symbol = graph.Add(address + '/' + match[1].str(), where);
        symbol.Names = ReferencesIn(std::string_view(rest).substr(inside, close - inside));
        symbol.Names.push_back(address);
        rest.erase(start, std::min(close + (isEmpty ? 0 : std::strlen("</symbol>")), rest.size()) - start);
    }
    // What is left of a sheet gets no file, so the sheet is not reported, just its symbols. Using
    // the sheet alone does not use them.
    graph.Add(address, isSheet ? "" : where).Names = ReferencesIn(rest);
}

void ReadContent(Graph& graph, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        const std::string extension = entry.path().extension().string();
        const std::string address = path.substr(0, path.size() - extension.size());
        if (extension == ".yaml" && address.starts_with("text/"))
            AddTexts(graph, entry.path(), address);
        else if (extension == ".yaml" && !address.starts_with("art/")) // The cook's settings are not content.
            AddEntries(graph, entry.path(), address);
        else if (extension == ".svg")
            AddDrawing(graph, entry.path(), address);
        else if (extension == ".abc" || extension == ".glsl")
            graph.Add(address, path);
        else
            continue;
        // The code may also ask for the file by its path.
        if (extension != ".yaml") graph.Add(path).Names.push_back(address);
    }
}

// A literal of the code, and whether a `+` joins it to what stands before or after it.
struct Literal {
    std::string Text;
    bool JoinedBefore = false, JoinedAfter = false;
};

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t SkipBlanks(std::string_view code, std::size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
        ++at;
    return at;
}

// The string literals of C++ code, leaving out comments and character literals.
std::vector<Literal> LiteralsIn(std::string_view code) {
    std::vector<Literal> literals;
    // Two characters are kept to tell `+` from `++`. Comments leave both as they were, so a join
    // is seen across them.
    char previous = 0, beforePrevious = 0; // What came last, leaving out blanks.
    for (std::size_t at = 0; at < code.size();) {
        const std::string_view rest = code.substr(at);
        const char c = code[at];
        std::size_t end = at + 1;
        if (rest.starts_with("//")) {
            end = code.find('\n', at);
        } else if (rest.starts_with("/*")) {
            end = code.find("*/", at);
            if (end != code.npos) end += 2;
        } else if (c == '\'' && !(at > 0 && IsWordCharacter(code[at - 1]))) { // Not a digit separator.
            // Steps over whatever follows a backslash, so that '\'' does not end at its middle
            // quote.
            for (end = at + 1; end < code.size() && code[end] != '\''; ++end)
                end += code[end] == '\\';
            ++end;
        } else if (c == '"') {
            Literal literal{.JoinedBefore = previous == '+' && beforePrevious != '+'};
            if (at > 0 && code[at - 1] == 'R') {
                const std::size_t open = code.find('(', at);
                // The delimiter stands between the quote and the bracket: R"x( closes at )x" and
                // not at a plain quote.
                const std::string close = ")" + std::string(code.substr(at + 1, open - at - 1)) + '"';
                const std::size_t closing = code.find(close, open);
                literal.Text = code.substr(open + 1, closing - open - 1);
                end = closing + close.size();
            } else {
                for (end = at + 1; end < code.size() && code[end] != '"'; ++end) {
                    // Drops the backslash and keeps the next character, so an escaped quote does
                    // not end the literal.
                    if (code[end] == '\\') ++end;
                    literal.Text += code[end];
                }
                ++end;
            }
            const std::size_t next = SkipBlanks(code, end);
            literal.JoinedAfter =
                next + 1 < code.size() && code[next] == '+' && code[next + 1] != '+' && code[next + 1] != '=';
            literals.push_back(std::move(literal));
            beforePrevious = std::exchange(previous, '"');
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            beforePrevious = std::exchange(previous, c);
        }
        // A comment that is never closed leaves the end at npos; the bound turns that into the end
        // of the code.
        at = std::min(end, code.size());
    }
    return literals;
}

// Split on its placeholders, {0} or {1:0.#}, and its joins.
Pattern PatternOf(const Literal& literal) {
    static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    Pattern pattern;
    // An empty piece at either end puts a blank there: "ui/pages/" with a join after it becomes
    // "ui/pages/" and "", and "story.{0}.{1:0}" becomes "story.", "." and "".
    if (literal.JoinedBefore) pattern.emplace_back();
    const std::string& text = literal.Text;
    std::size_t from = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        pattern.push_back(text.substr(from, match->position() - from));
        from = match->position() + match->length();
    }
    pattern.push_back(text.substr(from));
    if (literal.JoinedAfter) pattern.emplace_back();
    return pattern;
}

void ReadCode(Graph& graph, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        for (Literal& literal : LiteralsIn(platform::ReadFile(path).value_or(""))) {
            // The text is moved away last, after the pattern and the queue have taken their
            // copies.
            graph.Know(PatternOf(literal));
            graph.Use(literal.Text);
            graph.Know(std::move(literal.Text));
        }
    }
}

} // namespace

std::vector<std::string> ContentUse::FindUnused() const {
    Graph graph;
    ReadContent(graph, Content);
    for (const fs::path& folder : Code)
        ReadCode(graph, folder);
    // A root is used but is not a word for blanks, unlike a literal of the code.
    for (const std::string& root : Roots)
        graph.Use(root);
    graph.Walk();
    return graph.Unused();
}

} // namespace dravelund
