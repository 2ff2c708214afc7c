/*
 * Loads all of the art folder once and then composes single drawings from it by address. Compose
 * lays a source over its foundation, which is either an empty drawing with the folder's settings
 * or the finished drawing that it is `like`, then replaces each <use> of another drawing with a
 * copy and fetches the definitions and pose tables. Foundation and Import call Compose again one
 * level deeper, so borrowing may be nested. All of this works on copies, and the loaded sources
 * stay as they were read.
 */
#include "cook/art/library.h"

#include "cook/art/figure.h"
#include "cook/yaml.h"

#include <yaml-cpp/yaml.h>

namespace dravelund::cook {
namespace {

// Compose gives up beyond this depth, which is what ends a circle of drawings. A chain without a
// circle that is longer than this fails with the same message.
constexpr int DeepestBorrowing = 8;

AttributeMap ReadSettings(const std::string& yaml) {
    AttributeMap settings;
    ForEachEntry(YAML::Load(yaml), [&](const std::string& name, const YAML::Node& value) {
        if (!IsSetting(name) || !value.IsScalar())
            FailAt(value, fmt::format("'{}' is not a setting with a plain value", name));
        settings[name] = value.Scalar();
    });
    return settings;
}

// Shares the root's attributes out: settings to the cook, and the rest to the group that holds the drawing.
void ApplyRoot(Element& root, Drawing& drawing) {
    const auto width = root.Take("width"), height = root.Take("height");
    // Stands in for a missing viewBox: a width of 32 and a height of 48 give "0 0 32 48". An
    // existing viewBox stays, because insert does not overwrite.
    if (width && height) root.Attributes.insert({"viewBox", fmt::format("0 0 {} {}", *width, *height)});
    root.Take("id");
    // The last child of the body is always the group "all". The shadow goes in front of it, so
    // back() stays right.
    if (const auto joint = root.Take("joint")) drawing.Body.Children.back().Attributes["joint"] = *joint;
    if (const auto shadow = root.Take("shadow")) {
        const double radius = Within("shadow", [&] { return Numbers(*shadow, 1)[0]; });
        const Element ellipse{"ellipse",
                              {{"id", "shadow"},
                               {"rx", *shadow},
                               {"ry", fmt::to_string(radius / 4)},
                               {"fill", "ink"},
                               {"fill-opacity", ".5"},
                               {"stroke", "none"}}};
        // Builds the list anew instead of inserting, so that a skin's shadow replaces the one it
        // inherited. Coming first, the shadow is painted beneath everything else.
        drawing.Body.Children = {ellipse, drawing.Body.Children.back()};
    }
    // Assigning overwrites, so the drawing's own attributes win over those of its folder or of the
    // drawing it is like.
    for (const auto& [name, value] : root.Attributes)
        (IsSetting(name) ? drawing.Settings : drawing.Body.Attributes)[name] = value;
}

void AddChild(Element child, Drawing& drawing, bool isSkin) {
    if (child.Name == "clips") {
        // The YAML is only collected here. Figure parses it and checks that the parts it moves
        // exist.
        for (const Element& text : child.Children)
            drawing.OwnClips.push_back(text.Text);
        return;
    }
    Element& all = drawing.Body.Children.back();
    const auto into = child.Take("into"), behind = child.Take("behind");
    // In a skin, a child with the id of an existing part takes over that part's place, and so its
    // place in the painting order. Any other child is added to a group.
    if (Element* replaced = isSkin && child.Attributes.contains("id") ? FindPart(all, child.Get("id")) : nullptr) {
        *replaced = std::move(child);
        return;
    }
    const std::string name = into.value_or(behind.value_or("all"));
    Element* group = FindPart(all, name);
    if (!group || group->Name != "g") Fail("there is no group '{}' to add to", name);
    // SVG paints in document order, so the first child of a group lies behind the rest.
    group->Children.insert(behind ? group->Children.begin() : group->Children.end(), std::move(child));
}

// Cuts away all but one part and the groups around it. Returns whether the part is there.
bool Isolate(Element& root, const std::string& id) {
    // A match keeps its whole subtree. Isolating "arm" in all(body(arm, leg), hat) leaves
    // all(body(arm)), and the groups around it keep their transforms.
    if (root.Get("id") == id) return true;
    std::vector<Element> kept;
    for (Element& child : root.Children)
        if (Isolate(child, id)) kept.push_back(std::move(child));
    root.Children = std::move(kept);
    return !root.Children.empty();
}

Element PoseOf(const Drawing& drawing, const std::string& clipName, const std::string& frameText) {
    const Figure figure(drawing);
    const Clip& clip = figure.AllPoses().Find(clipName);
    const int frame = static_cast<int>(Numbers(frameText, 1)[0]);
    // Frames count from 0, so a clip of 8 frames accepts 0 to 7.
    if (frame < 0 || frame >= clip.Frames) Fail("clip {} has no frame {}", clipName, frame);
    return figure.Posed(clip, frame);
}

} // namespace

Library::Library(const Path& content) : _content(content) {
    const Path art = content / "art";
    for (const Path& file : ListFiles(art, ".yaml"))
        Within(file, [&] {
            if (file == art / "_palette.yaml")
                _palette.Load(ReadFile(file));
            else if (file.filename() == "_folder.yaml")
                _folderSettings[file.parent_path()] = ReadSettings(ReadFile(file));
            else if (file.parent_path() == art / "_poses")
                _poseTables[file.stem()] = ReadFile(file);
            else
                Fail("the only YAML in art/ is _palette.yaml, _folder.yaml and the tables in _poses/");
        });

    const std::vector<Path> files = ListFiles(art, ".svg");
    std::vector<Element> roots(files.size());
    // Only the parsing runs in parallel, each task writing to its own element. The loop after it
    // fills the shared maps one file at a time.
    InParallel(files.size(), [&](size_t index) {
        roots[index] = Within(files[index], [&] { return ParseSvg(ReadFile(files[index])); });
    });
    for (size_t index = 0; index < files.size(); ++index) {
        if (files[index] == art / "_defs.svg")
            ExtractDefinitions(roots[index], _shared);
        else
            Within(files[index], [&] { Add(files[index], std::move(roots[index])); });
    }
}

void Library::Add(const Path& file, Element root) {
    // All symbols of a sheet share this one map through the pointer, so those added early also see
    // the entries that the loop below adds later.
    const auto definitions = std::make_shared<Definitions>();
    ExtractDefinitions(root, *definitions);
    const auto add = [&](const std::string& address, const std::string& origin, Element element) {
        CheckName(address);
        // Addresses can meet across files: the symbol oak in art/trees.svg and the file
        // art/trees/oak.svg both claim art/trees/oak.
        if (!_sources.try_emplace(address, Source{origin, file.parent_path(), std::move(element), definitions}).second)
            Fail("there are two drawings called {}", address);
    };
    const std::string address = AddressOf(file, _content);
    if (!std::ranges::count(root.Children, "symbol", &Element::Name)) return add(address, file, std::move(root));

    for (Element& symbol : root.Children) {
        const std::string id = symbol.Get("id");
        if (symbol.Name != "symbol" || id.empty()) Fail("a sheet holds only <defs> and <symbol> elements with ids");
        // Must come before the sheet's attributes are merged in, or a viewBox of the sheet would
        // win over the symbol's own size.
        if (symbol.Attributes.contains("width") && symbol.Attributes.contains("height"))
            symbol.Attributes.insert({"viewBox", fmt::format("0 0 {} {}", symbol.Get("width"), symbol.Get("height"))});
        symbol.Attributes.insert(root.Attributes.begin(), root.Attributes.end());
        const std::string symbolAddress = fmt::format("{}/{}", address, id);
        add(symbolAddress, fmt::format("{}: {}", file.string(), id), symbol);
        // Lets the symbols of a sheet use each other by id.
        definitions->try_emplace(id, Element{"use", {{"id", id}, {"href", symbolAddress}}});
    }
}

// Private drawings are left out of the list, but others can still borrow them, since Compose looks
// in _sources itself.
std::vector<std::string> Library::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, source] : _sources)
        if (!IsPrivate(address)) addresses.push_back(address);
    return addresses;
}

