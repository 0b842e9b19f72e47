#pragma once

#include <span>

#include "engine/display/DisplayObject.h"
#include "engine/display/Mask.h"
#include "engine/display/Texture.h"

namespace qalam {

/// Collects one frame as triangles in stage units, in as few batches as textures and blend modes allow.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blendMode = BlendMode::normal;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
    };

    void Begin(const Rect& visibleArea, float pixelsPerUnit);

    const Rect& VisibleArea() const { return visible; }
    bool Shows(const Rect& box) const { return visible.Overlaps(box); }
    float PixelsPerUnit() const { return pixelScale; }

    /// Stretches the picture over `box`.
    void DrawImage(const TextureRegion& region, const Affine& toContent, const Rect& box, Color tint);
    /// The corners of a convex polygon, in order. Without a texture it is drawn in its corners' colours.
    void DrawPolygon(std::span<const Vertex> corners, const Texture* texture = nullptr);

    void PushClip(const Mask::Outline& outline) { clips.push_back(outline); }
    void PopClip() { clips.pop_back(); }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// Applies to whatever is drawn next.
    BlendMode blendMode = BlendMode::normal;

private:
    std::span<const Vertex> clip(std::span<const Vertex> corners);
    Batch& batchFor(const Texture* texture);

    Rect visible;
    float pixelScale = 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Mask::Outline> clips;
    std::vector<Vertex> clipped;
    std::vector<Vertex> unclipped;
};

Pixel ToPixel(Color color);

}  // namespace qalam
