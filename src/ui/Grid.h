#pragma once
// Lays its children out in cells of one size, in rows (left to right, then down) or in columns (top to
// bottom, then right), with at most `perLine` cells a line (0: one line). The first cell's centre is the
// grid's origin. Inactive children and those being destroyed take no cell. It lays out once when it starts
// and whenever asked; code that adds or removes children asks.

#include <glm/glm.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {

class Object;

class Grid : public Component {
  public:
    enum class Arrangement { Rows, Columns };
    enum class Sorting { None, ByName };  // ByName reads names as numbers where they are ("2" before "10")

    Arrangement arrangement() const { return arrangement_; }
    void setArrangement(Arrangement arrangement) { arrangement_ = arrangement; }
    glm::vec2 cellSize() const { return cell_; }
    void setCellSize(glm::vec2 size) { cell_ = size; }
    int perLine() const { return perLine_; }
    void setPerLine(int count) { perLine_ = count < 0 ? 0 : count; }
    void setSorting(Sorting sorting) { sorting_ = sorting; }

    // Places the children now.
    void reposition();
    // The children that take cells, in cell order.
    std::vector<Handle<Object>> cells() const;

    void start() override { reposition(); }

  private:
    Arrangement arrangement_ = Arrangement::Rows;
    Sorting sorting_ = Sorting::None;
    glm::vec2 cell_{100.0f};
    int perLine_ = 0;
};

}  // namespace qm