AttributeMap Library::FolderSettings(const Path& folder) const {
    AttributeMap settings;
    // Climbs from the folder upwards, and insert keeps what is already there, so the nearest
    // folder wins: scale 2 in art/trees beats scale 1 in art.
    for (Path step = folder; step.has_relative_path(); step = step.parent_path())
        if (const auto found = _folderSettings.find(step); found != _folderSettings.end())
            settings.insert(found->second.begin(), found->second.end());
    return settings;
}

// What a source starts from: the drawing that it is `like`, or else an empty one.
Drawing Library::Foundation(Element& root, const Path& folder, int depth) const {
    const auto like = root.Take("like");
    const std::string recolour = root.Take("recolour").value_or("");
    // Only a drawing that is not `like` another gets the settings of its own folder. A skin starts
    // with those of the drawing it copies.
    if (!like) return {.Settings = FolderSettings(folder), .Body = {"g", {}, {{"g", {{"id", "all"}}}}}};
    Drawing drawing = Within(*like, [&] { return Compose(*like, depth + 1); });
    // The skin's own children are not in the drawing yet, so only the borrowed parts are
    // recoloured.
    _palette.Recolour(drawing.Body, recolour);
    _palette.Recolour(drawing.Defs, recolour);
    return drawing;
}

Drawing Library::Compose(const std::string& address, int depth) const {
    if (depth > DeepestBorrowing) Fail("drawings use each other in a circle");
    const auto found = _sources.find(address);
    if (found == _sources.end()) Fail("there is no such drawing");
    const Source& source = found->second;

    Element root = source.Root;
    // Has to be read before Foundation takes the attribute away.
    const bool isSkin = root.Attributes.contains("like");
    Drawing drawing = Foundation(root, source.Folder, depth);
    Definitions own;
    ExtractDefinitions(root, own);
    ApplyRoot(root, drawing);
    for (Element& child : root.Children)
        AddChild(std::move(child), drawing, isSkin);

    // Numbers the copies so that their ids cannot clash: the first two at depth 0 get the prefixes
    // use0-1- and use0-2-. The count runs on when BorrowDefinitions calls `prepare` for more
    // elements.
    int imports = 0;
    const auto prepare = [&](Element& tree) {
        Walk(tree, [&](Element& element) {
            if (element.Name == "use" && !element.Get("href").starts_with('#'))
                Import(element, fmt::format("use{}-{}-", depth, ++imports), depth);
        });
        _palette.Apply(tree);
    };
    prepare(drawing.Body);
    // A symbol's parts win over its neighbours of the same name.
    Definitions ofFile = *source.OfFile;
    std::erase_if(ofFile,
                  [&](const auto& entry) { return entry.second.Name == "use" && FindPart(drawing.Body, entry.first); });
    BorrowDefinitions(drawing, {&own, &ofFile, &_shared}, prepare);

    // A skin has inherited the tables of its foundation. They are looked up again from the final
    // setting, so its own `poses` replace the list instead of adding to it.
    drawing.PoseTables.clear();
    for (const std::string& table : Words(drawing.Setting("poses"))) {
        if (!_poseTables.contains(table)) Fail("there is no pose table art/_poses/{}.yaml", table);
        drawing.PoseTables.emplace_back(table, _poseTables.at(table));
    }
    return drawing;
}

