#pragma once

#include <span>

#include "engine/display/Canvas.h"
#include "engine/display/TriangleCutter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace qalam {

/// Draws canvases into a window: on the GPU where there is one, in software otherwise.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Decodes a texture now instead of when it is first drawn.
    void Preload(const Texture& texture) { find(texture); }

    /// Fits the canvas's visible area into the window, centred.
    void Draw(const Canvas& canvas);
    void Present();
    /// What `Draw` drew; call it before `Present`.
    Bitmap ReadPixels();

    Vec2 PixelSize() const;
    /// The stage point that the last `Draw` put at that pixel of the window.
    Vec2 ToContent(Vec2 pixel) const { return (pixel - offset) / zoom; }

private:
    struct Upload {
        Handle<const Texture> source;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    };

    SDL_Texture* find(const Texture& texture);
    Upload upload(const Texture& texture);
    void fit(const Rect& visible);
    void drawBatch(const Canvas& canvas, const Canvas::Batch& batch);
    void drawTriangles(SDL_Texture* texture, const float* positions, int positionStride,
                       std::span<const Canvas::Vertex> vertices, std::span<const int> indices);

    SDL_Renderer* renderer = nullptr;
    std::vector<Upload> uploads;
    std::vector<Vec2> pixelPositions;
    TriangleCutter cutter;
    Vec2 offset;
    float zoom = 1;
    bool isSoftware = false;
};

}  // namespace qalam
