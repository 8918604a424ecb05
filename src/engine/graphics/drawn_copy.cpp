/*
 * Replays recorded fills, lines and texture copies on a renderer, in the order given. Each call
 * sets the clip, blend mode and colour that it draws with, so none relies on what the one before
 * it left behind.
 */
#include <SDL.h>

#include "engine/graphics/painter.h"

namespace ember {

void drawAsRecorded(SDL_Renderer* renderer, std::span<const DrawnCopy> calls) {
    const auto rect = [](const std::array<int, 4>& r) { return SDL_Rect{r[0], r[1], r[2], r[3]}; };
    for (const DrawnCopy& call : calls) {
        const SDL_Rect clip = rect(call.clip);
        // A recorded clip of zero width stands for no clip at all.
        SDL_RenderSetClipRect(renderer, call.clip[2] > 0 ? &clip : nullptr);
        const SDL_Rect to = rect(call.to);
        if (call.kind != DrawnCopy::Kind::Copy) {
            SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(call.blend));
            SDL_SetRenderDrawColor(renderer, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
            // For a line, `from` holds its two end points, x and y of each, rather than a
            // rectangle.
            if (call.kind == DrawnCopy::Kind::Line)
                SDL_RenderDrawLine(renderer, call.from[0], call.from[1], call.from[2], call.from[3]);
            if (call.kind == DrawnCopy::Kind::Fill) SDL_RenderFillRect(renderer, &to);
            continue;
        }
        SDL_SetTextureBlendMode(call.texture, static_cast<SDL_BlendMode>(call.blend));
        SDL_SetTextureColorMod(call.texture, call.tint.r, call.tint.g, call.tint.b);
        SDL_SetTextureAlphaMod(call.texture, call.tint.a);
        const SDL_Rect from = rect(call.from);
        // With a null centre, SDL turns the copy about the middle of `to`.
        SDL_RenderCopyEx(renderer, call.texture, &from, &to, call.angle, nullptr,
                         static_cast<SDL_RendererFlip>(call.flip));
    }
    // The clip is lifted so that it does not cut later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

} // namespace ember