// Turns a <use> of another drawing into a group that holds a copy of it.
void Library::Import(Element& use, const std::string& prefix, int depth) const {
    const std::string href = use.Take("href").value_or("");
    Within(href, [&] {
        const size_t hash = href.find('#');
        Drawing other = Compose(href.substr(0, hash), depth + 1);
        // Posing comes before the cutting, because Figure refuses clips that move a missing part
        // and needs the groups whose motion carries the part.
        if (const auto clip = use.Take("clip")) other.Body = PoseOf(other, *clip, use.Take("frame").value_or("0"));
        if (hash != href.npos && !Isolate(other.Body, href.substr(hash + 1))) Fail("there is no such part");

        const std::string offset =
            fmt::format("translate({} {})", use.Take("x").value_or("0"), use.Take("y").value_or("0"));
        Element copy{"g", {{"transform", offset}}, {other.Defs, other.Body}};
        // Only now may the ids change: posing and cutting both look parts up by their plain names.
        PrefixIds(copy, prefix);
        _palette.Recolour(copy, use.Take("recolour").value_or(""));
        // The element itself becomes the group, so attributes that were not taken, such as its id,
        // still hold for the copy.
        use.Name = "g";
        use.Children = {std::move(copy)};
    });
}

} // namespace dravelund::cook
