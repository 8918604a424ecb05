#pragma once

#include <SDL.h>

#include <vector>

#include "engine/graphics/painter.h"

namespace ember::bench {

/// Draws the calls of a recorded frame again through the renderer alone, each clipped as the painter clipped
/// it: what bare SDL pays for the same pictures in the same places. Kept out of line, so that a profile
/// counts its calls.
[[gnu::noinline]] inline void drawBare(SDL_Renderer* renderer, const std::vector<DrawnCopy>& calls) {
    const auto rect = [](const std::array<int, 4>& r) { return SDL_Rect{r[0], r[1], r[2], r[3]}; };
    std::array<int, 4> clip{-1, -1, -1, -1};
    for (const DrawnCopy& call : calls) {
        if (call.clip != clip) {
            clip = call.clip;
            const SDL_Rect area = rect(clip);
            SDL_RenderSetClipRect(renderer, clip[2] > 0 ? &area : nullptr);
        }
        if (call.kind != DrawnCopy::Kind::Copy) {
            SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(call.blend));
            SDL_SetRenderDrawColor(renderer, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
            if (call.kind == DrawnCopy::Kind::Line)
                SDL_RenderDrawLine(renderer, call.from[0], call.from[1], call.from[2], call.from[3]);
            const SDL_Rect to = rect(call.to);
            if (call.kind == DrawnCopy::Kind::Fill) SDL_RenderFillRect(renderer, &to);
            continue;
        }
        SDL_SetTextureBlendMode(call.texture, static_cast<SDL_BlendMode>(call.blend));
        SDL_SetTextureColorMod(call.texture, call.tint.r, call.tint.g, call.tint.b);
        SDL_SetTextureAlphaMod(call.texture, call.tint.a);
        const SDL_Rect from = rect(call.from), to = rect(call.to);
        SDL_RenderCopyEx(renderer, call.texture, &from, &to, call.angle, nullptr,
                         static_cast<SDL_RendererFlip>(call.flip));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

} // namespace ember::bench
