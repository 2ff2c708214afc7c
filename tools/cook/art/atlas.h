#pragma once

#include "cook/art/painting.h"

#include <map>
#include <tuple>

namespace dravelund::cook {

// Finds frames their places on equal pages. Equal frames share one. The paintings must outlive it.
class Atlas {
public:
    struct Slot {
        const Painting* Owner;
        Frame Picture;
        int Page = 0, X = 0, Y = 0;
    };

    // Add every frame, then pack once.
    void Add(const Painting& painting, const Frame& frame);
    void Pack();

    const Slot& Find(const Painting& painting, const Frame& frame) const;
    int PageCount() const { return _pageCount; }
    // How many rows of the page are in use.
    int Rows(int page) const;
    // Differs whenever the page's pixels do, and is far quicker to make.
    std::string Signature(int page) const;
    std::vector<uint32_t> Compose(int page) const;

private:
    using Key = std::tuple<size_t, int, bool>;
    static Key KeyOf(const Painting& painting, const Frame& frame);

    std::vector<Slot> _slots;
    std::map<Key, size_t> _indices;
    int _pageCount = 0;
};

} // namespace dravelund::cook
