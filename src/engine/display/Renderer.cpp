/*
 * Turns a canvas's batches into SDL geometry calls. `Draw` drops the uploads whose textures are
 * gone, clears the window, fits the visible area into it and converts the vertices to pixels, then
 * draws batch by batch. `find` uploads a texture the first time a batch or `Preload` asks for it.
 * The GPU path sends positions and vertices as two parallel arrays, while the software path rounds
 * the positions and passes the triangles through the cutter first.
 */
#include "engine/display/Renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <future>

#include "engine/core/Log.h"
#include "engine/display/Surface.h"

namespace qalam {
namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::add: return SDL_BLENDMODE_ADD;
        case BlendMode::multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

void paste(SDL_Texture* texture, Vec2 corner, const Surface& surface) {
    // SDL copies the rows without converting them, so the surface must be RGBA32 like the texture.
    const SDL_Rect area{whole(corner.x), whole(corner.y), surface->w, surface->h};
    SDL_UpdateTexture(texture, &area, surface->pixels, surface->pitch);
}

// SDL frees what it keeps for a thread only when it has started that thread itself.
Surface decodeOnWorker(const std::filesystem::path& file) {
    Surface surface = LoadSurface(file);
    SDL_TLSCleanup();
    return surface;
}

}  // namespace

Renderer::Renderer(SDL_Window& window) {
    IMG_Init(IMG_INIT_PNG);
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    Require(renderer != nullptr, "cannot draw: {}", SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asks SDL what it chose instead of inferring it from which call succeeded; the flag picks the
    // path in `Draw` and `drawBatch`.
    isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log("drawing with {}", info.name);
}

Renderer::~Renderer() {
    // Destroying the renderer frees its textures too, so their owners must let go first, or they
    // would be destroyed twice.
    uploads.clear();
    SDL_DestroyRenderer(renderer);
}

SDL_Texture* Renderer::find(const Texture& texture) {
    for (const Upload& known : uploads) {
        if (known.source.Get() == &texture) return known.texture.get();
    }
    // The returned pointer stays good when the vector grows, since only the `unique_ptr` that owns
    // the texture moves.
    return uploads.emplace_back(upload(texture)).texture.get();
}

Renderer::Upload Renderer::upload(const Texture& texture) {
    // Decoding is most of the start-up time, and the files do not depend on each other.
    std::vector<std::future<Surface>> decoded;
    for (const auto& file : texture.Files())
        decoded.push_back(std::async(std::launch::async, decodeOnWorker, file.path));

    Upload result{texture,
                  {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     whole(texture.Size().x), whole(texture.Size().y)),
                   SDL_DestroyTexture}};
    Require(result.texture != nullptr, "cannot make a texture: {}", SDL_GetError());
    if (decoded.empty()) paste(result.texture.get(), {}, SurfaceOver(texture.Pixels()));
    // Uploading stays on this thread and takes the files in order, waiting where one is not
    // decoded yet. Each surface is freed right after its paste, before the trim below.
    for (std::size_t i = 0; i < decoded.size(); ++i) paste(result.texture.get(), texture.Origin(i), decoded[i].get());
    // The allocator would otherwise keep the decoded sheets' memory, which is as large again as the textures.
    if (!decoded.empty()) malloc_trim(0);
    return result;
}

Vec2 Renderer::PixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // At least one pixel each way keeps the zoom above zero, and `ToContent` divides by it.
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void Renderer::fit(const Rect& visible) {
    const Vec2 pixels = PixelSize();
    // The tighter axis decides. A 1000 x 750 area at the origin in a 1920 x 1080 window gets zoom
    // min(1.92, 1.44) = 1.44 and offset (240, 0), and the clip leaves a bar of 240 pixels on
    // either side.
    zoom = std::min(pixels.x / visible.w, pixels.y / visible.h);
    offset = pixels / 2 - visible.Centre() * zoom;
    const Rect shown = Rect::Around(pixels / 2, visible.Size() * zoom);
    const SDL_Rect clip{whole(shown.x), whole(shown.y), whole(shown.w), whole(shown.h)};
    SDL_RenderSetClipRect(renderer, &clip);
}

void Renderer::Draw(const Canvas& canvas) {
    std::erase_if(uploads, [](const Upload& known) { return !known.source; });
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the clip rectangle left by the last frame, so the bars turn black as well.
    SDL_RenderClear(renderer);
    fit(canvas.VisibleArea());
    // Entry i belongs to vertex i of the canvas; `drawBatch` slices both with the same
    // `firstVertex`.
    pixelPositions.clear();
    for (const Canvas::Vertex& vertex : canvas.Vertices()) pixelPositions.push_back(vertex.position * zoom + offset);
    // The software renderer cuts the fractions off a picture's place and size separately, which opens seams.
    if (isSoftware) {
        for (Vec2& position : pixelPositions) position = {std::round(position.x), std::round(position.y)};
    }
    for (const Canvas::Batch& batch : canvas.Batches()) drawBatch(canvas, batch);
}

void Renderer::drawBatch(const Canvas& canvas, const Canvas::Batch& batch) {
    SDL_Texture* texture = batch.texture ? find(*batch.texture) : nullptr;
    // SDL takes the blend mode from the texture if there is one, otherwise from the renderer.
    // Batches can share a texture, so it is set for each batch.
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(batch.blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, toSdl(batch.blendMode));
    }
    const std::span vertices = std::span(canvas.Vertices()).subspan(batch.firstVertex, batch.vertexCount);
    const std::span indices = std::span(canvas.Indices()).subspan(batch.firstIndex, batch.indexCount);
    // The code below takes the address of the first vertex, which an empty batch does not have.
    if (vertices.empty()) return;
    if (!isSoftware)
        return drawTriangles(texture, &pixelPositions[batch.firstVertex].x, sizeof(Vec2), vertices, indices);

    cutter.Cut(vertices, std::span(pixelPositions).subspan(batch.firstVertex, batch.vertexCount), indices,
               batch.texture ? batch.texture->Size() : Vec2{});
    const std::span cut(cutter.Vertices());
    // Cut vertices carry their own pixel positions, hence the stride of a whole vertex.
    drawTriangles(texture, &cut.front().position.x, sizeof(Canvas::Vertex), cut, cutter.Indices());
}

void Renderer::drawTriangles(SDL_Texture* texture, const float* positions, int positionStride,
                             std::span<const Canvas::Vertex> vertices, std::span<const int> indices) {
    constexpr int stride = sizeof(Canvas::Vertex);
    // The colours are reinterpreted in place, so a vertex's colour must keep the layout of
    // `SDL_Color`. Indices count from the first vertex of the span.
    SDL_RenderGeometryRaw(renderer, texture, positions, positionStride,
                          reinterpret_cast<const SDL_Color*>(&vertices.front().color), stride, &vertices.front().uv.x,
                          stride, static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void Renderer::Present() {
    SDL_RenderPresent(renderer);
}

Bitmap Renderer::ReadPixels() {
    Bitmap bitmap{whole(PixelSize().x), whole(PixelSize().y)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // The temporary surface only supplies the pitch; the pixels land in the bitmap, which must
    // have its full size by now.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), SurfaceOver(bitmap)->pitch);
    for (Pixel& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

}  // namespace qalam
