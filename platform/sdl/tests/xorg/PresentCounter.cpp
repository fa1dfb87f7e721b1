// Put in front of SDL with LD_PRELOAD, it counts the presents of a program run by a test or a
// bench: SDL_RenderPresent and the window surface updates. With PRESENT_COUNT_FILE set, the count
// stands in that file after every present (one line, overwritten in place); with
// PRESENT_SEEK_RGB=RRGGBB,RRGGBB (hex, up to four colours) the line then also counts, for each
// colour, the window-surface presents after which it shows anywhere in the window.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxColours = 4;
long presents = 0;
long seen[kMaxColours] = {};
int out = -2;  // -2: not opened yet, -1: no file

void Record() {
  if (out == -2) {
    const char* path = std::getenv("PRESENT_COUNT_FILE");
    out = path != nullptr ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }
  if (out < 0) return;
  char text[128];
  const int length = std::snprintf(text, sizeof text, "%20ld %20ld %20ld %20ld %20ld\n", presents,
                                   seen[0], seen[1], seen[2], seen[3]);
  if (pwrite(out, text, static_cast<std::size_t>(length), 0) < 0) out = -1;
}

// Counts each colour sought that shows in the window's surface.
void Seek(SDL_Window* window) {
  static const char* const sought = std::getenv("PRESENT_SEEK_RGB");
  if (sought == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
  Uint32 wanted[kMaxColours] = {};
  int colours = 0;
  for (const char* at = sought; colours < kMaxColours && *at != '\0'; ++colours) {
    char* end = nullptr;
    const auto rgb = static_cast<Uint32>(std::strtoul(at, &end, 16));
    wanted[colours] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                                 static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    at = *end == ',' ? end + 1 : end;
  }
  const Uint32 mask = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
  bool found[kMaxColours] = {};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      for (int n = 0; n < colours; ++n)
        found[n] = found[n] || (row[x] & mask) == (wanted[n] & mask);
    }
  }
  for (int n = 0; n < colours; ++n) seen[n] += found[n] ? 1 : 0;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  ++presents;
  Record();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  ++presents;
  Seek(window);
  Record();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real =
      Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  ++presents;
  Seek(window);
  Record();
  return result;
}

}  // extern "C"
