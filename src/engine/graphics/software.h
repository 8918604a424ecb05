#pragma once

struct SDL_Renderer;

namespace ember {

/// Whether the renderer is SDL's software one, which draws into pixels in memory that may be read and
/// blended by hand.
bool isSoftware(SDL_Renderer* renderer);

} // namespace ember
