#pragma once

#include "cook/art/palette.h"
#include "cook/art/references.h"
#include "cook/files.h"

#include <memory>

namespace dravelund::cook {

// Every source in content/art, by address. Once loaded it may be used from many threads.
class Library {
public:
    explicit Library(const Path& content);

    // Of the drawings that are to be cooked, sorted.
    std::vector<std::string> Addresses() const;
    // The file, and the symbol if it is one, for error messages.
    const std::string& Origin(const std::string& address) const { return _sources.at(address).Origin; }
    Drawing Compose(const std::string& address, int depth = 0) const;

private:
    struct Source {
        std::string Origin;
        Path Folder;
        Element Root;
        std::shared_ptr<const Definitions> OfFile;
    };

    void Add(const Path& file, Element root);
    AttributeMap FolderSettings(const Path& folder) const;
    Drawing Foundation(Element& root, const Path& folder, int depth) const;
    void Import(Element& use, const std::string& prefix, int depth) const;

    Path _content;
    Palette _palette;
    Definitions _shared;
    std::map<Path, AttributeMap> _folderSettings;
    AttributeMap _poseTables;
    std::map<std::string, Source> _sources;
};

} // namespace dravelund::cook
