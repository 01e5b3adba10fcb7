/// A node that draws plain convex polygons.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    /// The border reaches `borderWidth` to either side of the edge.
    void drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0, Color border = Color::Clear);
    void drawRect(const Rect& rect, Color fill, float borderWidth = 0, Color border = Color::Clear);
    void clear() { shapes_.clear(); }

private:
    struct Shape {
        std::array<Vec2, 4> corners;
        Color color;
    };

    void draw(DrawList& list, const DrawState& state) override;

    std::vector<Shape> shapes_;
};

}  // namespace engine
