/*
 * Gathers the children that take a cell afresh on each call, sorts them if asked, and turns each
 * one's index into a column and a row that set its local position.
 */
#include "ui/Grid.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Object.h"

namespace qm {

namespace {

// Names compared with their runs of digits as numbers: "Item2" before "Item10".
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t endA = i, endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA]))) ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB]))) ++endB;
            const std::string numberA = a.substr(i, endA - i), numberB = b.substr(j, endB - j);
            // Runs are compared as text, by length and then digit by digit, so a long number can't
            // overflow: 2 has one digit and 10 has two, so "Item2" comes first.
            if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
            if (numberA != numberB) return numberA < numberB;
            i = endA, j = endB;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i, ++j;
    }
    // One name has run out: the shorter rest goes first, and equal names give false, as the sort
    // requires.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::vector<Handle<Object>> Grid::cells() const {
    std::vector<Handle<Object>> out;
    for (const auto& kid : object().children()) {
        const Object* child = kid.get();
        if (child && child->activeSelf() && !child->destroying()) out.push_back(kid);
    }
    if (sorting_ == Sorting::ByName)
        std::stable_sort(out.begin(), out.end(), [](const Handle<Object>& a, const Handle<Object>& b) {
            return naturalLess(a->name(), b->name());
        });
    return out;
}

void Grid::reposition() {
    int index = 0;
    for (const auto& cell : cells()) {
        // With three a line, index 5 gives along 2 and across 1: Rows puts it at column 2, row 1,
        // Columns at column 1, row 2. The test also avoids dividing by 0.
        const int along = perLine_ > 0 ? index % perLine_ : index;
        const int across = perLine_ > 0 ? index / perLine_ : 0;
        const int column = arrangement_ == Arrangement::Rows ? along : across;
        const int row = arrangement_ == Arrangement::Rows ? across : along;
        const float z = cell->localPosition().z;
        cell->setLocalPosition(glm::vec3(column * cell_.x, -row * cell_.y, z));
        ++index;
    }
}

}  // namespace qm
